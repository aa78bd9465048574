#pragma once

#include <nlohmann/json_fwd.hpp>

// What the bank vault manager asks of the open vault overlay. The overlay
// registers itself through setVaultOverlay each time it opens; the manager
// holds it weakly, so a closed overlay is never asked anything.
class VaultOverlayLink {
public:
    virtual ~VaultOverlayLink() = default;
    // Whether the overlay's current view is the raffle view.
    virtual bool showsRaffleView() const = 0;
    // Builds the raffle view again on that raffle.
    virtual void showRaffleView(const nlohmann::json& raffleId) = 0;
    // Marks the raffle section's menu button: a ticket has flown there.
    virtual void raffleAttention() = 0;
    // Replaces the current view by a fresh main view.
    virtual void showMainView() = 0;
    // The Plus section, or the Plus offer where there is nothing to show.
    virtual void showPlusView() = 0;
};

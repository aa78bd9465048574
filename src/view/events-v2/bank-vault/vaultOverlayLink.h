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
};

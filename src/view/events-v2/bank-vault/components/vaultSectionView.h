#pragma once

#include <functional>
#include <memory>

#include "engine/display/Forward.h"

// A section of the vault overlay that its menu switches (main, raffle,
// Plus): built at once in the overlay's content, animated out by hideView,
// which calls onHidden when done, and removed with its timers by destroy.
class VaultSectionView {
public:
    virtual ~VaultSectionView() = default;
    virtual const std::shared_ptr<engine::Group>& container() const = 0;
    virtual void hideView(std::function<void()> onHidden) = 0;
    // Does nothing, and no section has more to do: nothing calls it.
    void showView() {}
    virtual void destroy() = 0;

    // Set by the overlay on the raffle section; the manager's live-show
    // check reads it.
    bool raffleType = false;
};

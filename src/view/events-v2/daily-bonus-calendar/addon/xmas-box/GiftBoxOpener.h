#pragma once

#include <array>
#include <set>
#include <string>

#include "engine/core/Global.h"

// Opens a won Christmas gift box: when the player's active items hold a box
// ("xmas-box-small", "-medium", "-large"; bingo, the board game and the slot
// race hand them out), the calendar's gift-box add-on opens with the box's
// inventory record, which lists its `winningItems`. It opens as the box
// arrives (behind a screen that is open, like the other won-reward screens),
// once per box and login: a box closed without collecting opens again at
// the next login, a new box as soon as the last one was used.
class GiftBoxOpener {
public:
    static constexpr std::array<const char*, 3> kBoxes = {"xmas-box-small", "xmas-box-medium", "xmas-box-large"};
    static constexpr const char* kAddon = "xmas-box.CollectBoxOverlayClass";

    // A new login: forgets the boxes offered before and follows the inventory.
    void start();
    // Offers every held box not offered yet in this login.
    void check();

private:
    std::set<std::string> offered_;
    bool waitingForCalendarLogged_ = false;
};

extern engine::Global<GiftBoxOpener> giftBoxOpener;

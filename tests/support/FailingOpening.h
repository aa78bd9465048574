#pragma once

#include <stdexcept>

#include "src/manager/uimanager/Overlay.h"

// A screen that builds itself as usual, after which a later part of its
// opening fails: what the screen manager then takes away is what a player
// would otherwise see stuck over the lobby.
template <class Screen>
class FailingOpening : public Screen {
public:
    using Screen::Screen;
    void init(const OverlayParams& params) override {
        Screen::init(params);
        throw std::runtime_error("a later part of the opening failed");
    }
};

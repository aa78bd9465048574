#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/display/Forward.h"

class TweenGroup;

// The vertical bar of an in-game panel, filled from the bottom: a group
// masked with the panel's cached bar mask holds a window 30 units wide and
// as high as the fill picture (h) with the fill in it, the cap on the
// fill's top edge and the gloss over both. For a progress p (0 to 1) let
// d = h × (1 − p): the window moves down by d and the fill inside it up by
// d, so the fill stays where it is and only its lower part of height h × p
// shows; the cap stands at d − h / 2 + 5.
struct IngameFillBar {
    static constexpr double kWindowWidth = 30;

    std::shared_ptr<engine::Group> masked;
    std::shared_ptr<engine::Container> window;
    std::shared_ptr<engine::DisplayObject> fill, fillEnd;
    double height = 0;

    bool built() const { return window && fill && fillEnd; }
    // At once.
    void place(double progress) const;
    // On tweens, in the default transition time; onRest once the window has
    // arrived.
    void moveTo(double progress, TweenGroup& tweens, std::function<void()> onRest = {}) const;
};

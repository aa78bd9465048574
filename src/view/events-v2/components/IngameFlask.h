#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/display/Forward.h"

struct BulkImageList;
class TweenGroup;

// The filling vessel of the in-game teasers: the liquid behind the mask of
// its own shape, clipped to a circle, with rising bubbles and the surface
// line. Its level rises 47 points from empty to full; the wobble turns and
// sways the liquid and lets the bubbles rise once, in kTurnMs.
class IngameFlask {
public:
    static constexpr double kRise = 47;
    static constexpr std::int64_t kTurnMs = 4800;
    // The y of the liquid's mask at a level from 0 (empty) to 1 (full).
    static double liquidY(double level) { return 7 - kRise * level; }

    // The liquid's parts from the loaded list ("bar_fill", "bar_fill_bubble",
    // "bar_fill_bubble2", "bar_fill_div", the mask "bar_fill_mask"), put into
    // parent; surfaceBelow: how far the surface line lies below the mask's offset.
    IngameFlask(engine::Group& parent, BulkImageList& list, double surfaceBelow, double level);

    // Moves mask and surface line to the level (flashing the line) with a
    // transition of timeMs (the transitions' default when absent).
    void moveTo(double level, TweenGroup& tweens, std::optional<std::int64_t> timeMs);
    // One turn of the wobble. It cancels nothing: a level move still under
    // way ends where it should.
    void wobble(TweenGroup& tweens);

    const std::shared_ptr<engine::Group>& liquid() const { return masked_; }
    const std::shared_ptr<engine::DisplayObject>& surface() const { return surface_; }

private:
    double surfaceBelow_;
    std::shared_ptr<engine::Group> clipped_, masked_;
    std::shared_ptr<engine::DisplayObject> surface_, bubble1_, bubble2_;
};

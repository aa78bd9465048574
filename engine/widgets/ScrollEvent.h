#pragma once

#include <memory>

#include "engine/display/Geometry.h"

namespace engine::widgets {

class ScrollView;

// What a scroll view reports to its listener:
//  - Began: the view took the finger (at once when nothing in its content
//    claimed the touch, otherwise when the finger starts a drag);
//  - Moved: each finger move of a drag;
//  - Ended: the finger left (`moving` tells whether the content glides on);
//  - Stopped: the content came to rest after gliding or bouncing back by
//    itself (not after scrollToPosition, which has its completion);
//  - LimitReached: the content reached the end of its range; `direction`
//    is the way it was moving.
enum class ScrollPhase { Began, Moved, Ended, Stopped, LimitReached };

// The way the content moves: Up means towards the end of a vertical list
// (the finger goes up), Left towards the end of a horizontal one.
enum class ScrollDirection { None, Up, Down, Left, Right };

// "began", "moved", "ended", "stopped", "limitReached".
const char* scrollPhaseName(ScrollPhase phase);
// "", "up", "down", "left", "right".
const char* scrollDirectionName(ScrollDirection direction);

struct ScrollEvent {
    ScrollPhase phase = ScrollPhase::Began;
    ScrollDirection direction = ScrollDirection::None;
    // The finger in content coordinates (touch phases only).
    double x = 0, y = 0, xStart = 0, yStart = 0;
    // The content position when the event fired.
    Point content = {};
    // Ended: whether momentum or a bounce-back goes on after the release.
    bool moving = false;
    std::shared_ptr<ScrollView> target = {};
};

}  // namespace engine::widgets

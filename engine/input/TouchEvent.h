#pragma once

#include <memory>

#include "engine/display/Forward.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// "began", "moved", "ended", "cancelled".
const char* touchPhaseName(TouchPhase phase);

// Coordinates are content coordinates; xStart/yStart where the touch began.
struct TouchEvent {
    TouchPhase phase = TouchPhase::Began;
    double x = 0, y = 0;
    double xStart = 0, yStart = 0;
    int id = 0;  // the finger
    std::shared_ptr<DisplayObject> target = {};  // the object whose listener runs
};

// A finger held still on an object for the long-press time.
struct LongPressEvent {
    double x = 0, y = 0;
    int id = 0;
    std::shared_ptr<DisplayObject> target = {};
};

struct TapEvent {
    double x = 0, y = 0;
    int numTaps = 1;  // 2 for a double tap
    std::shared_ptr<DisplayObject> target = {};
};

}  // namespace engine

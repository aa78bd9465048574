#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "engine/display/Shapes.h"
#include "engine/widgets/ScrollAxis.h"
#include "engine/widgets/ScrollView.h"

// The inside of a scroll view, shared by its physics and its touch handling.
namespace engine::widgets {

// One finger on the view, from began to ended.
struct ScrollView::Gesture {
    int id = 0;
    bool dragging = false;  // the view took the finger to scroll
    bool owned = false;     // the listener heard Began
    Point start, last;
    ScrollDirection direction = ScrollDirection::None;
    // Objects that handled a touch passed on to them, and the one that took
    // the finger's focus; both hear "cancelled" when a drag starts.
    std::vector<std::weak_ptr<DisplayObject>> claimed;
    std::weak_ptr<DisplayObject> childFocus;
    bool childFocused = false;
    struct Sample {
        double ms, x, y;
    };
    std::deque<Sample> samples;  // recent finger places, for the release velocity
    double velocityX = 0, velocityY = 0;
};

struct ScrollView::State {
    ScrollAxis h, v;
    double friction = 0.972;
    bool bounce = true;
    bool scrollBar = true;
    TouchPolicy policy = TouchPolicy::Content;
    ScrollListener listener;

    std::shared_ptr<Group> content;
    std::shared_ptr<Rect> bar;
    // An invisible, hit-testable cover over the frame, on top of the content,
    // so the view hears every touch first and decides who else does.
    std::shared_ptr<Rect> catcher;

    struct Glide {
        Point from, to;
        double startMs = 0, durationMs = 0;
        std::function<void()> onComplete;
    };
    std::optional<Glide> glide;

    std::shared_ptr<Gesture> gesture;
    bool swallowTap = false;  // the tap that may follow a drag's release
    double lastStepMs = -1;
};

}  // namespace engine::widgets

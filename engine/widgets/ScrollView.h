#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/display/Group.h"
#include "engine/widgets/ScrollEvent.h"

namespace engine::widgets {

// Who else hears a touch that lands on a scroll view.
enum class TouchPolicy {
    // The content's objects get touches and taps until the finger starts a
    // drag; nothing below the view gets any.
    Content,
    // As Content, and what the content leaves goes on to objects below the
    // view, so an empty view can serve as a drag surface over a layer.
    PassThrough,
    // The view keeps every touch and tap; neither its content nor anything
    // below hears them.
    KeepAll,
};

using ScrollListener = std::function<void(const ScrollEvent&)>;

struct ScrollViewOptions {
    // The frame: centre (x, y) with the default anchor, or its left and top
    // edges when those are given.
    double x = 0, y = 0;
    std::optional<double> left = {}, top = {};
    double width = 0, height = 0;
    // The scrolled area; absent means measured from the content.
    std::optional<double> scrollWidth = {}, scrollHeight = {};
    bool horizontalLocked = false, verticalLocked = false;
    // Room kept before the content's start and after its end; negative
    // values let the content go past the frame's edge.
    double leftPadding = 0, rightPadding = 0, topPadding = 0, bottomPadding = 0;
    // Momentum kept per 1/60 s after a release.
    double friction = 0.972;
    bool bounce = true;
    bool scrollBar = true;
    TouchPolicy touches = TouchPolicy::Content;
    ScrollListener listener = {};
};

// Arguments of scrollToPosition: an absent coordinate keeps its value.
struct ScrollTarget {
    std::optional<double> x = {}, y = {};
    std::int64_t timeMs = 400;  // 0 jumps
    std::function<void()> onComplete = {};
};

// A clipped frame with a content group that the finger drags, with momentum
// and bounce stepped every frame on the runtime clock. It draws nothing of
// its own but an optional vertical scroll bar.
//
// The content position is where the content's origin stands in the frame,
// measured from the frame's top-left corner: (leftPadding, topPadding) at
// the start, decreasing towards the end. Touches on the view first go to
// the content's objects; once the finger has moved more than kDragThreshold
// along an unlocked direction, the view takes the finger, and whoever held
// the touch gets "cancelled". Taps after a drag are swallowed.
class ScrollView : public Container {
public:
    static std::shared_ptr<ScrollView> create(Group* parent, ScrollViewOptions options);
    ScrollView(Key, const ScrollViewOptions& options);
    ~ScrollView() override;

    static constexpr double kDragThreshold = 10;
    // The name of the layer over the content that decides, touch by touch,
    // whether the content or the scroll takes it (a moving list keeps taps).
    static constexpr const char* kTouchCoverName = "scrollViewTouchCover";
    // Momentum below this many units per millisecond ends.
    static constexpr double kRestVelocity = 0.01;
    static constexpr std::int64_t kBounceBackMs = 400;

    // --- Content ----------------------------------------------------------------
    // Objects made straight into content() count once measureContent() or
    // the next insert() runs.
    const std::shared_ptr<Group>& content() const;
    // Into the content, also for objects made with the view as their
    // parent. Each insert measures the content again along every axis whose
    // scroll size was not set explicitly; the content keeps its box, so only
    // rows changed since the last insert are measured and a long list fills
    // at the cost of its rows.
    using Container::insert;
    bool insert(std::size_t index, const std::shared_ptr<DisplayObject>& child) override;

    double scrollWidth() const;
    double scrollHeight() const;
    // Fixes the scrolled area along that axis until measureContent().
    void setScrollWidth(double w);
    void setScrollHeight(double h);
    // Takes both scroll sizes from the content's extent again.
    void measureContent();

    // --- Position and motion ------------------------------------------------------
    Point contentPosition() const;
    // Stops momentum and glides there in timeMs (out-quad), or jumps when it
    // is 0; onComplete runs once the content arrives (at once for a jump).
    // Locks do not apply. A finger that takes the view ends the glide where
    // it stands and still runs onComplete; a removed view runs nothing.
    void scrollToPosition(ScrollTarget target);
    // Ends momentum and a bounce-back where the content stands now.
    void stopMomentum();
    // Units per millisecond, while the finger drags or momentum runs.
    double velocityX() const;
    double velocityY() const;
    bool isMoving() const;

    // --- Settings ---------------------------------------------------------------------
    bool isHorizontalLocked() const;
    bool isVerticalLocked() const;
    void setHorizontalLocked(bool locked);
    void setVerticalLocked(bool locked);
    double friction() const;
    void setFriction(double friction);  // clamped to 0..1
    bool bounces() const;
    void setBounce(bool bounce);
    bool isScrollBarEnabled() const;
    void setScrollBarEnabled(bool enabled);
    // Whether the bar shows now: enabled, vertical unlocked, content taller than the frame.
    bool isScrollBarShown() const;
    TouchPolicy touchPolicy() const;
    void setTouchPolicy(TouchPolicy policy);
    void setListener(ScrollListener listener);

    void setWidth(double w) override;
    void setHeight(double h) override;

    // Runs physics and glides of every live scroll view; a frame stage calls it.
    static void stepAll();

protected:
    // Subclasses' create() call it once the object is shared.
    void build();
    void onRemoved() override;

private:
    struct State;
    std::unique_ptr<State> s_;

    struct Gesture;

    std::shared_ptr<ScrollView> self();
    void step(double nowMs);
    void layout();
    void emit(ScrollEvent event);
    void endGlide();
    // Touch handling (ScrollTouch.cpp).
    bool onTouch(const TouchEvent& event);
    bool onTap(const TapEvent& event);
    void beginGesture(const TouchEvent& event);
    void startDrag(const TouchEvent& event, Gesture& gesture);
    void dragTo(const TouchEvent& event, Gesture& gesture);
    void release(const TouchEvent& event, Gesture& gesture);
    bool forward(const TouchEvent& event, const std::shared_ptr<Gesture>& gesture);
    bool deliverTracked(const std::shared_ptr<DisplayObject>& object, const TouchEvent& event,
                        const std::shared_ptr<Gesture>& gesture);
    bool accepts(const DisplayObject& object) const;
};

}  // namespace engine::widgets

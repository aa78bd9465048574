/*
 * Scrolls a content group inside a frame by offsetting it, and reports the motion to one listener.
 * An invisible cover on top receives touches and taps, while a frame stage shared by the live
 * views advances timed glides, momentum and bounce-backs. Those paths change the two axes'
 * positions and rely on layout() to carry them over to the content, cover and bar. Listeners and
 * completions can remove the view or start new motion, so state is settled before they run and
 * checked again afterwards.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/transition/Easing.h"
#include "engine/widgets/ScrollViewState.h"

namespace engine::widgets {

const char* scrollPhaseName(ScrollPhase phase) {
    switch (phase) {
        case ScrollPhase::Began: return "began";
        case ScrollPhase::Moved: return "moved";
        case ScrollPhase::Ended: return "ended";
        case ScrollPhase::Stopped: return "stopped";
        case ScrollPhase::LimitReached: return "limitReached";
    }
    return "";
}

const char* scrollDirectionName(ScrollDirection direction) {
    switch (direction) {
        case ScrollDirection::None: return "";
        case ScrollDirection::Up: return "up";
        case ScrollDirection::Down: return "down";
        case ScrollDirection::Left: return "left";
        case ScrollDirection::Right: return "right";
    }
    return "";
}

namespace {

constexpr double kBarWidth = 4;
constexpr double kBarMinLength = 20;

// Every live scroll view, stepped by one frame stage.
std::vector<std::weak_ptr<ScrollView>>& registry() {
    static std::vector<std::weak_ptr<ScrollView>> views;
    static bool hooked = false;
    // The stage and the reset hook are registered once, on first use; the hook empties the list
    // but leaves the flag set.
    if (!hooked) {
        hooked = true;
        runtime().addFrameStage(FrameStage::Transitions, [](const FrameEvent&) { ScrollView::stepAll(); });
        runtime().addResetHook([] { registry().clear(); });
    }
    return views;
}

// Only the extent right of or below the content's origin counts: a maximum of -5 or a non-finite
// one measures 0.
double measuredExtent(double max) { return std::isfinite(max) ? std::max(0.0, max) : 0.0; }

}  // namespace

std::shared_ptr<ScrollView> ScrollView::create(Group* parent, ScrollViewOptions options) {
    auto view = std::make_shared<ScrollView>(Key{}, options);
    // build() needs shared_from_this(), which works only once a shared_ptr owns the view, so the
    // constructor cannot call it.
    view->build();
    if (parent) parent->insert(view);
    return view;
}

ScrollView::ScrollView(Key key, const ScrollViewOptions& o)
    : Container(key, o.width, o.height), s_(std::make_unique<State>()) {
    State& s = *s_;
    s.h.locked = o.horizontalLocked;
    s.v.locked = o.verticalLocked;
    s.h.leadPadding = o.leftPadding;
    s.h.trailPadding = o.rightPadding;
    s.v.leadPadding = o.topPadding;
    s.v.trailPadding = o.bottomPadding;
    s.h.fixedScroll = o.scrollWidth;
    s.v.fixedScroll = o.scrollHeight;
    // Content starts at its leading limit, so the padding shows before its first unit.
    s.h.pos = s.h.leadPadding;
    s.v.pos = s.v.leadPadding;
    // This is the share of velocity kept per 1/60 s: 1 never slows and 0 stops after one step,
    // while a value above 1 would speed the content up.
    s.friction = std::clamp(o.friction, 0.0, 1.0);
    s.bounce = o.bounce;
    s.scrollBar = o.scrollBar;
    s.policy = o.touches;
    s.listener = o.listener;
    // left and top name an edge and win over x and y. With left 10, width 200 and anchorX 0.5 the
    // position becomes 110.
    setPosition(o.left ? *o.left + anchorX() * width() : o.x, o.top ? *o.top + anchorY() * height() : o.y);
}

ScrollView::~ScrollView() = default;

std::shared_ptr<ScrollView> ScrollView::self() {
    return std::static_pointer_cast<ScrollView>(shared_from_this());
}

void ScrollView::build() {
    State& s = *s_;
    s.content = Group::create(nullptr);
    // The qualified call puts the child into the view itself; the view's own insert() would send
    // it to the content. Insertion order matters: content, then bar, then the cover on top.
    Group::insert(kOnTop, s.content);
    s.bar = RoundedRect::create(nullptr, 0, 0, kBarWidth, kBarMinLength, kBarWidth / 2);
    s.bar->setFillColor(0.3, 0.3, 0.3, 0.6);
    s.bar->setVisible(false);
    Group::insert(kOnTop, s.bar);
    s.catcher = Rect::create(nullptr, 0, 0, width(), height());
    s.catcher->setVisible(false);
    // The cover is never drawn, so it has to be made hit-testable explicitly to receive touches.
    s.catcher->setHitTestable(true);
    s.catcher->setName(kTouchCoverName);
    // The view owns the cover and the cover owns these callbacks, so a strong pointer here would
    // form a cycle and keep the view alive forever.
    std::weak_ptr<ScrollView> weak = self();
    s.catcher->addTouchListener([weak](const TouchEvent& e) {
        auto view = weak.lock();
        return view && !view->isRemoved() && view->onTouch(e);
    });
    s.catcher->addTapListener([weak](const TapEvent& e) {
        auto view = weak.lock();
        return view && !view->isRemoved() && view->onTap(e);
    });
    // accepts() reads the policy at each call, so setTouchPolicy needs no new registration.
    input::setHandOn(s.catcher, [weak](const DisplayObject& o) {
        auto view = weak.lock();
        return view && !view->isRemoved() && view->accepts(o);
    });
    Group::insert(kOnTop, s.catcher);
    layout();
    registry().push_back(weak);
}

void ScrollView::onRemoved() {
    Container::onRemoved();
    // A removed view runs nothing more: no completion, no events.
    s_->glide.reset();
    // Dropping the gesture also makes touch handlers that are still running see that theirs is no
    // longer current.
    s_->gesture.reset();
    s_->h.stop();
    s_->v.stop();
}

// --- Content ------------------------------------------------------------------------

const std::shared_ptr<Group>& ScrollView::content() const { return s_->content; }

bool ScrollView::insert(std::size_t index, const std::shared_ptr<DisplayObject>& child) {
    // Children go into the content, which is measured again only after a successful insert. A
    // child that grows or moves later counts from the next insert or measureContent() call.
    if (!s_->content->insert(index, child)) return false;
    Bounds box = s_->content->childrenBounds();
    s_->h.measuredScroll = box.isEmpty() ? 0 : measuredExtent(box.xMax);
    s_->v.measuredScroll = box.isEmpty() ? 0 : measuredExtent(box.yMax);
    layout();
    return true;
}

double ScrollView::scrollWidth() const { return s_->h.scrollSize(); }
double ScrollView::scrollHeight() const { return s_->v.scrollSize(); }

void ScrollView::setScrollWidth(double w) {
    if (!std::isfinite(w)) return;
    // An explicit size overrides the measured one until measureContent() clears it, even when it
    // is 0.
    s_->h.fixedScroll = std::max(0.0, w);
    layout();
}

void ScrollView::setScrollHeight(double h) {
    if (!std::isfinite(h)) return;
    s_->v.fixedScroll = std::max(0.0, h);
    layout();
}

void ScrollView::measureContent() {
    Bounds box = s_->content->childrenBounds();
    // scrollSize() prefers the fixed values, so they must go for the new measurements to take
    // effect.
    s_->h.fixedScroll.reset();
    s_->v.fixedScroll.reset();
    s_->h.measuredScroll = box.isEmpty() ? 0 : measuredExtent(box.xMax);
    s_->v.measuredScroll = box.isEmpty() ? 0 : measuredExtent(box.yMax);
    layout();
}

// --- Position and motion ------------------------------------------------------------

Point ScrollView::contentPosition() const { return {s_->h.pos, s_->v.pos}; }

// A missing or non-finite coordinate keeps that axis where it stands. Targets are not clamped, so
// a glide can end outside the scroll range.
void ScrollView::scrollToPosition(ScrollTarget target) {
    if (isRemoved()) return;
    State& s = *s_;
    // An earlier glide ends where it is and its completion runs before the new glide is set up.
    endGlide();
    s.h.stop();
    s.v.stop();
    Point to{target.x && std::isfinite(*target.x) ? *target.x : s.h.pos,
             target.y && std::isfinite(*target.y) ? *target.y : s.v.pos};
    double now = runtime().getTimer();
    s.glide = State::Glide{{s.h.pos, s.v.pos}, to, now, static_cast<double>(std::max<std::int64_t>(0, target.timeMs)),
                           std::move(target.onComplete)};
    // A zero or negative time jumps at once and completes within this call, without waiting for a
    // frame.
    if (s.glide->durationMs == 0) {
        s.h.pos = to.x;
        s.v.pos = to.y;
        endGlide();
    }
    layout();
}

// Ends a running glide where the content stands and runs its completion.
void ScrollView::endGlide() {
    State& s = *s_;
    if (!s.glide) return;
    // The completion is moved out and the glide cleared before the call, so a completion that
    // starts another scrollToPosition does not have its new glide wiped.
    auto done = std::move(s.glide->onComplete);
    s.glide.reset();
    // A push of 0 reports nothing but re-arms the limit report if the glide ended inside the
    // range.
    s.h.limitArrival(0);
    s.v.limitArrival(0);
    if (done) runtime().guard("scrollToPosition completion", done);
}

void ScrollView::stopMomentum() {
    s_->h.stop();
    s_->v.stop();
}

double ScrollView::velocityX() const {
    // A drag moves the content directly and leaves the axis velocity at 0, so the finger's
    // measured speed is given instead.
    return s_->gesture && s_->gesture->dragging ? s_->gesture->velocityX : s_->h.velocity;
}

double ScrollView::velocityY() const {
    return s_->gesture && s_->gesture->dragging ? s_->gesture->velocityY : s_->v.velocity;
}

bool ScrollView::isMoving() const { return s_->h.moving() || s_->v.moving() || s_->glide.has_value(); }

// --- Settings -------------------------------------------------------------------------

bool ScrollView::isHorizontalLocked() const { return s_->h.locked; }
bool ScrollView::isVerticalLocked() const { return s_->v.locked; }

void ScrollView::setHorizontalLocked(bool locked) {
    s_->h.locked = locked;
    // Only momentum is cut; a bounce-back already running still carries the content to its limit.
    if (locked) s_->h.velocity = 0;
    layout();
}

void ScrollView::setVerticalLocked(bool locked) {
    s_->v.locked = locked;
    if (locked) s_->v.velocity = 0;
    layout();
}

double ScrollView::friction() const { return s_->friction; }
void ScrollView::setFriction(double friction) {
    // NaN would pass through std::clamp unchanged and spoil every later velocity, so non-finite
    // values are ignored.
    if (std::isfinite(friction)) s_->friction = std::clamp(friction, 0.0, 1.0);
}
bool ScrollView::bounces() const { return s_->bounce; }
void ScrollView::setBounce(bool bounce) { s_->bounce = bounce; }
bool ScrollView::isScrollBarEnabled() const { return s_->scrollBar; }
void ScrollView::setScrollBarEnabled(bool enabled) {
    s_->scrollBar = enabled;
    layout();
}
bool ScrollView::isScrollBarShown() const { return s_->bar && s_->bar->isVisible(); }
TouchPolicy ScrollView::touchPolicy() const { return s_->policy; }
void ScrollView::setTouchPolicy(TouchPolicy policy) { s_->policy = policy; }
void ScrollView::setListener(ScrollListener listener) { s_->listener = std::move(listener); }

void ScrollView::setWidth(double w) {
    Container::setWidth(w);
    layout();
}

void ScrollView::setHeight(double h) {
    Container::setHeight(h);
    layout();
}

// --- Frames -----------------------------------------------------------------------------

void ScrollView::stepAll() {
    auto& views = registry();
    // Dead and removed views are dropped here, once per frame, so removal itself need not touch
    // the list.
    std::erase_if(views, [](const auto& w) {
        auto v = w.lock();
        return !v || v->isRemoved();
    });
    // Snapshot: listeners may create or remove views while we step.
    std::vector<std::shared_ptr<ScrollView>> live;
    live.reserve(views.size());
    for (auto& w : views) {
        if (auto v = w.lock()) live.push_back(std::move(v));
    }
    double now = runtime().getTimer();
    for (auto& v : live) {
        // A listener of a view stepped earlier in this loop may have removed this one.
        if (!v->isRemoved()) v->step(now);
    }
}

void ScrollView::step(double now) {
    State& s = *s_;
    // A negative lastStepMs means there is no earlier step to measure from, so dt is 0. A clock
    // that went back also gives 0.
    double dt = s.lastStepMs < 0 ? 0 : std::max(0.0, now - s.lastStepMs);
    s.lastStepMs = now;
    // Keeps the view alive if a callback drops the last outside reference.
    auto keep = self();

    if (s.glide) {
        auto& g = *s.glide;
        // Progress comes from the start time rather than from dt, so slow frames do not lengthen
        // the glide: 100 ms into 400 gives 0.25.
        double t = g.durationMs > 0 ? (now - g.startMs) / g.durationMs : 1;
        double e = easing::outQuad(std::clamp(t, 0.0, 1.0));
        s.h.pos = g.from.x + (g.to.x - g.from.x) * e;
        s.v.pos = g.from.y + (g.to.y - g.from.y) * e;
        layout();
        // This comes after layout() so that the completion finds the content in place. It destroys
        // what g refers to, so g must not be used past here.
        if (t >= 1) endGlide();
        if (isRemoved()) return;
    }

    bool dragging = s.gesture && s.gesture->dragging;
    bool wasMoving = s.h.moving() || s.v.moving();
    if (dragging || !wasMoving) {
        // Even at rest the layout is renewed each frame, which picks up changes of the view's box
        // that did not pass through its setters.
        layout();
        return;
    }
    ScrollDirection arrived = ScrollDirection::None;
    for (ScrollAxis* axis : {&s.h, &s.v}) {
        // Taken before the step, which may zero the velocity at a limit and lose the direction
        // limitArrival needs. A bounce-back has velocity 0, so its return to the limit is not
        // reported as an arrival.
        double push = axis->velocity;
        axis->stepMomentum(dt, s.friction, s.bounce, now);
        // A bounce-back that stepMomentum has just started begins at this same time, so it stands
        // at its starting point until the next frame.
        axis->stepBounceBack(now, kBounceBackMs);
        int limit = axis->limitArrival(push);
        if (limit != 0) {
            bool horizontal = axis == &s.h;
            // If both axes arrive in one frame the vertical direction is reported, since that axis
            // comes second.
            arrived = limit < 0 ? (horizontal ? ScrollDirection::Left : ScrollDirection::Up)
                                : (horizontal ? ScrollDirection::Right : ScrollDirection::Down);
        }
    }
    layout();
    if (arrived != ScrollDirection::None) emit({.phase = ScrollPhase::LimitReached, .direction = arrived});
    // Reached only when an axis was moving at the start of the step, so Stopped is not repeated at
    // rest. The LimitReached listener may have removed the view or set it moving, hence the fresh
    // checks.
    if (!isRemoved() && !s.h.moving() && !s.v.moving()) emit({.phase = ScrollPhase::Stopped});
}

void ScrollView::layout() {
    State& s = *s_;
    // Until build() has made the content there is nothing to place.
    if (!s.content) return;
    // The frames must be current before minPos() or clamp() is used below, since both depend on
    // them.
    s.h.frame = width();
    s.v.frame = height();
    Bounds box = localBounds();
    // Offsets count from the box's top-left corner, so position 0 lines up the content's origin
    // with it whatever the anchor.
    s.content->setPosition(box.xMin + s.h.pos, box.yMin + s.v.pos);
    s.catcher->setWidth(width());
    s.catcher->setHeight(height());
    s.catcher->setPosition((box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2);

    double scroll = s.v.scrollSize();
    bool shown = s.scrollBar && !s.v.locked && scroll > s.v.frame && s.v.frame > 0;
    s.bar->setVisible(shown);
    if (!shown) return;
    // The bar takes the share of the frame that the frame takes of the content: frame 200 and
    // scroll size 1000 give 40. Very long lists stop at kBarMinLength, itself cut to the frame so
    // that the lower bound never exceeds the upper.
    double length = std::clamp(s.v.frame * s.v.frame / scroll, std::min(kBarMinLength, s.v.frame), s.v.frame);
    double range = s.v.maxPos() - s.v.minPos();
    // 0 at the start and 1 at the end. Clamping holds the bar inside the frame while the content
    // is past a limit.
    double along = range > 0 ? (s.v.maxPos() - s.v.clamp(s.v.pos)) / range : 0;
    s.bar->setHeight(length);
    // The bar is placed by its middle, hence half its length. With frame 200, length 40 and along
    // 0.5 it lies 100 below the top.
    s.bar->setPosition(box.xMax - kBarWidth, box.yMin + along * (s.v.frame - length) + length / 2);
}

// Fills in position and target for every phase, so callers pass only what differs. The target also
// holds the view alive during the call.
void ScrollView::emit(ScrollEvent event) {
    if (isRemoved()) return;
    auto fn = s_->listener;  // the listener may replace itself
    if (!fn) return;
    event.content = contentPosition();
    event.target = self();
    runtime().guard("scroll listener", [&] { fn(event); });
}

}  // namespace engine::widgets

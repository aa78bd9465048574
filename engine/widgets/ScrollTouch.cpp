// How a scroll view shares a finger with what lies in and below it.
//
// The view's cover is the top-most object in its frame, so it hears a touch
// before the content. It takes the finger's focus at once and passes each
// event on to what lies under the finger, as the input module would without
// it, until the finger has moved far enough to be a drag. Then the objects
// that held the touch hear "cancelled" and the view scrolls. A child that
// takes the finger's focus while the view passes events on gets the later
// events alone, as focus promises; the view keeps the real focus meanwhile.
#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/TouchEvent.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/ScrollViewState.h"

namespace engine::widgets {
namespace {

// The finger's last this many milliseconds set the release velocity.
constexpr double kVelocityWindowMs = 100;

bool isInside(const DisplayObject& object, const DisplayObject& ancestor) {
    for (const Group* p = object.parent(); p; p = p->parent()) {
        if (p == &ancestor) return true;
    }
    return false;
}

void addClaim(std::vector<std::weak_ptr<DisplayObject>>& list, const std::shared_ptr<DisplayObject>& o) {
    bool known = std::any_of(list.begin(), list.end(), [&](const auto& w) { return w.lock() == o; });
    if (!known) list.push_back(o);
}

}  // namespace

bool ScrollView::accepts(const DisplayObject& object) const {
    if (&object == s_->catcher.get() || &object == s_->bar.get()) return false;
    switch (s_->policy) {
        case TouchPolicy::Content: return &object == this || isInside(object, *this);
        case TouchPolicy::PassThrough: return true;
        case TouchPolicy::KeepAll: return &object == this;
    }
    return false;
}

bool ScrollView::onTouch(const TouchEvent& event) {
    auto keep = self();
    State& s = *s_;
    if (event.phase == TouchPhase::Began && (!s.gesture || s.gesture->id == event.id)) {
        beginGesture(event);
        return true;
    }
    auto gesture = s.gesture;
    if (!gesture || gesture->id != event.id) {
        // Another finger, or one that came down elsewhere: it only passes.
        forward(event, nullptr);
        return true;
    }
    switch (event.phase) {
        case TouchPhase::Began: break;
        case TouchPhase::Moved: {
            gesture->samples.push_back({runtime().getTimer(), event.x, event.y});
            if (gesture->dragging) {
                dragTo(event, *gesture);
                break;
            }
            bool alongX = !s.h.locked && std::abs(event.x - gesture->start.x) > kDragThreshold;
            bool alongY = !s.v.locked && std::abs(event.y - gesture->start.y) > kDragThreshold;
            if (alongX || alongY) {
                startDrag(event, *gesture);
                if (!isRemoved() && s.gesture == gesture) dragTo(event, *gesture);
            } else {
                forward(event, gesture);
            }
            break;
        }
        case TouchPhase::Ended:
        case TouchPhase::Cancelled: {
            s.gesture.reset();
            if (!gesture->dragging) forward(event, gesture);
            if (!isRemoved()) release(event, *gesture);
            break;
        }
    }
    return true;
}

bool ScrollView::onTap(const TapEvent& event) {
    State& s = *s_;
    if (s.swallowTap) {
        s.swallowTap = false;
        return true;
    }
    if (s.policy != TouchPolicy::Content) return s.policy == TouchPolicy::KeepAll;
    // Taps reach the content's objects, and nothing below the view.
    auto keep = self();
    auto hits = input::hitTest(event.x, event.y);
    auto it = std::find(hits.begin(), hits.end(), s.catcher);
    for (it = it == hits.end() ? hits.begin() : it + 1; it != hits.end(); ++it) {
        if (!accepts(**it) || !(*it)->hasTapListeners()) continue;
        TapEvent tap = event;
        tap.target = *it;
        if ((*it)->deliverTap(tap)) break;
    }
    return true;
}

void ScrollView::beginGesture(const TouchEvent& event) {
    State& s = *s_;
    s.swallowTap = false;
    // The finger catches content that glides or bounces; a scrollToPosition
    // goes on until the finger drags.
    s.h.stop();
    s.v.stop();
    auto gesture = std::make_shared<Gesture>();
    gesture->id = event.id;
    gesture->start = gesture->last = {event.x, event.y};
    gesture->samples.push_back({runtime().getTimer(), event.x, event.y});
    s.gesture = gesture;
    input::setFocus(s.catcher, event.id);
    bool claimed = forward(event, gesture);
    if (claimed || isRemoved() || s.gesture != gesture) return;
    gesture->owned = true;
    emit({.phase = ScrollPhase::Began, .x = event.x, .y = event.y, .xStart = event.xStart, .yStart = event.yStart});
}

void ScrollView::startDrag(const TouchEvent& event, Gesture& gesture) {
    State& s = *s_;
    gesture.dragging = true;
    std::vector<std::shared_ptr<DisplayObject>> holders;
    for (auto& w : gesture.claimed) {
        if (auto o = w.lock()) holders.push_back(std::move(o));
    }
    if (auto o = gesture.childFocus.lock(); o && gesture.childFocused) {
        if (std::find(holders.begin(), holders.end(), o) == holders.end()) holders.push_back(std::move(o));
    }
    gesture.claimed.clear();
    gesture.childFocus.reset();
    gesture.childFocused = false;
    for (auto& o : holders) {
        if (o->isRemoved()) continue;
        TouchEvent cancel = event;
        cancel.phase = TouchPhase::Cancelled;
        cancel.target = o;
        o->deliverTouch(cancel);
    }
    if (isRemoved()) return;
    // A holder may have dropped the focus on "cancelled"; the finger is ours now.
    input::setFocus(s.catcher, event.id);
    endGlide();
    if (isRemoved() || gesture.owned) return;
    gesture.owned = true;
    emit({.phase = ScrollPhase::Began, .x = event.x, .y = event.y, .xStart = event.xStart, .yStart = event.yStart});
}

void ScrollView::dragTo(const TouchEvent& event, Gesture& gesture) {
    State& s = *s_;
    if (s.glide) {
        // The finger wins over a scrollToPosition started during the drag.
        endGlide();
        if (isRemoved()) return;
    }
    double dx = event.x - gesture.last.x, dy = event.y - gesture.last.y;
    gesture.last = {event.x, event.y};

    double now = runtime().getTimer();
    while (gesture.samples.size() > 2 && gesture.samples.front().ms < now - kVelocityWindowMs) {
        gesture.samples.pop_front();
    }
    const auto& first = gesture.samples.front();
    double span = now - first.ms;
    gesture.velocityX = span > 0 && !s.h.locked ? (event.x - first.x) / span : 0;
    gesture.velocityY = span > 0 && !s.v.locked ? (event.y - first.y) / span : 0;

    ScrollDirection arrived = ScrollDirection::None;
    if (!s.h.locked && dx != 0) {
        s.h.dragBy(dx, s.bounce);
        if (int limit = s.h.limitArrival(dx)) arrived = limit < 0 ? ScrollDirection::Left : ScrollDirection::Right;
    }
    if (!s.v.locked && dy != 0) {
        s.v.dragBy(dy, s.bounce);
        if (int limit = s.v.limitArrival(dy)) arrived = limit < 0 ? ScrollDirection::Up : ScrollDirection::Down;
    }
    double mx = s.h.locked ? 0 : dx, my = s.v.locked ? 0 : dy;
    if (mx != 0 || my != 0) {
        gesture.direction = std::abs(my) >= std::abs(mx) ? (my < 0 ? ScrollDirection::Up : ScrollDirection::Down)
                                                         : (mx < 0 ? ScrollDirection::Left : ScrollDirection::Right);
    }
    layout();
    emit({.phase = ScrollPhase::Moved,
          .direction = gesture.direction,
          .x = event.x,
          .y = event.y,
          .xStart = event.xStart,
          .yStart = event.yStart});
    if (arrived != ScrollDirection::None) emit({.phase = ScrollPhase::LimitReached, .direction = arrived});
}

void ScrollView::release(const TouchEvent& event, Gesture& gesture) {
    State& s = *s_;
    double now = runtime().getTimer();
    if (gesture.dragging) {
        // The velocity of the finger's last stretch, zero when it rested.
        gesture.samples.push_back({now, event.x, event.y});
        while (gesture.samples.size() > 1 && gesture.samples.front().ms < now - kVelocityWindowMs) {
            gesture.samples.pop_front();
        }
        const auto& first = gesture.samples.front();
        double span = now - first.ms;
        bool fling = event.phase == TouchPhase::Ended && span > 0;
        s.h.velocity = fling && !s.h.locked ? (event.x - first.x) / span : 0;
        s.v.velocity = fling && !s.v.locked ? (event.y - first.y) / span : 0;
        // A tap may follow in this very release; a drag is no tap.
        s.swallowTap = event.phase == TouchPhase::Ended;
    }
    for (ScrollAxis* axis : {&s.h, &s.v}) {
        if (std::abs(axis->velocity) < kRestVelocity) axis->velocity = 0;
        if (axis->beyond() && (axis->velocity == 0 || !s.bounce)) axis->startBounceBack(now);
    }
    s.lastStepMs = now;  // momentum counts from the release
    if (gesture.owned) {
        emit({.phase = ScrollPhase::Ended,
              .direction = gesture.direction,
              .x = event.x,
              .y = event.y,
              .xStart = event.xStart,
              .yStart = event.yStart,
              .moving = s.h.moving() || s.v.moving()});
    }
}

bool ScrollView::forward(const TouchEvent& event, const std::shared_ptr<Gesture>& gesture) {
    if (gesture && gesture->childFocused) {
        auto o = gesture->childFocus.lock();
        if (o && !o->isRemoved()) return deliverTracked(o, event, gesture);
        gesture->childFocused = false;
    }
    auto hits = input::hitTest(event.x, event.y);
    auto it = std::find(hits.begin(), hits.end(), s_->catcher);
    for (it = it == hits.end() ? hits.begin() : it + 1; it != hits.end(); ++it) {
        if (!accepts(**it) || !(*it)->hasTouchListeners()) continue;
        if (deliverTracked(*it, event, gesture)) return true;
        if (isRemoved()) return false;
    }
    return false;
}

bool ScrollView::deliverTracked(const std::shared_ptr<DisplayObject>& object, const TouchEvent& event,
                                const std::shared_ptr<Gesture>& gesture) {
    TouchEvent passed = event;
    passed.target = object;
    bool handled = object->deliverTouch(passed);
    if (!gesture || isRemoved()) return handled;
    auto now = input::focus(event.id);
    if (now != s_->catcher) {
        // The object took (or dropped) the finger's focus: remember it and
        // keep the real focus here, so a later drag still reaches the view.
        gesture->childFocus = now;
        gesture->childFocused = now != nullptr;
        input::setFocus(s_->catcher, event.id);
    }
    if (handled) addClaim(gesture->claimed, object);
    return handled;
}

}  // namespace engine::widgets

/*
 * Turns raw touch phases into touch, tap and long-press events for display objects. touch() keeps
 * a record for each finger, offers the event to the focused object or else down the list of hits,
 * and tries a tap once the finger lifts; a timer set at the began leads to the long press. Hit
 * lists run top-most first, and what lay under the finger at the began limits who may take the tap
 * or long press. All state sits in one State, which a runtime reset replaces. Listeners may call
 * back into this code, so fingers are looked up again after an event is delivered.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Runtime.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchTestHelpers.h"

namespace engine {

const char* touchPhaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began: return "began";
        case TouchPhase::Moved: return "moved";
        case TouchPhase::Ended: return "ended";
        case TouchPhase::Cancelled: return "cancelled";
    }
    return "";
}

namespace input {
namespace {

using ObjectPtr = std::shared_ptr<DisplayObject>;

// One touch from began to ended or cancelled. Objects are held weakly, so a finger resting on the
// screen does not keep a discarded object alive.
struct Finger {
    double xStart = 0, yStart = 0;
    double x = 0, y = 0;
    // In hitTest order, top-most first. It stays empty for a finger first heard of by a move or an
    // end, so such a touch makes no tap.
    std::vector<std::weak_ptr<DisplayObject>> beganOver;  // under the finger when it came down
    // What may take the tap or the long press: all of beganOver, or, once a
    // listener took the began, that object and what lay above it.
    std::vector<std::weak_ptr<DisplayObject>> mayTap;
    std::weak_ptr<DisplayObject> focus;
    // Kept apart from `focus` because that pointer can expire: true with a dead object means the
    // focus is lost, and touch() then goes back to the hits.
    bool focused = false;
    std::uint64_t serial = 0;  // tells this touch from a later one of the same finger
    Handle longPressTimer;
    bool longPressed = false;  // a listener took the long press: no tap
    bool strayed = false;      // moved further than kTapSlop from where it began
};

struct LastTap {
    double x = 0, y = 0;
    // -1 means no tap so far, so the first one cannot count as a repeat.
    std::int64_t atUs = -1;
    int count = 0;
};

struct State {
    std::map<int, Finger> fingers;
    std::uint64_t serials = 0;
    std::int64_t longPressMs = kLongPressMs;
    std::map<int, std::weak_ptr<DisplayObject>> pendingFocus;  // set before a finger is down
    LastTap lastTap;
    // Each pair is a cover and the test that says which objects below it still get the tap.
    std::vector<std::pair<std::weak_ptr<DisplayObject>, std::function<bool(const DisplayObject&)>>> handOns;
    std::vector<std::weak_ptr<DisplayObject>> kept;  // whose listeners kept the last touch's events
};

State& state() {
    static State s;
    // Lies outside State so that a reset does not clear it and register the hook a second time.
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        runtime().addResetHook([] { state() = State{}; });
    }
    return s;
}

bool takesTouches(const DisplayObject& o) {
    // A hit-testable object takes touches even when hidden or fully transparent. When a group
    // fails this, collect skips everything in it.
    return !o.isRemoved() && ((o.isVisible() && o.alpha() > 0) || o.isHitTestable());
}

bool isGroup(const DisplayObject& o) { return isGroupKind(o.kind()); }

// A masked object takes touches only where its mask lies: what the mask
// hides cannot be touched (a strip of teasers behind a small window).
bool insideMask(const DisplayObject& o, Point local) {
    const Mask* m = mask(o);
    if (!m || m->naturalWidth <= 0 || m->naturalHeight <= 0) return true;
    // The mask's x and y place its centre. The inverse maps a local point to mask coordinates with
    // the origin at the top left: for a 100 by 50 mask at (0, 0), unscaled and unrotated, (-50,
    // -25) becomes (0, 0) and is inside, while (60, 0) becomes (110, 25) and is outside.
    auto toMask = (Matrix::compose(m->x, m->y, m->rotation, m->scaleX, m->scaleY) *
                   Matrix::translation(-m->naturalWidth / 2, -m->naturalHeight / 2))
                      .inverted();
    // A mask scaled to nothing has no inverse and shows nothing, so nothing can be touched.
    if (!toMask) return false;
    Point q = toMask->apply(local);
    return q.x >= 0 && q.y >= 0 && q.x <= m->naturalWidth && q.y <= m->naturalHeight;
}

// Appends what lies under `p` to `out`, front to back, and tells whether this branch was hit. `p`
// stays in content coordinates all the way down; each object maps it into its own space.
bool collect(const ObjectPtr& o, const Matrix& parentWorld, Point p, std::vector<ObjectPtr>& out) {
    if (!takesTouches(*o)) return false;
    Matrix world = parentWorld * o->localTransform();
    auto inverse = world.inverted();
    if (!inverse) return false;
    Point local = inverse->apply(p);
    if (!insideMask(*o, local)) return false;
    if (!isGroup(*o)) {
        if (!o->hitsLocal(local)) return false;
        out.push_back(o);
        return true;
    }
    // A container clips: a point outside its bounds reaches none of its children, even those that
    // stick out. Other groups have no such test.
    if (o->kind() == DisplayKind::Container && !o->localBounds().contains(local)) return false;
    const auto& children = static_cast<const Group&>(*o).children();
    bool any = false;
    // Later children lie on top, so walking from the back gives the top-most first.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (collect(*it, world, p, out)) any = true;
    }
    // A group is hit only through a child and follows its children. A button B in a group G, over
    // a picture P in the root, gives B, G, P, root, so an event B does not keep goes to G next.
    if (any) out.push_back(o);
    return any;
}

bool deliver(const ObjectPtr& o, TouchEvent event) {
    // Checked at each delivery because a listener called earlier for the same event may have
    // removed this object.
    if (!o || o->isRemoved() || !o->hasTouchListeners()) return false;
    event.target = o;
    if (!o->deliverTouch(event)) return false;
    // Only objects whose listener kept the event are noted; lastTouchReached answers from this
    // list.
    state().kept.push_back(o);
    return true;
}

bool listensToFinger(const DisplayObject& o) {
    return o.hasTouchListeners() || o.hasTapListeners() || o.hasLongPressListeners();
}

// The object whose listener kept the event, or null.
ObjectPtr deliverToHits(const TouchEvent& event) {
    // The list is complete before the first listener runs, so listeners may change the tree.
    // Objects that hear only taps are in it too, and deliver passes over them.
    for (auto& o : fingerTakers(event.x, event.y)) {
        if (deliver(o, event)) return o;
    }
    return nullptr;
}

bool contains(const std::vector<std::weak_ptr<DisplayObject>>& list, const DisplayObject* o) {
    // An expired entry locks to null, so `o` must not be null or it would match one.
    return std::any_of(list.begin(), list.end(), [o](const auto& w) { return w.lock().get() == o; });
}

const std::function<bool(const DisplayObject&)>* handOnOf(const ObjectPtr& cover) {
    for (const auto& [w, passesTo] : state().handOns) {
        // The returned pointer leads into the state's list and holds only until that list changes.
        if (w.lock() == cover) return &passesTo;
    }
    return nullptr;
}

bool isWithin(const DisplayObject& inner, const DisplayObject& outer) {
    for (const DisplayObject* o = &inner; o; o = o->parent())
        if (o == &outer) return true;
    return false;
}

// A listener took the began: the touch is its own. What lay above it (a
// control that hears taps only, over a panel that swallows touches) and the
// groups that hold it (a layer that takes its children's taps) may still
// take the tap; nothing else below it may, save what a cover hands on to.
void keepForTaker(Finger& finger, const ObjectPtr& taker) {
    std::vector<std::weak_ptr<DisplayObject>> kept;
    bool below = false;
    const auto* passesTo = handOnOf(taker);
    // With a label L over a panel P in a group G, all above a picture Q, and P the taker: L lies
    // above, P is the taker and G holds P, so they stay; Q is dropped. `below` is set after the
    // push so that the taker itself is kept.
    for (const auto& w : finger.beganOver) {
        auto o = w.lock();
        if (!o) continue;
        if (!below || isWithin(*taker, *o) || (passesTo && (*passesTo)(*o))) kept.push_back(o);
        if (o == taker) below = true;
    }
    // A focus set before the finger came down may lie elsewhere.
    if (!below) kept.assign(1, taker);
    finger.mayTap = std::move(kept);
}

// The first object under (x, y) that `listens` and may take what the touch
// makes, offered it top-most first until `take` keeps it. An object that
// listens to fingers and was not under the finger when it came down is a
// layer opened since (or slid in): it ends the touch for all below it.
template <typename Listens, typename Take>
bool offerToCandidates(const Finger& finger, double x, double y, Listens listens, Take take) {
    for (auto& o : fingerTakers(x, y)) {
        if (!contains(finger.beganOver, o.get())) return false;
        // Passing over an object does not end the search; those below it are still asked.
        if (!listens(*o) || !contains(finger.mayTap, o.get())) continue;
        if (take(o)) return true;
    }
    return false;
}

bool deliverTap(const Finger& finger, double x, double y) {
    // Compares only where the finger came down and where it lifted, so one that wandered off and
    // came back can still tap.
    if (std::hypot(x - finger.xStart, y - finger.yStart) > kTapSlop) return false;
    State& s = state();
    std::int64_t now = runtime().nowUs();
    LastTap& last = s.lastTap;
    // The clock runs in microseconds, hence the factor of 1000. The place may differ by twice the
    // slop, since both taps can be a little off.
    bool again = last.atUs >= 0 && static_cast<double>(now - last.atUs) <= kMultiTapMs * 1000 &&
                 std::hypot(x - last.x, y - last.y) <= kTapSlop * 2;
    // Three quick taps on one spot count 1, 2, 3; a late or distant one starts again at 1. Stored
    // before any listener is asked, so a tap nobody takes still counts towards the next.
    last = {x, y, now, again ? last.count + 1 : 1};
    TapEvent event{x, y, last.count, nullptr};
    return offerToCandidates(
        finger, x, y, [](const DisplayObject& o) { return o.hasTapListeners(); },
        [&event](const ObjectPtr& o) {
            event.target = o;
            if (!o->deliverTap(event)) return false;
            state().kept.push_back(o);
            return true;
        });
}

void fireLongPress(int id, std::uint64_t serial) {
    auto it = state().fingers.find(id);
    // The finger may have lifted, or come down again under the same id, since the timer was set;
    // the serial shows that.
    if (it == state().fingers.end() || it->second.serial != serial) return;
    Finger& finger = it->second;
    finger.longPressTimer = {};
    const Finger candidates = finger;  // a listener may end the touch
    LongPressEvent event{finger.x, finger.y, id, nullptr};
    offerToCandidates(
        candidates, event.x, event.y, [](const DisplayObject& o) { return o.hasLongPressListeners(); },
        [&](const ObjectPtr& o) {
            event.target = o;
            if (!o->deliverLongPress(event)) return false;
            // Looked up afresh because the listener may have ended the touch. The flag keeps a tap
            // from following when this same finger lifts.
            auto again = state().fingers.find(id);
            if (again != state().fingers.end() && again->second.serial == serial) again->second.longPressed = true;
            return true;
        });
}

void armLongPress(int id, Finger& finger) {
    // No timer runs unless something that may take the long press listens for one. This reads
    // mayTap, so keepForTaker has to come first.
    bool wanted = std::any_of(finger.mayTap.begin(), finger.mayTap.end(), [](const auto& w) {
        auto o = w.lock();
        return o && o->hasLongPressListeners();
    });
    if (!wanted) return;
    std::uint64_t serial = finger.serial;
    // Captures the id and serial rather than the Finger, which may be gone from the map when the
    // timer fires.
    finger.longPressTimer = runtime().performWithDelay(state().longPressMs, [id, serial](const TimerEvent&) {
        fireLongPress(id, serial);
    });
}

void disarmLongPress(Finger& finger) {
    if (finger.longPressTimer) runtime().cancelTimer(finger.longPressTimer);
    finger.longPressTimer = {};
}

}  // namespace

// A negative time becomes 0. Timers already running keep the time they were set with.
void setLongPressMs(std::int64_t ms) { state().longPressMs = std::max<std::int64_t>(0, ms); }
std::int64_t longPressMs() { return state().longPressMs; }

std::vector<ObjectPtr> hitTest(double x, double y) {
    std::vector<ObjectPtr> out;
    collect(stage().root(), Matrix{}, {x, y}, out);
    return out;
}

std::vector<ObjectPtr> fingerTakers(double x, double y) {
    auto hits = hitTest(x, y);
    std::erase_if(hits, [](const ObjectPtr& o) { return !listensToFinger(*o); });
    return hits;
}

void setHandOn(const ObjectPtr& cover, std::function<bool(const DisplayObject&)> passesTo) {
    auto& handOns = state().handOns;
    // Entries of covers that no longer exist are dropped here, so the list does not grow with
    // them.
    std::erase_if(handOns, [](const auto& h) { return h.first.expired(); });
    if (cover && passesTo) handOns.emplace_back(cover, std::move(passesTo));
}

ObjectPtr touchTakerAt(double x, double y) {
    const auto takers = fingerTakers(x, y);
    const auto& handOns = state().handOns;
    ObjectPtr taker;
    for (auto it = takers.begin(); it != takers.end();) {
        taker = *it;
        auto h = std::find_if(handOns.begin(), handOns.end(),
                              [&](const auto& entry) { return entry.first.lock() == taker; });
        if (h == handOns.end()) return taker;
        // The search goes on below the cover. With A over B over C and A passing only to C, the
        // answer is C, or whatever C hands on to in turn. If a cover accepts nothing below it, the
        // loop ends and the cover itself is the taker.
        it = std::find_if(it + 1, takers.end(), [&](const ObjectPtr& o) { return h->second(*o); });
    }
    return taker;
}

namespace {
bool reaches(const DisplayObject& taker, const DisplayObject& target) {
    // Counts both ways: a label inside a button reaches the button, and a group that takes its
    // children's touches reaches each child.
    return isWithin(taker, target) || isWithin(target, taker);
}
}  // namespace

TapLanding tapLanding(const DisplayObject& target, double x, double y) {
    TapLanding landing{false, touchTakerAt(x, y)};
    landing.onTarget = landing.taker && reaches(*landing.taker, target);
    return landing;
}

// Answers for everything since the last began of any finger, since touch() empties the list there.
bool lastTouchReached(const DisplayObject& target) {
    const auto& kept = state().kept;
    return std::any_of(kept.begin(), kept.end(), [&](const auto& w) {
        auto o = w.lock();
        return o && reaches(*o, target);
    });
}

void setFocus(const ObjectPtr& object, int id) {
    State& s = state();
    auto it = s.fingers.find(id);
    if (it == s.fingers.end()) {
        if (object) {
            // The finger is not down yet, so the focus waits for its first event; null withdraws a
            // waiting one.
            s.pendingFocus[id] = object;
        } else {
            s.pendingFocus.erase(id);
        }
        return;
    }
    it->second.focus = object;
    it->second.focused = object != nullptr;
}

bool isHeldStill(int id) {
    const State& s = state();
    auto it = s.fingers.find(id);
    return it != s.fingers.end() && !it->second.strayed;
}

ObjectPtr focus(int id) {
    State& s = state();
    auto it = s.fingers.find(id);
    if (it == s.fingers.end() || !it->second.focused) return nullptr;
    auto o = it->second.focus.lock();
    return o && !o->isRemoved() ? o : nullptr;
}

bool touch(TouchPhase phase, double x, double y, int id) {
    State& s = state();
    if (phase == TouchPhase::Began) s.kept.clear();
    // A second began for a finger still down replaces the old touch without an ended or cancelled
    // event. A move from an unknown finger starts a record as well, so the code below always finds
    // one.
    if (phase == TouchPhase::Began || !s.fingers.count(id)) {
        if (auto old = s.fingers.find(id); old != s.fingers.end()) disarmLongPress(old->second);
        Finger finger;
        finger.xStart = finger.x = x;
        finger.yStart = finger.y = y;
        finger.serial = ++s.serials;
        if (auto pending = s.pendingFocus.find(id); pending != s.pendingFocus.end()) {
            finger.focus = pending->second;
            finger.focused = true;
            s.pendingFocus.erase(pending);
        }
        if (phase == TouchPhase::Began) {
            // Takes all hits, not only those that listen now: an object that gains a listener
            // during the touch must not pass for a newly opened layer.
            for (auto& o : hitTest(x, y)) finger.beganOver.push_back(o);
            finger.mayTap = finger.beganOver;
        }
        s.fingers[id] = std::move(finger);
    } else {
        Finger& finger = s.fingers[id];
        finger.x = x;
        finger.y = y;
        if (std::hypot(x - finger.xStart, y - finger.yStart) > kTapSlop) {
            // Stays set even if the finger returns, and the long press is off for the rest of this
            // touch.
            finger.strayed = true;
            disarmLongPress(finger);
        }
    }
    TouchEvent event{phase, x, y, s.fingers[id].xStart, s.fingers[id].yStart, id, nullptr};

    const std::uint64_t serial = s.fingers[id].serial;
    ObjectPtr taker;
    if (ObjectPtr focused = focus(id)) {
        // A live focus gets the event alone. If its listener does not keep it, the objects under
        // the finger are still not asked.
        if (deliver(focused, event)) taker = focused;
    } else {
        if (s.fingers.count(id)) s.fingers[id].focused = false;
        taker = deliverToHits(event);
    }
    const bool handled = taker != nullptr;
    if (phase == TouchPhase::Began) {
        // The listener may have ended this touch, or a new one may have begun.
        auto it = state().fingers.find(id);
        if (it != state().fingers.end() && it->second.serial == serial) {
            // Narrows the candidates before the timer is set, so a long press is armed only for
            // those still allowed to take it.
            if (taker) keepForTaker(it->second, taker);
            armLongPress(id, it->second);
        }
    }

    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        auto it = state().fingers.find(id);
        if (it != state().fingers.end()) {
            // Taken out of the map before the tap goes out, so tap listeners find the finger
            // already up and may start a new touch with the same id.
            Finger finger = std::move(it->second);
            state().fingers.erase(it);
            disarmLongPress(finger);
            // A cancelled touch makes no tap, nor does one whose long press was taken. The tap
            // follows the ended event even when a listener kept that one.
            if (phase == TouchPhase::Ended && !finger.longPressed && deliverTap(finger, x, y)) return true;
        }
    }
    return handled;
}

// --- Test helpers -------------------------------------------------------------------

bool tap(const DisplayObject& object, int id) {
    Bounds box = object.contentBounds();
    // Aims at the middle of the object's bounds and goes through normal hit testing, so an object
    // lying on top there gets the touch instead.
    double x = (box.xMin + box.xMax) / 2, y = (box.yMin + box.yMax) / 2;
    bool began = touch(TouchPhase::Began, x, y, id);
    bool ended = touch(TouchPhase::Ended, x, y, id);
    return began || ended;
}

bool touchAt(double x, double y, TouchPhase phase, int id) { return touch(phase, x, y, id); }

bool drag(const std::vector<Point>& path, int id) {
    if (path.empty()) return false;
    bool handled = touch(TouchPhase::Began, path.front().x, path.front().y, id);
    // touch() stands left of || so that each move is sent even after one was handled. A path of
    // one point sends just a began and an ended, which can make a tap.
    for (std::size_t i = 1; i < path.size(); ++i) handled = touch(TouchPhase::Moved, path[i].x, path[i].y, id) || handled;
    return touch(TouchPhase::Ended, path.back().x, path.back().y, id) || handled;
}

}  // namespace input
}  // namespace engine

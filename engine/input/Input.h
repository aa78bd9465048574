#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/display/Forward.h"
#include "engine/input/TouchEvent.h"

// Touch delivery over the stage's display tree.
//
// A touch goes to the objects under it, top-most first (a group after its
// children), and stops at the first listener that returns true. While an
// object has the focus of a finger, that finger's later events go to it
// alone, wherever they land; without focus each moved event is hit-tested
// again. A began and an ended within a short distance over the same object
// also make a tap, delivered to tap listeners the same way.
//
// A touch acts once. When a listener keeps the began, the touch is that
// object's: its tap (and long press) may reach that object, the objects
// that lay above it (tap-only controls over a panel that swallows touches),
// the groups that hold it, and what a cover hands it on to (setHandOn),
// never anything else below it. And an object that listens to fingers and
// was not under the finger when it came down (a layer opened meanwhile)
// ends the tap there: neither it nor anything under it gets one.
//
// Hit tests honour visibility: an invisible or alpha-0 object (or group)
// takes touches only when it is hit-testable; any alpha above 0 counts as
// visible. Containers clip hit tests to their box; a zero scale takes none.
namespace engine::input {

// Feeds one touch in content coordinates (the window driver and the test
// helpers call it). Returns whether some listener handled it.
bool touch(TouchPhase phase, double x, double y, int id = 0);

// Gives `object` the later events of finger `id`; null releases it. The
// focus ends with the finger's ended or cancelled event.
void setFocus(const std::shared_ptr<DisplayObject>& object, int id = 0);
std::shared_ptr<DisplayObject> focus(int id = 0);

// What lies under a content point, top-most first.
std::vector<std::shared_ptr<DisplayObject>> hitTest(double x, double y);
// Of those, the ones that listen to a finger (touch, tap or long-press
// listeners), in the order touch() offers them a touch and the tap it makes.
std::vector<std::shared_ptr<DisplayObject>> fingerTakers(double x, double y);
// The first of them, or null: what a finger put down there reaches before
// anything else. Whether its listeners then keep the touch is theirs to
// say; a tap landing on an invisible layer over a button shows here. A
// cover that hands its touches on (setHandOn) is looked past to the first
// taker under it that it hands them to, when there is one.
std::shared_ptr<DisplayObject> touchTakerAt(double x, double y);
// Tells the query above that `cover` takes a finger only to pass it on to
// the objects under it for which `passesTo` holds (a scroll view's touch
// cover and its content). Lasts as long as the cover.
void setHandOn(const std::shared_ptr<DisplayObject>& cover, std::function<bool(const DisplayObject&)> passesTo);
// Whether a tap at (x, y) meant for `target` reaches it: the touch taker
// there is the target, lies inside it, or is a group that holds it (a frame
// that takes its children's taps). Otherwise `taker` says what it reaches
// instead (null: nothing there listens).
struct TapLanding {
    bool onTarget = false;
    std::shared_ptr<DisplayObject> taker;
};
TapLanding tapLanding(const DisplayObject& target, double x, double y);
// Whether a listener of `target`, of an object inside it or of a group that
// holds it kept an event of the last touch (since its began) or its tap: a
// taker that declined (a hidden lock that passes taps on while unlocked)
// let the touch go on to it.
bool lastTouchReached(const DisplayObject& target);

// How far a finger may move between began and ended for a tap.
constexpr double kTapSlop = 10;
// Whether finger `id` is down and has stayed within kTapSlop of where it
// began: a hold of the app's own length (not the long-press time) asks this
// when its time is up, so that a scroll or a flick never counts as a hold.
bool isHeldStill(int id);
// A finger held within kTapSlop of where it began, over an object with
// long-press listeners, for this long delivers one long-press event to it
// (top-most first, like taps). When a listener takes it, the touch makes no
// tap when it ends.
constexpr std::int64_t kLongPressMs = 500;
void setLongPressMs(std::int64_t ms);  // back to kLongPressMs at a runtime reset
std::int64_t longPressMs();
// Taps closer than this in time and place count as a double tap.
constexpr double kMultiTapMs = 350;

}  // namespace engine::input

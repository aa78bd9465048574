#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/display/Forward.h"

class TweenGroup;
class Spine;
struct SpineParams;

// One-shot attention animations on an object (moveUpDown alone repeats).
// They run on the module-level transitions, which hold the object weakly:
// removing it ends them quietly. Callers that want a repeat arm it again
// from their own tween group.
namespace kit::Anim {

// A pop of the scale that ends at the object's own scale; `strength` (0.01
// to 2) tunes the pop, `delayMs` staggers it.
void bounce(const std::shared_ptr<engine::DisplayObject>& object, double strength = 1, std::int64_t delayMs = 0);
// A brightness flash (alpha dip for objects without a brightness effect).
void flash(const std::shared_ptr<engine::DisplayObject>& object, double alpha = 0.5, std::int64_t timeMs = 300,
           std::int64_t delayMs = 0);
// Drops the object to `alpha` and fades it back in to full view, ending with
// a flash: the callers flash buttons, titles and dice that must stay readable
// between the flashes, so no call leaves an object faded.
void fadeInFlash(const std::shared_ptr<engine::DisplayObject>& object, double alpha = 1, std::int64_t timeMs = 300,
                 std::int64_t delayMs = 0);
// Grows to `scale` times and back.
void hover(const std::shared_ptr<engine::DisplayObject>& object, double scale = 1.2, std::int64_t timeMs = 400,
           std::int64_t delayMs = 0);
// Turned by `angle` and back with a wobble; tagged kWobbleTag.
void rotaShake(const std::shared_ptr<engine::DisplayObject>& object, double angle = 10, std::int64_t timeMs = 400);
// While an object wobbles its box on the screen is wider than at rest, over
// its neighbours: a picture of the screen as a player sees it waits for the
// wobbles of this tag to end.
inline constexpr const char* kWobbleTag = "kit.wobble";
void squeeze(const std::shared_ptr<engine::DisplayObject>& object, double amount = 0.8);
// Gives the object a brightness effect at intensity 0 for later flashes.
void prepareBrightness(engine::DisplayObject& object);
void spark(const std::shared_ptr<engine::DisplayObject>& object, std::int64_t timeMs = 400);
// Turns to `angle` the shorter way within timeMs, on the tween group.
void shortestPathRotation(const std::shared_ptr<engine::DisplayObject>& object, double angle, std::int64_t timeMs,
                          TweenGroup& tweenGroup);
// Endless gentle float up and down by `distance`.
void moveUpDown(const std::shared_ptr<engine::DisplayObject>& object, std::int64_t timeMs = 1500,
                double distance = 5);
void fader(const std::shared_ptr<engine::DisplayObject>& object, double fromAlpha, double toAlpha,
           std::int64_t timeMs = 500);
// `count` copies of an image fly from (x1, y1) to (x2, y2) in the stage's top layer.
void imageFlow(double x1, double y1, double x2, double y2, int count, const std::string& imagePath);
void coinFlow(double x1, double y1, double x2, double y2, int count);

// A skeletal animation built by the skeletal driver with `params`, its
// display group inserted into parent (when given). Null, logged, when its
// files cannot be read.
std::shared_ptr<Spine> newSpine(engine::Group* parent, const SpineParams& params);

inline const char* kCoinImage = "common-v2/coin";

}  // namespace kit::Anim

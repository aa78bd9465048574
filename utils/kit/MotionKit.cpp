/*
 * Plays short scale, fade and flight animations on display objects. The effects on a single object
 * go through the engine's transitions or Anim, while the coin flight and the cross-fade place
 * their tweens on the group the caller passes in. Later stages are started from onComplete, so
 * whatever they need is captured by the callback or sits in a shared_ptr that the callbacks hold.
 * A missing object or group ends a call early without an error.
 */
#include "utils/kit/MotionKit.h"

#include <algorithm>
#include <array>

#include "engine/display/DisplayObject.h"
#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "engine/transition/Transition.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"

namespace kit::Utils {

namespace tr = engine::transition;
namespace ease = engine::easing;

void bounce(const std::shared_ptr<engine::DisplayObject>& object, double strength, std::int64_t delayMs) {
    Anim::bounce(object, strength, delayMs);
}

void flash(const std::shared_ptr<engine::DisplayObject>& object, double alpha, std::int64_t timeMs) {
    Anim::flash(object, alpha, timeMs);
}

void pulsate(const std::shared_ptr<engine::DisplayObject>& object, double scale, std::int64_t timeMs) {
    if (!object) return;
    // The scale read here is the one the pulse returns to, so the object should be at its resting
    // size when this is called. With the defaults a scale of 2 goes to 2.2 in 300 ms and back to 2
    // in another 300 ms.
    const double sx = object->xScale(), sy = object->yScale();
    tr::to(object, {.xScale = sx * scale,
                    .yScale = sy * scale,
                    .timeMs = timeMs / 2,
                    .easing = ease::inOutQuad,
                    .onComplete = [sx, sy, timeMs](engine::DisplayObject& o) {
                        tr::to(o.shared_from_this(),
                               {.xScale = sx, .yScale = sy, .timeMs = timeMs / 2, .easing = ease::inOutQuad});
                    }});
}

void plopIn(const std::shared_ptr<engine::DisplayObject>& object, std::int64_t timeMs) {
    if (!object) return;
    const double sx = object->xScale(), sy = object->yScale();
    // The start is a fraction of the object's own scale, so a mirrored object with a negative
    // scale grows in mirrored too.
    object->setScale(0.01 * sx, 0.01 * sy);
    tr::to(object, {.xScale = sx, .yScale = sy, .timeMs = timeMs, .easing = ease::outBack});
}

void createCoinFlow(engine::Group* parent, const std::shared_ptr<TweenGroup>& tweenGroup, Point startPos,
                    Point targetPos, std::int64_t durationMs, int count, CoinFlowOptions options) {
    constexpr std::int64_t kFlightMs = 500;
    // Negative counts become 0 and anything above 100 flies as 100 coins; the arrival check below
    // compares with this clamped count.
    count = std::clamp(count, 0, 100);
    // With nothing to fly the callback still runs, at once and before the return, so a caller
    // waiting for it goes on.
    if (!parent || !tweenGroup || count == 0) {
        if (options.callback) options.callback();
        return;
    }
    // All coins share one arrival counter and one callback through these pointers.
    auto arrived = std::make_shared<int>(0);
    auto callback = std::make_shared<std::function<void()>>(std::move(options.callback));
    const auto [minX, maxX] = options.spawnRangeX;
    const auto [minY, maxY] = options.spawnRangeY;
    for (int i = 0; i < count; ++i) {
        auto coin = _newImg(parent, options.image ? options.image : Anim::kCoinImage);
        coin->setPosition(startPos.x + minX + (maxX - minX) * _random(),
                          startPos.y + minY + (maxY - minY) * _random());
        // Coins start evenly spaced from 0 to durationMs: 5 coins over 1000 ms leave at 0, 250,
        // 500, 750 and 1000, and the last lands at 1500. A single coin has no gap to divide by,
        // hence the separate case.
        tweenGroup->to(coin, {.x = targetPos.x,
                              .y = targetPos.y,
                              .timeMs = kFlightMs,
                              .delayMs = count > 1 ? durationMs * i / (count - 1) : 0,
                              .easing = ease::inQuad,
                              .onComplete = [arrived, callback, count](engine::DisplayObject& o) {
                                  // The coin goes before the count is checked, so the last one is
                                  // already off the screen when the callback runs.
                                  o.removeSelf();
                                  if (++*arrived == count && *callback) (*callback)();
                              }});
    }
}

namespace {

// State of one running cross-fade. The pending tween callback holds it, and its weak references
// keep the endless chain from holding the images or the group alive.
struct Blend {
    std::vector<std::weak_ptr<engine::DisplayObject>> images;
    std::weak_ptr<TweenGroup> tweenGroup;
    std::array<std::int64_t, 3> times{};
};

void blendStep(const std::shared_ptr<Blend>& blend, std::size_t from) {
    auto group = blend->tweenGroup.lock();
    const std::size_t to = (from + 1) % blend->images.size();
    auto current = blend->images[from].lock(), next = blend->images[to].lock();
    // The chain ends here for good once the group or either image of this step is gone, since no
    // further callback is set.
    if (!group || !current || !next) return;
    // The three times are used in rotation: with five images the step from image 3 takes times[0]
    // again. Zero or negative times are raised to 1 ms.
    const std::int64_t time = std::max<std::int64_t>(1, blend->times[from % 3]);
    group->to(current, {.alpha = 0.0, .timeMs = time});
    // Only the fade-in carries the continuation, so each step starts exactly one next step.
    group->to(next, {.alpha = 1.0, .timeMs = time, .onComplete = [blend, to](engine::DisplayObject&) {
                         blendStep(blend, to);
                     }});
}

}  // namespace

void imageBlendAnimation(const std::vector<std::shared_ptr<engine::DisplayObject>>& images,
                         const std::shared_ptr<TweenGroup>& tweenGroup, std::int64_t time1, std::int64_t time2,
                         std::int64_t time3) {
    if (images.empty() || !tweenGroup) return;
    auto blend = std::make_shared<Blend>();
    for (const auto& image : images) {
        if (!image) return;
        // The list is still empty only for the first image, which makes that one visible and the
        // rest transparent.
        image->setAlpha(blend->images.empty() ? 1 : 0);
        blend->images.push_back(image);
    }
    blend->tweenGroup = tweenGroup;
    blend->times = {time1, time2, time3};
    // A lone image just stays shown, as its next image would be itself.
    if (images.size() > 1) blendStep(blend, 0);
}

}  // namespace kit::Utils

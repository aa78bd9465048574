#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/display/Forward.h"

class TweenGroup;

// The small animations of Utils. bounce and flash are those of Anim; the
// coin flow and the image blend run on the caller's tween group, so its
// cancelAll stops them.
namespace kit::Utils {

void bounce(const std::shared_ptr<engine::DisplayObject>& object, double strength = 1, std::int64_t delayMs = 0);
void flash(const std::shared_ptr<engine::DisplayObject>& object, double alpha = 0.5, std::int64_t timeMs = 300);
// One pulse: the scale grows by `scale` times and returns within timeMs.
void pulsate(const std::shared_ptr<engine::DisplayObject>& object, double scale = 1.1, std::int64_t timeMs = 600);
// Grows from nothing to the object's own scale with a small overshoot.
void plopIn(const std::shared_ptr<engine::DisplayObject>& object, std::int64_t timeMs = 300);

struct Point {
    double x = 0, y = 0;
};
struct CoinFlowOptions {
    // Start points are spread over these offsets from startPos.
    std::pair<double, double> spawnRangeX = {0, 0}, spawnRangeY = {0, 0};
    std::function<void()> callback = {};  // once, when the last coin arrived
    const char* image = nullptr;          // the kit's coin when null
};
// `count` coins in parent leave startPos one after another within durationMs
// and fly to targetPos (both in parent's coordinates); each is removed on
// arrival.
void createCoinFlow(engine::Group* parent, const std::shared_ptr<TweenGroup>& tweenGroup, Point startPos,
                    Point targetPos, std::int64_t durationMs, int count, CoinFlowOptions options = {});

// Cross-fades the images in turn, endlessly: the step from image k to the
// next takes the k-th of the three times (counted round). The first image
// is shown at once, the others hidden.
void imageBlendAnimation(const std::vector<std::shared_ptr<engine::DisplayObject>>& images,
                         const std::shared_ptr<TweenGroup>& tweenGroup, std::int64_t time1, std::int64_t time2,
                         std::int64_t time3);

}  // namespace kit::Utils

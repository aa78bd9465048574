/*
 * Runs an endless twinkle as a chain of two tweens. The grow tween's completion starts the shrink
 * tween, and that one's completion calls sparkCycle again with a new random delay. Each link first
 * checks the spark and the overlay, and the chain ends when either is gone.
 */
#include "src/view/events-v2/gold-rush/spark-cycle.h"

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/display/DisplayObject.h"
#include "src/manager/tweenManager.h"
#include "src/view/factory/base-overlay.h"

namespace channelrace::gold {

void sparkCycle(BaseOverlay& overlay, const std::shared_ptr<engine::DisplayObject>& spark, std::int64_t delayMs,
                engine::easing::Fn grow, engine::easing::Fn shrink) {
    if (overlay.isDestroyed()) return;
    auto& random = engine::runtime().random();
    spark->setRotation(static_cast<double>(random.integer(0, 359)));
    spark->setScale(0.1, 0.1);
    spark->setAlpha(0);
    const auto timeMs = random.integer(300, 500);
    // Held weakly, so that the callbacks alone do not keep a removed spark alive.
    std::weak_ptr<engine::DisplayObject> held = spark;
    BaseOverlay* owner = &overlay;
    overlay.tweenGroup()->to(spark, {
        .alpha = 0.8, .xScale = 1, .yScale = 1, .rotation = spark->rotation() + random.integer(0, 359),
        .timeMs = timeMs, .delayMs = delayMs, .easing = grow,
        .onComplete = [owner, held, timeMs, grow, shrink](engine::DisplayObject& grown) {
            auto s = held.lock();
            if (!s || owner->isDestroyed()) return;
            // Uses the grow tween's timeMs again, so a spark that took 420 ms to grow also takes
            // 420 ms to shrink.
            owner->tweenGroup()->to(s, {
                .alpha = 0, .xScale = 0.1, .yScale = 0.1,
                .rotation = grown.rotation() + engine::runtime().random().integer(0, 359), .timeMs = timeMs,
                .easing = shrink, .onComplete = [owner, held, grow, shrink](engine::DisplayObject&) {
                    if (auto again = held.lock(); again && !owner->isDestroyed()) {
                        sparkCycle(*owner, again, engine::runtime().random().integer(1000, 2000), grow, shrink);
                    }
                }});
        }});
}

}  // namespace channelrace::gold

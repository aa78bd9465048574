/*
 * Keeps a bet button moving while it waits for a tap: repeating timers on the button's tween group
 * queue a slide of the arrow and a pulse of the face, each as a pair of tweens out and back.
 */
#include "src/view/jackpotwheel/components/BetButtonMotion.h"

#include "engine/display/DisplayObject.h"
#include "engine/transition/Easing.h"
#include "src/manager/tweenManager.h"

namespace {

constexpr double kArrowSlide = 10, kPulseScale = 0.95;
constexpr std::int64_t kSlideMs = 1000, kPulseStaggerMs = 400, kPulseRestMs = 2000, kPulseMs = 400,
                       kPulseCycleMs = 2800;

}  // namespace

void startBetButtonIdle(const std::shared_ptr<TweenGroup>& tween, const std::shared_ptr<engine::DisplayObject>& arrow,
                        const std::shared_ptr<engine::DisplayObject>& face, int listNumber) {
    // The timers hold the group weakly: it owns them, so they end with it.
    std::weak_ptr<TweenGroup> weak = tween;
    if (arrow) {
        // The resting place is read once, so each round returns to the same x and the arrow cannot
        // drift; it must be in place before this call.
        const double x = arrow->x();
        tween->timer(
            2 * kSlideMs,
            [weak, arrow, x] {
                auto t = weak.lock();
                if (!t) return;
                t->to(arrow, {.x = x - kArrowSlide, .timeMs = kSlideMs, .easing = engine::easing::outQuad});
                t->to(arrow, {.x = x, .timeMs = kSlideMs, .delayMs = kSlideMs, .easing = engine::easing::inQuad});
            },
            -1, true);
    }
    tween->timer(kPulseStaggerMs * listNumber, [weak, face] {
        auto t = weak.lock();
        if (!t) return;
        // One cycle fills its period exactly: the face rests 2000 ms, shrinks until 2400 and is
        // back to full size at 2800. A longer pulse needs a longer cycle, or it runs into the next
        // one.
        t->timer(
            kPulseCycleMs,
            [weak, face] {
                auto g = weak.lock();
                if (!g) return;
                g->to(face, {.xScale = kPulseScale, .yScale = kPulseScale, .timeMs = kPulseMs, .delayMs = kPulseRestMs,
                             .easing = engine::easing::outQuad});
                g->to(face, {.xScale = 1, .yScale = 1, .timeMs = kPulseMs, .delayMs = kPulseRestMs + kPulseMs,
                             .easing = engine::easing::inQuad});
            },
            -1, true);
    });
}

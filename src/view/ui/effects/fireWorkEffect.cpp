/*
 * Runs a repeating timer that calls burst(), which adds a subgroup of sparks to the view and
 * schedules that subgroup's removal. The timer holds the effect weakly, so whoever called init()
 * must keep the returned pointer for the bursts to go on.
 */
#include "src/view/ui/effects/fireWorkEffect.h"

#include <cmath>
#include <numbers>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Globals.h"

namespace {
constexpr int kSparks = 16;
}

std::shared_ptr<FireWorkEffect> FireWorkEffect::init(const std::shared_ptr<TweenGroup>& parentTween) {
    auto effect = std::make_shared<FireWorkEffect>(parentTween);
    std::weak_ptr<FireWorkEffect> weak = effect;
    effect->tween_->timer(
        700,
        [weak] {
            if (auto self = weak.lock()) self->burst();
        },
        -1, true);
    return effect;
}

void FireWorkEffect::burst() {
    if (!alive()) return;
    ++bursts_;
    auto burst = kit::_newGrp(view_);
    // Offsets are measured from the view's origin: with a screen centre x of 400 a burst lands
    // between -320 and 320.
    const auto halfW = static_cast<std::int64_t>(kit::_screenCenterX() * 0.8);
    const auto halfH = static_cast<std::int64_t>(kit::_screenCenterY() * 0.6);
    burst->setPosition(static_cast<double>(kit::_random(-halfW, halfW)),
                       static_cast<double>(kit::_random(-halfH, halfH)));
    // Drawn once per burst so its sparks share a colour, from (1, 0.5, 1) at 0 towards (1, 1, 0)
    // near 1.
    const double hue = kit::_random();
    for (int i = 0; i < kSparks; ++i) {
        const double angle = 2 * std::numbers::pi * i / kSparks;
        auto spark = engine::Circle::create(burst.get(), 0, 0, 2.5);
        spark->setFillColor(1, 0.5 + hue / 2, 1 - hue);
        tween_->to(spark, {.x = std::cos(angle) * 70, .y = std::sin(angle) * 70, .alpha = 0, .timeMs = 900,
                           .easing = engine::easing::outQuad});
    }
    // The burst goes once its sparks have faded.
    tween_->timer(950, [weakBurst = std::weak_ptr(burst)] {
        if (auto b = weakBurst.lock()) b->removeSelf();
    });
}

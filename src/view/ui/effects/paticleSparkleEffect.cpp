/*
 * Runs a repeating timer that calls emit(), which adds one sparkle to the view and tweens it away.
 * The timer holds the effect weakly, so the caller of init() has to keep the returned pointer.
 */
#include "src/view/ui/effects/paticleSparkleEffect.h"

#include "engine/display/Group.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Globals.h"

std::shared_ptr<PaticleSparkleEffect> PaticleSparkleEffect::init(const std::shared_ptr<TweenGroup>& parentTween) {
    auto effect = std::make_shared<PaticleSparkleEffect>(parentTween);
    std::weak_ptr<PaticleSparkleEffect> weak = effect;
    effect->tween_->timer(
        120,
        [weak] {
            if (auto self = weak.lock()) self->emit();
        },
        -1);
    return effect;
}

void PaticleSparkleEffect::emit() {
    if (!alive()) return;
    auto sparkle = kit::_newImg(view_, "common-v2/misc/sparkle");
    sparkle->setScale(0.2, 0.2);
    // Each sparkle lives 800 ms and a new one comes every 120, so about seven are visible at once;
    // removal on completion keeps the view from filling up.
    tween_->to(sparkle, {.x = static_cast<double>(kit::_random(-30, 30)),
                         .y = static_cast<double>(kit::_random(-50, -20)),
                         .alpha = 0,
                         .rotation = 180,
                         .timeMs = 800,
                         .easing = engine::easing::outQuad,
                         .onComplete = [](engine::DisplayObject& done) { done.removeSelf(); }});
}

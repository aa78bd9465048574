/*
 * Builds the whole effect in init(): two copies of one image get endless tweens in the effect's
 * own tween group, so ending that group stops them and no further calls are needed.
 */
#include "src/view/ui/effects/circleFlowEffect.h"

#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Globals.h"

std::shared_ptr<CircleFlowEffect> CircleFlowEffect::init(const Options& options,
                                                         const std::shared_ptr<TweenGroup>& parentTween) {
    auto effect = std::make_shared<CircleFlowEffect>(parentTween);
    auto outer = kit::_newImg(effect->view_, options.assetPath);
    outer->setAlpha(0.6);
    auto inner = kit::_newImg(effect->view_, options.assetPath);
    inner->setScale(0.75, 0.75);
    inner->setRotation(30);
    // Endless relative turns keep going from wherever the last one ended.
    effect->tween_->to(outer, {.rotation = 360, .relative = true, .timeMs = kTurnMs, .iterations = 0});
    // Three quarters of the outer turn's time, 9000 ms against 12000.
    effect->tween_->to(inner, {.rotation = -360, .relative = true, .timeMs = kTurnMs * 3 / 4, .iterations = 0});
    // Changes relative to the values set above: the scale swings from 0.75 to 0.85 and back.
    effect->tween_->to(inner, {.alpha = -0.5, .xScale = 0.1, .yScale = 0.1, .relative = true, .timeMs = kBreathMs,
                               .easing = engine::easing::continuousLoop, .iterations = 0});
    return effect;
}

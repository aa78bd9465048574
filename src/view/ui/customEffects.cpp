/*
 * Keeps a fixed set of sparkles twinkling at random spots between the layout's edges. startAll
 * builds a fresh view and gives each sparkle a first timer; twinkle then sets its own next timer,
 * so the effect runs on until the tween group is cancelled.
 */
#include "src/view/ui/customEffects.h"

#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "src/manager/layoutManager.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Globals.h"

using namespace kit;

engine::Global<CustomEffectsClass> CustomEffects;

namespace {
constexpr const char* kSparkle = "common-v2/fx/sparkle_white";
}  // namespace

CustomEffectsClass::CustomEffectsClass() : tween_(TWEEN->createTweenGroup()) {}

CustomEffectsClass::~CustomEffectsClass() {
    // The pending timers hold a plain pointer to this object, so they must end before it does.
    tween_->cancelAll();
    if (view_) view_->removeSelf();
}

void CustomEffectsClass::startAll() {
    // Without this, the timers of an earlier start would keep renewing themselves for sparkles
    // already removed.
    tween_->cancelAll();
    if (view_) view_->removeSelf();
    view_ = _newGrp(engine::stage().backgroundLayer());
    view_->setName(kModule);
    view_->setHitTestable(false);
    const double left = layoutManager->getLeft(), top = layoutManager->getTop();
    for (int i = 0; i < kSparkles; ++i) {
        auto sparkle = _newImg(view_, kSparkle);
        engine::setBlendMode(*sparkle, engine::BlendMode::Add);
        sparkle->setPosition(left + _random() * layoutManager->getWidth(),
                             top + _random() * (layoutManager->getBottom() - top));
        sparkle->setAlpha(0);
        tween_->timer(_random(0, 3000), [this, sparkle] { twinkle(sparkle); });
    }
}

void CustomEffectsClass::twinkle(const std::shared_ptr<engine::DisplayObject>& sparkle) {
    const double scale = 0.4 + _random() * 0.6;
    sparkle->setScale(scale, scale);
    tween_->to(sparkle, {.alpha = 0.8, .timeMs = 1600, .easing = engine::easing::continuousLoop});
    // The next twinkle comes after 2000 ms at the earliest, when the 1600 ms one is over.
    tween_->timer(_random(2000, 5000), [this, sparkle] { twinkle(sparkle); });
}

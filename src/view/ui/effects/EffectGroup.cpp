/*
 * Ties a display group to a tween group so that however an effect ends, by destroy(), by
 * destruction or by removal of its view, its tweens and timers are cancelled.
 */
#include "src/view/ui/effects/EffectGroup.h"

#include "engine/display/Group.h"
#include "src/manager/tweenManager.h"

EffectGroup::EffectGroup(const std::shared_ptr<TweenGroup>& parentTween)
    : view_(engine::Group::create()), tween_(parentTween ? parentTween->createSubTweenGroup() : TweenGroup::create()) {
    // The owner removing the view (or a group holding it) ends the effect.
    view_->addFinalizeListener([tween = std::weak_ptr(tween_)] {
        if (auto t = tween.lock()) t->cancelAll();
    });
}

EffectGroup::~EffectGroup() {
    if (tween_) tween_->cancelAll();
}

void EffectGroup::toBack() {
    if (alive()) view_->toBack();
}

void EffectGroup::destroy() {
    if (destroyed_) return;
    // Set before the teardown, so alive() is already false for whatever runs during it.
    destroyed_ = true;
    tween_->cancelAll();
    view_->removeSelf();
}

bool EffectGroup::alive() const { return !destroyed_ && !view_->isRemoved(); }

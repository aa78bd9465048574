/*
 * Ties a display group's animations to its lifetime: create() gives it a tween group and a
 * finalize listener, and that listener triggers the one-time cleanUp().
 */
#include "src/view/baseClasses/BaseDisplayClass.h"

#include "src/manager/tweenManager.h"

std::shared_ptr<BaseDisplayClass> BaseDisplayClass::create(const std::shared_ptr<TweenGroup>& parentTweenGroup) {
    auto group = std::make_shared<BaseDisplayClass>(Key{});
    group->tween = TWEEN->createSubTweenGroup(parentTweenGroup);
    // A strong capture would let the group own itself through its listener.
    std::weak_ptr<BaseDisplayClass> weak = group;
    group->addFinalizeListener([weak] {
        if (auto self = weak.lock()) self->cleanUp();
    });
    return group;
}

BaseDisplayClass::BaseDisplayClass(Key key) : engine::Group(key) {}

BaseDisplayClass::~BaseDisplayClass() = default;

void BaseDisplayClass::cleanUp() {
    if (cleanedUp_) return;
    cleanedUp_ = true;
    // Moving the pointer out first leaves tween null while cancelAll() runs.
    if (auto t = std::move(tween)) t->cancelAll();
    // Moved out: the hook may replace itself or drop the last reference.
    if (auto hook = std::move(onDestroy)) hook();
}

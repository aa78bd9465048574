/*
 * Gives sub views their shared life cycle: init prepares the groups and tweens before build uses
 * them, and destroy ends them once.
 */
#include "src/view/events-v2/rivozadiravi2/scenario/PAC-MAN/components/views/ViewBaseClass.h"

#include <utility>

#include "engine/display/Group.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Globals.h"

namespace pacman {

void BaseView::init(const std::shared_ptr<TweenGroup>& parentTweens, SubViewParams params) {
    if (view_) return;
    tweenGroup_ = TWEEN->createSubTweenGroup(parentTweens);
    params_ = std::move(params);
    view_ = kit::_newGrp();
    content_ = kit::_newGrp(view_);
    build();
}

void BaseView::destroy(const std::function<void()>& onComplete) {
    if (!destroyed_) {
        destroyed_ = true;
        if (tweenGroup_) tweenGroup_->cancelAll();
        if (view_) view_->removeSelf();
    }
    // Runs on a repeated destroy too, so a caller waiting to show the next view is not left
    // hanging.
    if (onComplete) onComplete();
}

std::function<void()> BaseView::whileAlive(std::function<void(BaseView&)> fn) {
    // The weak pointer keeps a pending timer from prolonging the view's life.
    return [self = weak_from_this(), fn = std::move(fn)] {
        auto view = self.lock();
        if (view && !view->destroyed_) fn(*view);
    };
}

}  // namespace pacman

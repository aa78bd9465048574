/*
 * Gives the panel's views a common life cycle: init() makes the groups and the tween sub-group
 * that the other methods rely on, and destroy() takes everything down again. The destructor calls
 * destroy() if nobody has.
 */
#include "src/view/events-v2/rivozadiravi2/scenario/SPIN-CUP/components/views/ViewBaseClass.h"

#include <string>

#include "engine/display/Group.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SPIN-CUP/components/views/ShopButtonClass.h"
#include "utils/kit/Globals.h"

SpinCupBaseView::~SpinCupBaseView() {
    if (view_) destroy({});
}

void SpinCupBaseView::init(const std::shared_ptr<TweenGroup>& parentTweens, const SpinCupViewParams& params) {
    if (view_) return;
    tweenGroup_ = parentTweens->createSubTweenGroup();
    params_ = params;
    view_ = kit::_newGrp();
    content_ = kit::_newGrp(view_);
}

void SpinCupBaseView::addShopButton(engine::Group& parent, const std::string& label, double y) {
    shopButton_ = std::make_unique<SpinCupShopButton>(tweenGroup_, label);
    shopButton_->view()->setY(y);
    parent.insert(shopButton_->view());
}

void SpinCupBaseView::destroy(const std::function<void()>& onComplete) {
    // The trophy line goes first, so its listener is gone before the view is. A repeated destroy()
    // finds nothing left but still calls onComplete.
    if (shopButton_) {
        shopButton_->destroy();
        shopButton_.reset();
    }
    if (tweenGroup_) tweenGroup_->cancelAll();
    if (view_) {
        view_->removeSelf();
        view_.reset();
        content_.reset();
    }
    if (onComplete) onComplete();
}

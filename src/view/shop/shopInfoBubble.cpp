/*
 * Builds a small picture-and-text bubble that starts invisible and runs its timer and transitions
 * in one tween group. Showing and hiding each cancel the other's running transition first, so they
 * may follow each other at any moment, and after destroy() both return at once.
 */
#include "src/view/shop/shopInfoBubble.h"

#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TableKit.h"

ShopInfoBubble::ShopInfoBubble(engine::Group* parent, const kit::TextOption& textOptions) {
    view_ = kit::_newGrp();
    view_->setName("shop.infoBubble");
    if (parent) parent->insert(view_);
    // Its own tap comes first: the swallowing listeners end the dispatch.
    view_->addTapListener([this](const engine::TapEvent&) {
        hide();
        return true;
    });
    kit::Utils::stopPropagation(*view_);
    view_->setVisible(false);
    auto frame = kit::_newImg(view_, "shop/bubble_small");
    frame->setRotation(180);
    kit::Utils::createTextOption(view_.get(), textOptions);
    tween_ = TweenGroup::create();
}

ShopInfoBubble::~ShopInfoBubble() { destroy(); }

void ShopInfoBubble::show() {
    if (!view_) return;
    // A repeated show() starts the time afresh. It counts from the call, so 3000 ms less 500 ms of
    // growing leaves 2500 ms at full size.
    tween_->stopTimer(hideTimer_);
    hideTimer_ = tween_->timer(kShowMs, [this] { hide(); });
    showing_ = true;
    view_->setVisible(true);
    view_->setScale(0.02, 0.02);
    view_->setAlpha(0);
    tween_->cancel(view_);
    tween_->to(view_, {.alpha = 1, .xScale = 1, .yScale = 1, .timeMs = kGrowMs, .easing = engine::easing::inOutBack});
    soundManager->playDelayedSound("pop2", kSoundDelayMs);
}

void ShopInfoBubble::hide() {
    if (!view_) return;
    // Turns false at once, although the bubble still shrinks for 500 ms.
    showing_ = false;
    tween_->stopTimer(hideTimer_);
    hideTimer_ = {};
    tween_->cancel(view_);
    tween_->to(view_, {.alpha = 0, .xScale = 0.01, .yScale = 0.01, .timeMs = kGrowMs, .easing = engine::easing::inBack});
}

void ShopInfoBubble::destroy() {
    if (!view_) return;
    // The timer's callback holds a raw this, so it must end before the bubble does.
    tween_->cancelAll();
    view_->removeSelf();
    view_.reset();
    showing_ = false;
}

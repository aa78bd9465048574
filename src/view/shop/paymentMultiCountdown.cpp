/*
 * Draws the shop's multiplier badge and keeps its two texts current from a repeating timer. The
 * constructor builds the images and texts and starts the timer on its own sub-group of the
 * caller's tweens, and each tick reads multiplier, expiry and server time afresh from the data
 * manager. The destructor stops the timer and removes the view.
 */
#include "src/view/shop/paymentMultiCountdown.h"

#include <cmath>

#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "engine/json/JsonRead.h"
#include "src/manager/dataManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"

PaymentMultiCountdown::PaymentMultiCountdown(const std::shared_ptr<TweenGroup>& tweenGroup) {
    view_ = kit::_newGrp();
    view_->setName("shop.paymentMulti");
    kit::_newImg(view_, "shop/badge_paymentmulti");
    icon_ = kit::_newImg(view_, "shop/paymentmulti_icon");
    icon_->setX(-30);
    kit::TextOption bonus;
    bonus.text = "";
    bonus.size = 14;
    bonus.font = FNT->bold();
    bonus.x = 10;
    bonus.y = -6;
    bonus_ = kit::Utils::createTextOption(view_.get(), bonus);
    bonus_->field()->setFill(FNT->shopChipAmount());
    kit::TextOption time;
    time.text = "00:00";
    time.size = 10;
    time.color = "FFFFFF";
    time.x = 10;
    time.y = 9;
    time_ = kit::Utils::createTextOption(view_.get(), time);
    tween_ = tweenGroup->createSubTweenGroup();
    std::weak_ptr<engine::Group> alive = view_;
    tween_->timer(
        kTickMs,
        [this, alive] {
            if (auto view = alive.lock(); view && !view->isRemoved()) tick();
        },
        0, true);
}

PaymentMultiCountdown::~PaymentMultiCountdown() {
    // The timer's callback holds a raw this, so it has to be cancelled before the object goes.
    if (tween_) tween_->cancelAll();
    if (view_) view_->removeSelf();
}

std::string PaymentMultiCountdown::bonusOf(double multiplier) {
    // Rounding absorbs floating-point error: 1.15 gives just under 15 after the multiplication and
    // shows as "+15%".
    return "+" + std::to_string(engine::json::wholeNumber(std::round((multiplier - 1) * 100), 0, engine::json::range::kAmount, "shop:payment multiplier")) + "%";
}

void PaymentMultiCountdown::tick() {
    const double multi = dataManager->getPaymentMulti();
    // A multiplier of 1 means no bonus: both texts keep their last values and the icon stays
    // still.
    if (multi == 1) return;
    kit::Anim::rotaShake(icon_);
    kit::Anim::hover(icon_);
    bonus_->setText(bonusOf(multi));
    const auto left = static_cast<std::int64_t>(dataManager->getPaymentMultiExpire()) - dataManager->getServerTime();
    time_->setText(kit::Utils::timeToClockAndDay(left));
}

std::string PaymentMultiCountdown::multiplierBonusText() const { return bonus_->text(); }
std::string PaymentMultiCountdown::multiplierTimeText() const { return time_->text(); }

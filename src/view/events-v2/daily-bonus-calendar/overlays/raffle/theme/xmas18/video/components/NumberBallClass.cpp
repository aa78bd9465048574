/*
 * Shows one drawn number on a ball and animates its arrival. State changes go through setNumber(),
 * which ignores an unchanged number, cancels a drop still running and then either puts the ball
 * away or starts a new drop. The outer group carries the visibility while the inner one is moved
 * by the tween, so the drop leaves the position of view() alone.
 */
#include "src/view/events-v2/daily-bonus-calendar/overlays/raffle/theme/xmas18/video/components/NumberBallClass.h"

#include <string>

#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/fontManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace dbc::classic {

NumberBall::NumberBall(const std::shared_ptr<TweenGroup>& tweenGroup)
    : tweenGroup_(tweenGroup), view_(kit::_newGrp()), ballGrp_(kit::_newGrp(view_)) {
    kit::_newImg(ballGrp_, themeImage("lotterie/lottery_bet/bet_ball"));
    kit::TextOption text{.size = 12, .font = FontManager().bold(), .color = "000000"};
    title_ = kit::Utils::createTextOption(ballGrp_.get(), text);
    view_->setVisible(false);
}

NumberBall::~NumberBall() { view_->removeSelf(); }

void NumberBall::setNumber(std::optional<int> number, bool initial) {
    if (number == number_) return;
    number_ = number;
    // A change during a drop, say from 7 to 12, would otherwise leave the old tween moving the
    // same group as the new one.
    tweenGroup_->cancel(ballGrp_);
    if (!number) {
        view_->setAlpha(0);
        ballGrp_->setAlpha(0);
        ballGrp_->setY(-kDrop);
        title_->setText("");
        view_->setVisible(false);
        return;
    }
    if (!initial) {
        if (auto* calendar = runningCalendar()) calendar->playSound("multi_bling");
    }
    view_->setVisible(true);
    view_->setAlpha(1);
    ballGrp_->setAlpha(0);
    ballGrp_->setY(-kDrop);
    title_->setText(std::to_string(*number));
    // The tween group is shared and can outlive the ball, so the callback holds the group weakly
    // and starts no hover or shake once it is gone.
    std::weak_ptr<engine::Group> ball = ballGrp_;
    tweenGroup_->to(ballGrp_, {.y = 0,
                               .alpha = 1,
                               .easing = engine::easing::outBack,
                               .onComplete = [ball](engine::DisplayObject&) {
                                   auto shown = ball.lock();
                                   if (!shown) return;
                                   kit::Anim::hover(shown);
                                   kit::Anim::rotaShake(shown);
                               }});
}

}  // namespace dbc::classic

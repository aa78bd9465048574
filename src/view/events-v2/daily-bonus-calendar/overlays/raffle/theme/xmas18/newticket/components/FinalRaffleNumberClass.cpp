/*
 * Shows one picked number on a ball that its owner fills, changes or empties through setNumber().
 * The view is inserted and placed by the owner, but removes itself when this object goes.
 */
#include "src/view/events-v2/daily-bonus-calendar/overlays/raffle/theme/xmas18/newticket/components/FinalRaffleNumberClass.h"

#include <string>

#include "engine/display/Group.h"
#include "src/manager/fontManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace dbc::classic {

FinalRaffleNumber::FinalRaffleNumber() : view_(kit::_newGrp()) {
    kit::_newImg(view_, themeImage("lotterie/lottery_bet/bet_ball"));
    kit::TextOption text{.size = 12, .font = FontManager().bold(), .color = "000000"};
    title_ = kit::Utils::createTextOption(view_.get(), text);
    // Hidden from the start, as number_ is still empty.
    view_->setVisible(false);
}

FinalRaffleNumber::~FinalRaffleNumber() { view_->removeSelf(); }

void FinalRaffleNumber::setNumber(std::optional<int> number) {
    number_ = number;
    view_->setVisible(number.has_value());
    // The old text stays on the hidden ball and is replaced when the next number arrives.
    if (!number) return;
    title_->setText(std::to_string(*number));
    kit::Anim::bounce(view_);
}

}  // namespace dbc::classic

/*
 * Shows the lap as a number image in a slot over the lap art, swapping it shortly after show is
 * called. An accepted call drops the swap still pending, so the newest lap wins. With one lap the
 * view is still built, but transparent, and show returns at once.
 */
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/raceround.h"

#include <string>

#include "engine/display/Group.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace {
constexpr double kHoverScale = 2;
constexpr double kTitleY = -16;
constexpr double kTitleSize = 8;
}  // namespace

DerbyRaceRound::DerbyRaceRound(const DerbySetup& setup)
    : setup_(setup), view_(kit::_newGrp()), tweens_(TweenGroup::create()) {
    view_->setName("derby.round");
    kit::Utils::createTextOption(view_.get(), {.text = kit::S_("rivozadiravi2_derby2019.list_round"),
                                               .size = kTitleSize,
                                               .font = UiBlockers::getBoldFont(),
                                               .y = kTitleY});
    kit::_newImg(view_, slotrace::asset(setup_, "game_ui/vyk_lap_bg"));
    numberSlot_ = kit::_newGrp(view_);
    if (setup_.rounds == 1) view_->setAlpha(0);
}

DerbyRaceRound::~DerbyRaceRound() { tweens_->cancelAll(); }

void DerbyRaceRound::show(int round) {
    if (setup_.rounds == 1 || round == shown_) return;
    // Counted as shown at once: a repeat within the pause changes nothing.
    shown_ = round;
    // Lap 2 followed by lap 3 within 100 ms drops the swap to 2, so the number goes straight to 3.
    tweens_->cancelAllTimer();
    tweens_->timerId("switch", kChangeMs, [this, round] {
        if (number_) number_->removeSelf();
        number_ = kit::_newImg(numberSlot_, slotrace::asset(setup_, "game_ui/vyk_lap_" + std::to_string(round)));
        kit::Anim::flash(number_);
        kit::Anim::hover(number_, kHoverScale);
    });
}

void DerbyRaceRound::hide() {
    tweens_->cancelAll();
    if (number_) number_->removeSelf();
    number_.reset();
    // Forgetting the lap lets the next show bring the same number back; otherwise it would count
    // as a repeat and the slot would stay empty.
    shown_ = 0;
}

void DerbyRaceRound::destroy() {
    tweens_->cancelAll();
    view_->removeSelf();
}

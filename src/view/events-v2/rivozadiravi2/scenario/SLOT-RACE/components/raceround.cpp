/*
 * Shows the lap as a number image that is replaced at each change, not kept ready for every lap.
 * show() notes the lap at once and leaves the swap to a timer; a newer show(), hide() or destroy()
 * cancels that timer first, so an outdated lap cannot appear later.
 */
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/raceround.h"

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

SlotRaceRound::SlotRaceRound(const SlotRaceSetup& setup)
    : setup_(setup), view_(kit::_newGrp()), tweens_(TweenGroup::create()) {
    view_->setName("slotrace.round");
    kit::Utils::createTextOption(view_.get(), {.text = kit::S_("rivozadiravi2_slotrace.list_round"),
                                               .size = kTitleSize,
                                               .font = UiBlockers::getBoldFont(),
                                               .y = kTitleY});
    frame_ = kit::_newImg(view_, slotrace::asset(setup_, "game_ui/src_lap_bg"));
    // A group made after the frame holds the number, so each replacement keeps the same depth.
    numberSlot_ = kit::_newGrp(view_);
    putNumber(1);
    // Matches the number just placed, so show(1) at the start does not animate it.
    shown_ = 1;
}

SlotRaceRound::~SlotRaceRound() { tweens_->cancelAll(); }

void SlotRaceRound::putNumber(int lap) {
    if (number_) number_->removeSelf();
    number_ = kit::_newImg(numberSlot_, slotrace::asset(setup_, "game_ui/src_lap_" + std::to_string(lap)));
    // A number taller than its frame would stand over the frame and the title:
    // it shrinks to the frame's height (a number that fits keeps its size).
    if (number_ && frame_ && number_->height() > frame_->height() && number_->height() > 0) {
        // One factor for both axes keeps the proportions: a number 50 high in a frame 40 high is
        // scaled by 0.8.
        const double scale = frame_->height() / number_->height();
        number_->setScale(scale, scale);
    }
}

void SlotRaceRound::show(int lap) {
    if (lap == shown_) return;
    // Remembered at once: a repeat within the pause changes nothing.
    shown_ = lap;
    tweens_->cancelAll();
    tweens_->timer(kChangeMs, [this, lap] {
        putNumber(lap);
        kit::Anim::flash(number_);
        kit::Anim::hover(number_, kHoverScale);
    });
}

void SlotRaceRound::hide() {
    tweens_->cancelAll();
    if (number_) number_->removeSelf();
    number_.reset();
    // No lap has number 0, so the next show() works even for the lap shown before.
    shown_ = 0;
}

void SlotRaceRound::destroy() {
    tweens_->cancelAll();
    view_->removeSelf();
}

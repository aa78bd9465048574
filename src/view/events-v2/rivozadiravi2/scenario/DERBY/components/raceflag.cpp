/*
 * Builds the finish scene once, transparent, and plays it on demand for a given place. The flags
 * and the text live as long as the view, while the place picture is made anew by each show and
 * dropped by reset. All entrance tweens run on the flag's own group, so show, reset and destroy
 * can each stop them in one go.
 */
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/raceflag.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/rivozadiravi2/scenario/components/finish-flags.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"

namespace {
constexpr double kTextBounce = 2;
}  // namespace

DerbyRaceFlag::DerbyRaceFlag(const DerbySetup& setup)
    : setup_(setup), view_(kit::_newGrp()), tweens_(TweenGroup::create()) {
    view_->setName("derby.flag");
    left_ = kit::_newImg(view_, slotrace::asset(setup_, "pistol/vyk_finish_flag"));
    right_ = kit::_newImg(view_, slotrace::asset(setup_, "pistol/vyk_finish_flag"));
    text_ = kit::_newImg(view_, slotrace::asset(setup_, "pistol/vyk_finishtext_en"));
    for (const auto& part : {left_, right_, text_}) part->setAlpha(0);
}

DerbyRaceFlag::~DerbyRaceFlag() { tweens_->cancelAll(); }

void DerbyRaceFlag::show(const nlohmann::json& place) {
    // The sign is dropped and the fraction cut: -3.7 picks picture 3, 5000 picks 1000, and null,
    // text or a number that is not finite picks 8.
    const double number = place.is_number() ? place.get<double>() : kNoNumberPlace;
    // Bounded first: a place beyond every picture converts to a number all the same.
    const int shown = std::isfinite(number) ? static_cast<int>(std::min(std::abs(number), 1000.0)) : kNoNumberPlace;
    if (place_) place_->removeSelf();
    place_ = kit::_newImg(view_, slotrace::asset(setup_, "game_ui/vyk_rank" + std::to_string(shown)));
    view_->setVisible(true);
    // Must come before enterFinish, which puts the new tweens on this same group; afterwards it
    // would stop the entrance just started.
    tweens_->cancelAll();
    slotrace::enterFinish(*tweens_,
                          {.x = kFlagX,
                           .entry = kFlagEntry,
                           .timeMs = kEntranceMs,
                           .flagDelayMs = kFlagDelayMs,
                           .placeDelayMs = kPlaceDelayMs},
                          left_, right_, place_);
    text_->setAlpha(1);
    kit::Anim::bounce(text_, kTextBounce);
    kit::Anim::flash(text_);
    for (const char* sound : {"flagge", "win_crowed", "gallop_4"}) slotrace::playSound(setup_, sound);
}

// Hides the view as a whole and leaves the flags and the text in it, so a later show only has to
// make it visible again and add a place.
void DerbyRaceFlag::reset() {
    tweens_->cancelAll();
    view_->setVisible(false);
    if (place_) place_->removeSelf();
    place_.reset();
}

void DerbyRaceFlag::destroy() {
    tweens_->cancelAll();
    view_->removeSelf();
}

#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/raceflag.h"

#include <cmath>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"

namespace {
constexpr double kPlaceStartScale = 0.01;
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
    const double number = place.is_number() ? place.get<double>() : kNoNumberPlace;
    const int shown = std::isfinite(number) ? static_cast<int>(std::abs(number)) : kNoNumberPlace;
    if (place_) place_->removeSelf();
    place_ = kit::_newImg(view_, slotrace::asset(setup_, "game_ui/vyk_rank" + std::to_string(shown)));
    view_->setVisible(true);
    tweens_->cancelAll();
    const auto ease = engine::easing::outBack;
    for (const auto& [flag, side] : {std::pair{left_, -1.0}, std::pair{right_, 1.0}}) {
        flag->setScale(side > 0 ? -1 : 1, 1);  // the right one mirrored
        flag->setX(side * (kFlagX + kFlagEntry));
        flag->setAlpha(0);
        tweens_->to(flag, {.x = side * kFlagX, .alpha = 1, .timeMs = kEntranceMs, .delayMs = kFlagDelayMs, .easing = ease});
    }
    place_->setScale(kPlaceStartScale, kPlaceStartScale);
    place_->setAlpha(0);
    tweens_->to(place_, {.alpha = 1, .xScale = 1, .yScale = 1, .timeMs = kEntranceMs, .delayMs = kPlaceDelayMs, .easing = ease});
    text_->setAlpha(1);
    kit::Anim::bounce(text_, kTextBounce);
    kit::Anim::flash(text_);
    for (const char* sound : {"flagge", "win_crowed", "gallop_4"}) slotrace::playSound(setup_, sound);
}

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

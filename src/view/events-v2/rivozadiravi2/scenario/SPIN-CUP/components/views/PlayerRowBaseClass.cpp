/*
 * Sets up and tears down the part of a leaderboard row that its subclasses share: a view with a
 * content group inside, and a tween sub-group of its own.
 */
#include "src/view/events-v2/rivozadiravi2/scenario/SPIN-CUP/components/views/PlayerRowBaseClass.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/display/Group.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Globals.h"

// NaN, infinity and values below 1 give 0, fractions are dropped (3.7 gives 3), and the cap keeps
// the cast within int.
int placeOf(const CompetitionUser& user) {
    return std::isfinite(user.place) && user.place >= 1 ? static_cast<int>(std::min(user.place, 1e6)) : 0;
}

SpinCupPlayerRow::~SpinCupPlayerRow() { destroy(); }

void SpinCupPlayerRow::init(const std::shared_ptr<TweenGroup>& parentTweens, int place, CompetitionUserRef player) {
    if (view_) return;
    place_ = place;
    player_ = std::move(player);
    tweenGroup_ = parentTweens->createSubTweenGroup();
    view_ = kit::_newGrp();
    content_ = kit::_newGrp(view_);
}

void SpinCupPlayerRow::update() {
    if (player_) place_ = placeOf(*player_);
}

void SpinCupPlayerRow::destroy() {
    if (tweenGroup_) tweenGroup_->cancelAll();
    if (view_) view_->removeSelf();
}

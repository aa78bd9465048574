/*
 * Keeps one racer's line in the standings: its record, its place picture and its slide to a new
 * height. The owning list sets the rank first, then calls moveTo with the height that follows from
 * the sorted ranks. The pending delay and the slide run in tweens_, and their callbacks use the
 * bare this pointer.
 */
#include "src/view/events-v2/rivozadiravi2/scenario/components/race-standings-row.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/rivozadiravi2/scenario/components/number-images.h"
#include "utils/kit/Globals.h"
#include "utils/kit/RemoteSourceImage.h"

RaceStandingsRow::RaceStandingsRow(const SlotRaceSetup& setup, CompetitionUserRef dataVo, std::string_view viewPrefix)
    : setup_(setup), dataVo_(std::move(dataVo)), view_(kit::_newGrp()), tweens_(TweenGroup::create()) {
    userId_ = dataVo_->userId;
    userName_ = dataVo_->avatarData ? dataVo_->avatarData->name : std::string();
    isMe_ = dataVo_->isMe;
    realRank_ = dataVo_->place;
    view_->setName(std::string(viewPrefix) + userId_);
}

// Pending callbacks hold this, so they have to be cancelled before the row goes.
RaceStandingsRow::~RaceStandingsRow() { tweens_->cancelAll(); }

void RaceStandingsRow::addPlaces(int count, std::string_view imagePrefix, double scale, double x) {
    places_ = slotrace::addNumbers(view_, setup_, imagePrefix, count);
    for (const auto& image : places_) {
        image->setScale(scale, scale);
        image->setX(x);
    }
    // The pictures must exist by now; listRank_ is still -1 unless a rank was set before, so the
    // record's place gets through.
    setListRank(dataVo_->place);
}

void RaceStandingsRow::moveTo(double yPos, bool playSound, bool move) {
    const double y = std::round(yPos);
    // The list sorts often; an unchanged target leaves a waiting or running slide alone.
    if (y == targetY_) return;
    targetY_ = y;
    // Of several moves within the delay, the last one alone slides.
    tweens_->stopIdTimer("move");
    if (!move) {
        tweens_->cancel(view_);
        // A cancelled slide stops partway, so scale and height are set outright.
        view_->setScale(1, 1);
        view_->setY(y);
        return;
    }
    tweens_->timerId("move", kMoveDelayMs, [this, y, playSound] {
        if (playSound) {
            slotrace::playSound(setup_,
                                "table_change_rank" + std::to_string(engine::runtime().random().integer(1, 3)));
        }
        slotrace::moveRow(tweens_, view_, y, [this] { refresh(); });
    });
}

void RaceStandingsRow::updateUserData(CompetitionUserRef compUserData) {
    if (!compUserData) return;
    dataVo_ = std::move(compUserData);
    // The shown rank stays as it was until setListRank; id, name and isMe_ keep their first
    // values.
    realRank_ = dataVo_->place;
}

// Only a whole place of the pictures shows one; any other leaves none.
void RaceStandingsRow::setListRank(std::optional<double> value) {
    const double rank = value && std::isfinite(*value) ? *value : -1;
    // A missing or non-finite value becomes -1 and leaves the present picture standing.
    if (rank == -1 || rank == listRank_) return;
    slotrace::showNumber(places_, rank);
    listRank_ = rank;
}

int RaceStandingsRow::shownStandingsPlace() const {
    // At most one of the badge pictures shows: the number is its place in the list.
    const auto it = std::find_if(places_.begin(), places_.end(), std::mem_fn(&engine::DisplayObject::isVisible));
    return it == places_.end() ? 0 : static_cast<int>(it - places_.begin()) + 1;
}

void RaceStandingsRow::destroy() {
    tweens_->cancelAll();
    // The derived row must have set avatar_ before this runs.
    avatar_->destroy();
    view_->removeSelf();
}

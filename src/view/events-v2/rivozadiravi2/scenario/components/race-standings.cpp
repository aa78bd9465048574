/*
 * Runs the sliding list of racers: rows are kept in a map by user id, and sortRows stacks them by
 * rank after each row added, rank update or change of view. Two flags steer it. showing_ decides
 * whether rows slide with sound or jump into place, and final_ decides whether ranks come from the
 * caller or from the records. The derived list supplies makeRow and must set both headers before
 * the first show.
 */
#include "src/view/events-v2/rivozadiravi2/scenario/components/race-standings.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/display/Group.h"
#include "engine/input/TouchEvent.h"
#include "engine/transition/Easing.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/rivozadiravi2/scenario/components/race-standings-row.h"
#include "src/view/events-v2/rivozadiravi2/scenario/components/racer-places.h"
#include "utils/kit/Globals.h"

RaceStandings::RaceStandings(const SlotRaceSetup& setup, const Look& look)
    : setup_(setup), view_(kit::_newGrp()), look_(look), tweens_(TweenGroup::create()) {
    view_->setName(look_.viewName);
    auto background = kit::_newImg(view_, slotrace::asset(setup_, look_.background));
    background->setAnchor(0, 0);
    background->setPosition(-look_.backgroundBeside, -look_.backgroundAbove);
    // The margin counts on both sides: a picture 400 wide with 20 beside gives a list 360 wide,
    // rows centred at 180 and a hidden position of -360.
    width_ = background->width() - 2 * look_.backgroundBeside;
    rowLayer_ = kit::_newGrp(view_);
    rowLayer_->setX(width_ / 2);
    // The shown list swallows every touch; a tap hides it in the race view
    // only. Hidden (faded out beside the track) it takes none, so the track
    // under it still opens it.
    view_->setHitTestable(false);
    view_->addTouchListener([](const engine::TouchEvent&) { return true; });
    view_->addTapListener([this](const engine::TapEvent&) {
        if (!final_) hide();
        return true;
    });
    hiddenX_ = -width_;
    view_->setX(hiddenX_);
    view_->setAlpha(0);
}

RaceStandings::~RaceStandings() { destroy(); }

void RaceStandings::show() {
    if (showing_) return;
    showing_ = true;
    // The header is picked at slide-in, so switchFinal has to come before show for the final
    // header to appear.
    raceHeader_->setVisible(!final_);
    finalHeader_->setVisible(final_);
    slotrace::playSound(setup_, "table_slide_in");
    if (final_) slotrace::playSound(setup_, look_.finalSound);
    view_->setHitTestable(true);
    // A slide out may still be running and would pull the same x and alpha the other way.
    tweens_->cancel(view_);
    // Scripted runs wait for the list at rest before they look at it.
    tweens_->to(view_, {.x = 0, .alpha = 1, .timeMs = kSlideMs, .easing = engine::easing::outBack,
                        .onComplete = [name = look_.viewName, final = final_](engine::DisplayObject&) {
                            engine::trace::emit("standings", {{"list", name}, {"event", "shown"}, {"final", final}});
                        }});
}

void RaceStandings::hide() {
    if (!showing_) return;
    showing_ = false;
    slotrace::playSound(setup_, "table_slide_out");
    view_->setHitTestable(false);
    tweens_->cancel(view_);
    tweens_->to(view_, {.x = hiddenX_, .alpha = 0, .timeMs = kSlideMs, .easing = engine::easing::inBack});
}

void RaceStandings::switchFinal(bool isFinal) {
    if (isFinal == final_) return;
    final_ = isFinal;
    if (final_) {
        // Track ranks give way to the places in the records; switching back keeps these until the
        // next updateRank.
        for (const auto& [id, row] : rows_) row->setListRank(row->getDataVo()->place);
    }
    sortRows();
}

void RaceStandings::addRacerInList(const CompetitionUserRef& compUserData) {
    if (!compUserData || rows_.contains(compUserData->userId)) return;
    // The player's own row is left out of the count, so a limit of 8 allows eight others plus the
    // player, whatever order they arrive in.
    const auto others = std::count_if(rows_.begin(), rows_.end(), [](const auto& r) { return !r.second->isMe(); });
    if (!racerHasPlace(compUserData->isMe, static_cast<std::size_t>(others),
                       static_cast<std::size_t>(std::max(look_.maxRows, 1)), look_.tooMany))
        return;
    auto row = makeRow(compUserData);
    rowLayer_->insert(row->getView());
    rows_[compUserData->userId] = std::move(row);
    sortRows();
}

void RaceStandings::updateRacerInList(const CompetitionUserRef& compUserData) {
    if (!compUserData) return;
    // Replaces the record alone; a changed place reaches the row's rank with a later updateRank in
    // the final view or a switch to it.
    if (auto* found = rowOf(compUserData->userId)) found->updateUserData(compUserData);
}

void RaceStandings::updateRank(const std::string& racerId, int rank, int round, int maxRound) {
    auto* found = rowOf(racerId);
    if (!found) {
        engine::log::info(std::string(look_.missingRow) + " \"" + racerId + "\"");
        return;
    }
    // In the final view the rank passed in is ignored, so late track updates can't reorder the
    // final result.
    found->setListRank(final_ ? found->getDataVo()->place : rank);
    found->setListRound(round, maxRound);
    found->refresh();
    sortRows();
}

void RaceStandings::sortRows() {
    std::vector<RaceStandingsRow*> order;
    for (const auto& [id, row] : rows_) order.push_back(row.get());
    // Rows of equal rank (racers still on the start) keep the order of their ids.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto* a, const auto* b) { return a->getListRank() < b->getListRank(); });
    double y = look_.firstRowY;
    for (auto* row : order) {
        // Bringing rows forward in turn leaves lower ones drawn over those above.
        row->getView()->toFront();
        // While the list is hidden, rows take their places at once and silently. A first row at 10
        // with heights of 30 gives 10, 40 and 70.
        row->moveTo(y, showing_, showing_);
        // A row that keeps its place starts no slide, so it would otherwise miss the refresh at a
        // slide's end.
        row->refresh();
        y += row->rowHeight();
    }
}

void RaceStandings::resetItems() {
    for (const auto& [id, row] : rows_) row->destroy();
    rows_.clear();
}

// The pointer stays owned by rows_ and is valid until resetItems.
RaceStandingsRow* RaceStandings::rowOf(const std::string& userId) const {
    const auto found = rows_.find(userId);
    return found == rows_.end() ? nullptr : found->second.get();
}

CompetitionUserRef RaceStandings::getOwnCompUserDataVo() const {
    for (const auto& [id, row] : rows_) {
        if (row->isMe()) return row->getDataVo();
    }
    return nullptr;
}

std::optional<double> RaceStandings::getOwnRealRank() const {
    for (const auto& [id, row] : rows_) {
        // The place from the record, which can differ from the rank the row shows during the race.
        if (row->isMe()) return row->getRealRank();
    }
    return std::nullopt;
}

void RaceStandings::destroy() {
    // Also runs from the destructor after an explicit call; by then resetItems finds no rows left.
    tweens_->cancelAll();
    resetItems();
    view_->removeSelf();
}

#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/racelist.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/input/TouchEvent.h"
#include "engine/transition/Easing.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/racehorse.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/racelistitem.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace {

constexpr double kHeaderY = -12, kTitleBarY = 15;
constexpr double kRankColumnX = 14, kNameColumnX = 60;
constexpr double kTitleSize = 11, kColumnSize = 8;

std::shared_ptr<engine::Group> header(engine::Group& parent, const DerbySetup& setup, const char* slug, double x,
                                      double imageAlpha) {
    auto group = kit::_newGrp(&parent);
    group->setPosition(x, kHeaderY);
    kit::_newImg(group, slotrace::asset(setup, "game_ui/vyk_leaderboard_activeheader"))->setAlpha(imageAlpha);
    kit::Utils::createTextOption(group.get(), {.text = kit::S_(slug), .size = kTitleSize, .font = UiBlockers::getBoldFont()});
    return group;
}

}  // namespace

DerbyRaceList::DerbyRaceList(const DerbySetup& setup)
    : setup_(setup), view_(kit::_newGrp()), tweens_(TweenGroup::create()) {
    view_->setName("derby.list");
    auto background = kit::_newImg(view_, slotrace::asset(setup_, "game_ui/vyk_leaderboard_bg"));
    background->setAnchor(0, 0);
    background->setPosition(0, 0);
    const double width = background->width();
    rowLayer_ = kit::_newGrp(view_);
    rowLayer_->setX(width / 2);
    raceHeader_ = header(*view_, setup_, "rivozadiravi2_derby2019.list_title", width / 2, 0);
    finalHeader_ = header(*view_, setup_, "rivozadiravi2_derby2019.result", width / 2, 1);
    finalHeader_->setVisible(false);
    const auto font = UiBlockers::getBoldFont();
    kit::Utils::createTextOption(view_.get(), {.text = kit::S_("rivozadiravi2_derby2019.list_rank"),
                                               .size = kColumnSize,
                                               .font = font,
                                               .x = kRankColumnX,
                                               .y = kTitleBarY});
    kit::Utils::createTextOption(view_.get(), {.text = kit::S_("rivozadiravi2_derby2019.list_name"),
                                               .size = kColumnSize,
                                               .font = font,
                                               .x = kNameColumnX,
                                               .y = kTitleBarY,
                                               .align = "left",
                                               .anchorX = 0});
    // The list swallows every touch; a tap hides it in the race view only.
    view_->setHitTestable(true);
    view_->addTouchListener([](const engine::TouchEvent&) { return true; });
    view_->addTapListener([this](const engine::TapEvent&) {
        if (!final_) hide();
        return true;
    });
    hiddenX_ = -width;
    view_->setX(hiddenX_);
    view_->setAlpha(0);
}

DerbyRaceList::~DerbyRaceList() { destroy(); }

void DerbyRaceList::show() {
    if (showing_) return;
    showing_ = true;
    raceHeader_->setVisible(!final_);
    finalHeader_->setVisible(final_);
    slotrace::playSound(setup_, "table_slide_in");
    if (final_) slotrace::playSound(setup_, "horse_snort");
    tweens_->cancel(view_);
    tweens_->to(view_, {.x = 0, .alpha = 1, .timeMs = kSlideMs, .easing = engine::easing::outBack});
}

void DerbyRaceList::hide() {
    if (!showing_) return;
    showing_ = false;
    slotrace::playSound(setup_, "table_slide_out");
    tweens_->cancel(view_);
    tweens_->to(view_, {.x = hiddenX_, .alpha = 0, .timeMs = kSlideMs, .easing = engine::easing::inBack});
}

void DerbyRaceList::switchFinal(bool isFinal) {
    if (isFinal == final_) return;
    final_ = isFinal;
    if (final_) {
        for (const auto& [id, row] : rows_) row->setListRank(row->getDataVo()->place);
    }
    sortRows();
}

void DerbyRaceList::addRacerInList(const CompetitionUserRef& compUserData) {
    if (!compUserData || rows_.contains(compUserData->userId)) return;
    auto row = std::make_unique<DerbyRaceListItem>(setup_, compUserData);
    rowLayer_->insert(row->getView());
    rows_[compUserData->userId] = std::move(row);
    sortRows();
}

void DerbyRaceList::updateRacerInList(const CompetitionUserRef& compUserData) {
    if (!compUserData) return;
    if (auto* found = row(compUserData->userId)) found->updateUserData(compUserData);
}

void DerbyRaceList::updateHorseRank(const DerbyHorse& horse) {
    auto* found = row(horse.getHorseId());
    if (!found) {
        engine::log::info("derby race list has no row for the horse \"" + horse.getHorseId() + "\"");
        return;
    }
    found->setListRank(final_ ? found->getDataVo()->place : horse.getRank());
    found->setListRound(horse.getRound(), 1);
    sortRows();
}

void DerbyRaceList::sortRows() {
    std::vector<DerbyRaceListItem*> order;
    for (const auto& [id, row] : rows_) order.push_back(row.get());
    // Rows of equal rank (racers still on the start) keep the order of their ids.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto* a, const auto* b) { return a->getListRank() < b->getListRank(); });
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i]->getView()->toFront();
        order[i]->moveTo(kRowSpacing * static_cast<double>(i) + kFirstRowY, showing_, showing_);
    }
}

void DerbyRaceList::resetItems() {
    for (const auto& [id, row] : rows_) row->destroy();
    rows_.clear();
}

DerbyRaceListItem* DerbyRaceList::row(const std::string& userId) const {
    const auto found = rows_.find(userId);
    return found == rows_.end() ? nullptr : found->second.get();
}

CompetitionUserRef DerbyRaceList::getCompUserDataVoByHorseId(const std::string& horseId) const {
    const auto* found = row(horseId);
    return found ? found->getDataVo() : nullptr;
}

CompetitionUserRef DerbyRaceList::getOwnCompUserDataVo() const {
    for (const auto& [id, row] : rows_) {
        if (row->isMe()) return row->getDataVo();
    }
    return nullptr;
}

std::optional<double> DerbyRaceList::getOwnRealRank() const {
    for (const auto& [id, row] : rows_) {
        if (row->isMe()) return row->getRealRank();
    }
    return std::nullopt;
}

void DerbyRaceList::destroy() {
    tweens_->cancelAll();
    resetItems();
    view_->removeSelf();
}

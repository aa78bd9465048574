#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/racelist.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/input/TouchEvent.h"
#include "engine/transition/Easing.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/racecar.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/racelistitem.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace {

constexpr double kTitleY = -12, kHeaderY = 15;
constexpr double kRankColumnX = 12, kNameColumnX = 40, kFlagColumnInset = 25;
constexpr double kTitleSize = 11, kHeaderSize = 8;

std::shared_ptr<engine::Group> title(engine::Group& parent, const SlotRaceSetup& setup, const char* image,
                                     const char* slug, double x) {
    auto group = kit::_newGrp(&parent);
    group->setPosition(x, kTitleY);
    kit::_newImg(group, slotrace::asset(setup, image));
    kit::Utils::createTextOption(group.get(), {.text = kit::S_(slug), .size = kTitleSize, .font = UiBlockers::getBoldFont()});
    return group;
}

}  // namespace

SlotRaceList::SlotRaceList(const SlotRaceSetup& setup)
    : setup_(setup), view_(kit::_newGrp()), tweens_(TweenGroup::create()) {
    view_->setName("slotrace.list");
    auto background = kit::_newImg(view_, slotrace::asset(setup_, "game_ui/src_leaderboard_bg"));
    background->setAnchor(0, 0);
    background->setPosition(0, 0);
    const double width = background->width();
    rowLayer_ = kit::_newGrp(view_);
    rowLayer_->setX(width / 2);
    raceTitle_ = title(*view_, setup_, "game_ui/src_leaderboard_activ", "rivozadiravi2_slotrace.list_title", width / 2);
    finalTitle_ = title(*view_, setup_, "game_ui/src_leaderboard_finish", "rivozadiravi2_slotrace.result", width / 2);
    finalTitle_->setVisible(false);
    addHeader(width);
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

SlotRaceList::~SlotRaceList() { destroy(); }

void SlotRaceList::addHeader(double width) {
    const auto font = UiBlockers::getBoldFont();
    kit::Utils::createTextOption(view_.get(), {.text = "#", .size = kHeaderSize, .font = font, .x = kRankColumnX, .y = kHeaderY});
    kit::Utils::createTextOption(view_.get(), {.text = kit::S_("rivozadiravi2_slotrace.list_name"),
                                               .size = kHeaderSize,
                                               .font = font,
                                               .x = kNameColumnX,
                                               .y = kHeaderY,
                                               .align = "left",
                                               .anchorX = 0});
    auto flag = kit::_newImg(view_, slotrace::asset(setup_, "game_ui/src_flag"));
    flag->setPosition(width - kFlagColumnInset, kHeaderY);
}

void SlotRaceList::show() {
    if (showing_) return;
    showing_ = true;
    raceTitle_->setVisible(!final_);
    finalTitle_->setVisible(final_);
    slotrace::playSound(setup_, "table_slide_in");
    if (final_) slotrace::playSound(setup_, "pitstop");
    tweens_->cancel(view_);
    tweens_->to(view_, {.x = 0, .alpha = 1, .timeMs = kSlideMs, .easing = engine::easing::outBack});
}

void SlotRaceList::hide() {
    if (!showing_) return;
    showing_ = false;
    slotrace::playSound(setup_, "table_slide_out");
    tweens_->cancel(view_);
    tweens_->to(view_, {.x = hiddenX_, .alpha = 0, .timeMs = kSlideMs, .easing = engine::easing::inBack});
}

void SlotRaceList::switchFinal(bool isFinal) {
    if (isFinal == final_) return;
    final_ = isFinal;
    if (final_) {
        for (const auto& [id, row] : rows_) row->setListRank(row->getDataVo()->place);
    }
    sortRows();
}

void SlotRaceList::addRacerInList(const CompetitionUserRef& compUserData) {
    if (!compUserData || rows_.contains(compUserData->userId)) return;
    auto row = std::make_unique<SlotRaceListItem>(setup_, compUserData);
    rowLayer_->insert(row->getView());
    rows_[compUserData->userId] = std::move(row);
    sortRows();
}

void SlotRaceList::updateRacerInList(const CompetitionUserRef& compUserData) {
    if (!compUserData) return;
    if (auto* found = row(compUserData->userId)) found->updateUserData(compUserData);
}

void SlotRaceList::updateCarRank(const SlotRaceCar& car) {
    auto* found = row(car.getCarId());
    if (!found) {
        engine::log::info("slot race list has no row for the car \"" + car.getCarId() + "\"");
        return;
    }
    found->setListRank(final_ ? found->getDataVo()->place : car.getRank());
    found->setListRound(car.getRound(), kMaxRounds);
    found->updateFlags();
    sortRows();
}

void SlotRaceList::sortRows() {
    std::vector<SlotRaceListItem*> order;
    for (const auto& [id, row] : rows_) order.push_back(row.get());
    // Rows of equal rank (racers still on the start) keep the order of their ids.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto* a, const auto* b) { return a->getListRank() < b->getListRank(); });
    double y = kFirstRowY;
    for (auto* row : order) {
        row->getView()->toFront();
        row->moveTo(y, showing_, showing_);
        row->updateFlags();
        y += row->rowHeight();
    }
}

void SlotRaceList::resetItems() {
    for (const auto& [id, row] : rows_) row->destroy();
    rows_.clear();
}

SlotRaceListItem* SlotRaceList::row(const std::string& userId) const {
    const auto found = rows_.find(userId);
    return found == rows_.end() ? nullptr : found->second.get();
}

CompetitionUserRef SlotRaceList::getCompUserDataVoByCarId(const std::string& carId) const {
    const auto* found = row(carId);
    return found ? found->getDataVo() : nullptr;
}

CompetitionUserRef SlotRaceList::getOwnCompUserDataVo() const {
    for (const auto& [id, row] : rows_) {
        if (row->isMe()) return row->getDataVo();
    }
    return nullptr;
}

std::optional<double> SlotRaceList::getOwnRealRank() const {
    for (const auto& [id, row] : rows_) {
        if (row->isMe()) return row->getRealRank();
    }
    return std::nullopt;
}

void SlotRaceList::destroy() {
    tweens_->cancelAll();
    resetItems();
    view_->removeSelf();
}

/*
 * Fits the shared standings list to the slot race: it gives the base class its pictures, sound,
 * row limit and messages, then adds two titles and the column headings. The base looks rows up by
 * user id and gets new ones from makeRow(). A car's id is that same user id, so updateCarRank()
 * can hand a car's place and lap straight to the base's updateRank().
 */
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/racelist.h"

#include "engine/display/Group.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/racecar.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/racelistitem.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace {

// The 22-high title reaches 2 units over the list's top edge, so nothing of
// the track shows between the two.
constexpr double kTitleY = -9, kHeaderY = 15;
// Over the rows' place, name and flag columns (rows 95 wide in a list 100 wide).
constexpr double kRankColumnX = 8, kNameColumnX = 35, kFlagColumnInset = 13;
constexpr double kTitleSize = 11, kHeaderSize = 8;

// Picture and text share one group, so the caller can move or hide the title as a whole.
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
    : RaceStandings(setup, {.viewName = "slotrace.list",
                            .background = "game_ui/src_leaderboard_bg",
                            .firstRowY = kFirstRowY,
                            .finalSound = "pitstop",
                            .missingRow = "slot race list has no row for the car",
                            .maxRows = SlotRaceListItem::kPlaces,
                            .tooMany = "slot race: more racers than the race list's"}) {
    // Both titles stand on the same spot, half the list's width (50 in a list 100 wide), so only
    // one may be visible at a time; the race title comes first.
    raceHeader_ = title(*view_, setup_, "game_ui/src_leaderboard_activ", "rivozadiravi2_slotrace.list_title", width() / 2);
    finalHeader_ = title(*view_, setup_, "game_ui/src_leaderboard_finish", "rivozadiravi2_slotrace.result", width() / 2);
    finalHeader_->setVisible(false);
    addHeader(width());
}

SlotRaceList::~SlotRaceList() = default;

// The left headings have fixed positions, while the flag is measured from the right edge: 100 - 13
// = 87. The name heading is anchored at its left end, so it starts at 35 however long its
// translation is.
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

// The caller owns the row. slotRaceListRow() relies on the type made here.
std::unique_ptr<RaceStandingsRow> SlotRaceList::makeRow(const CompetitionUserRef& compUserData) const {
    return std::make_unique<SlotRaceListItem>(setup_, compUserData);
}

// Place and lap go on unchanged, including the 99 of a car that has none yet; kMaxRounds supplies
// the total for the lap text.
void SlotRaceList::updateCarRank(const SlotRaceCar& car) {
    updateRank(car.getCarId(), car.getRank(), car.getRound(), kMaxRounds);
}

// The cast is unchecked and holds only as long as makeRow() creates no other row type. An id
// without a row gives null.
SlotRaceListItem* SlotRaceList::slotRaceListRow(const std::string& userId) const {
    return static_cast<SlotRaceListItem*>(rowOf(userId));
}

CompetitionUserRef SlotRaceList::getCompUserDataVoByCarId(const std::string& carId) const {
    const auto* found = rowOf(carId);
    return found ? found->getDataVo() : nullptr;
}

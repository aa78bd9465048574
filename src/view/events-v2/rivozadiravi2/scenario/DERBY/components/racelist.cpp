/*
 * Fits the shared race standings to the derby: it hands the base its layout, sound and messages,
 * adds two headers and two column titles, and supplies the derby's own rows. Rows are found by
 * user id, which is also the horse's id, so a horse can be passed straight on to update its line.
 * The base keeps the rows; the methods here only make them or look them up.
 */
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/racelist.h"

#include "engine/display/Group.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/racehorse.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/racelistitem.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace {

// The header stands above the rows on the background's upper band. The
// background covers the derby panel under the list, rim on rim, so no second
// frame or strip of the track shows round it.
constexpr double kHeaderY = -12, kTitleBarY = 15, kBackgroundAbove = 26.6, kBackgroundBeside = 4.2;
// Each title starts over its column: the rows' place badges and names.
constexpr double kRankColumnX = 14, kNameColumnX = 71;
constexpr double kListTitleSize = 11, kColumnSize = 8;

// The title is a child of the group, not of the picture, so an imageAlpha of 0 hides the band
// behind it and leaves the text readable.
std::shared_ptr<engine::Group> header(engine::Group& parent, const DerbySetup& setup, const char* slug, double x,
                                      double imageAlpha) {
    auto group = kit::_newGrp(&parent);
    group->setPosition(x, kHeaderY);
    kit::_newImg(group, slotrace::asset(setup, "game_ui/vyk_leaderboard_activeheader"))->setAlpha(imageAlpha);
    kit::Utils::createTextOption(group.get(), {.text = kit::S_(slug), .size = kListTitleSize, .font = UiBlockers::getBoldFont()});
    return group;
}

}  // namespace

// The row limit is the setup's maxPlayers, 4 unless changed. The base is built first, then
// derbySetup_ is copied, so the body can already use both view_ and the copy.
DerbyRaceList::DerbyRaceList(const DerbySetup& setup)
    : RaceStandings(setup, {.viewName = "derby.list",
                            .background = "game_ui/vyk_leaderboard_bg",
                            .firstRowY = kFirstRowY,
                            .finalSound = "horse_snort",
                            .missingRow = "derby race list has no row for the horse",
                            .backgroundAbove = kBackgroundAbove,
                            .backgroundBeside = kBackgroundBeside,
                            .maxRows = setup.maxPlayers,
                            .tooMany = "derby: more racers than the race list's"}),
      derbySetup_(setup) {
    // Both headers stand on the same spot in the middle of the list, so only one should be visible
    // at a time; the list starts with the race header, whose picture is transparent.
    raceHeader_ = header(*view_, derbySetup_, "rivozadiravi2_derby2019.list_title", width() / 2, 0);
    finalHeader_ = header(*view_, derbySetup_, "rivozadiravi2_derby2019.result", width() / 2, 1);
    finalHeader_->setVisible(false);
    const auto font = UiBlockers::getBoldFont();
    kit::Utils::createTextOption(view_.get(), {.text = kit::S_("rivozadiravi2_derby2019.list_rank"),
                                               .size = kColumnSize,
                                               .font = font,
                                               .x = kRankColumnX,
                                               .y = kTitleBarY});
    // With anchorX 0 the x is the text's left edge, so the title starts at 71 and grows to the
    // right, however long the translation is.
    kit::Utils::createTextOption(view_.get(), {.text = kit::S_("rivozadiravi2_derby2019.list_name"),
                                               .size = kColumnSize,
                                               .font = font,
                                               .x = kNameColumnX,
                                               .y = kTitleBarY,
                                               .align = "left",
                                               .anchorX = 0});
}

DerbyRaceList::~DerbyRaceList() = default;

// The derby's rows must be of this type, because derbyListRow casts to it without a check.
std::unique_ptr<RaceStandingsRow> DerbyRaceList::makeRow(const CompetitionUserRef& compUserData) const {
    return std::make_unique<DerbyRaceListItem>(derbySetup_, compUserData);
}

// The derby never sets a round, so a horse made by createDataVo passes its initial 99 here; the
// rank is what tells the rows apart.
void DerbyRaceList::updateHorseRank(const DerbyHorse& horse) {
    updateRank(horse.getHorseId(), horse.getRank(), horse.getRound(), 1);
}

// Gives null when no row has this id, since casting a null pointer keeps it null; callers have to
// check.
DerbyRaceListItem* DerbyRaceList::derbyListRow(const std::string& userId) const {
    return static_cast<DerbyRaceListItem*>(rowOf(userId));
}

// An unknown horse gives null instead of an error. For a known one the answer is the data held by
// its row.
CompetitionUserRef DerbyRaceList::getCompUserDataVoByHorseId(const std::string& horseId) const {
    const auto* found = rowOf(horseId);
    return found ? found->getDataVo() : nullptr;
}

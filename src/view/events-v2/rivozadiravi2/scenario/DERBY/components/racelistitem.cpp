/*
 * Builds one row of the derby standings in its constructor, laying the row art, colour dot,
 * avatar, name and place badges into the base row's view from back to front. The racer's record,
 * which decides the art, is handed to the base class first and read from there. The one other
 * method takes the row's height from the list's spacing.
 */
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/racelistitem.h"

#include <string>
#include <utility>

#include "engine/display/Group.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/racelist.h"
#include "utils/kit/Globals.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"

namespace {

// The columns, from the centre of a row 132 wide, side by side without
// overlapping: the place badge (16 across), the colour dot (12), the avatar
// (27) and the name, which keeps to the row's right end.
constexpr double kPlaceX = -55, kHorseX = -38, kAvatarX = -16, kNameX = 1;
// The name starts at 1 and reaches 61 at most, inside the row's right end at 66.
constexpr double kNameMaxWidth = 60;
// 30 scaled by 0.9 gives the avatar's 27: it spans -29.5 to -2.5, between the dot's end at -32 and
// the name at 1.
constexpr double kAvatarSize = 30, kAvatarScale = 0.9;
constexpr double kPlaceScale = 0.8;
constexpr double kNameSize = 9;

}  // namespace

DerbyRaceListItem::DerbyRaceListItem(const DerbySetup& setup, CompetitionUserRef dataVo)
    : RaceStandingsRow(setup, std::move(dataVo), "derby.listitem.") {
    kit::_newImg(view_, slotrace::asset(setup_, isMe_ ? "game_ui/vyk_leaderboard_row_active"
                                                       : "game_ui/vyk_leaderboard_row_norm"));
    // The parameter was moved into the base, so the record is read through dataVo_ here. A racer
    // without a colour gets the default dot.
    auto horse = kit::_newImg(view_, slotrace::asset(setup_, "game_ui/vyk_leaderboard_" +
                                                                 dataVo_->derbyColor.value_or("default")));
    horse->setX(kHorseX);
    avatar_ = slotrace::addAvatar(*view_, setup_, dataVo_->avatarData ? dataVo_->avatarData->avatarUrl : "",
                                  kAvatarSize, "track/src_player_mask", "derby list avatar");
    avatar_->getDisplayGroup()->setScale(kAvatarScale, kAvatarScale);
    avatar_->getDisplayGroup()->setX(kAvatarX);
    kit::Utils::createTextOption(view_.get(), {.text = userName_,
                                               .size = kNameSize,
                                               .font = UiBlockers::getBoldFont(),
                                               .x = kNameX,
                                               .maxWidth = kNameMaxWidth,
                                               .align = "left",
                                               .anchorX = 0});
    addPlaces(setup.maxPlayers, "game_ui/vyk_rank", kPlaceScale, kPlaceX);
}

double DerbyRaceListItem::rowHeight() const { return DerbyRaceList::kRowSpacing; }

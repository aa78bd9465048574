#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/racelistitem.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/display/Group.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"

namespace {

// The columns, from the centre of a row 95 wide and 20 high: the name ends
// clear of the flag count, which keeps a gap to the row's right rim; the
// place badge, the avatar and the name stand side by side inside the rim.
// The name and the lap under it are small enough to leave a margin to the
// rim above and below.
constexpr double kPlaceX = -38, kAvatarX = -21, kNameX = -9, kFlagsX = 37;
constexpr double kNameY = -2.4, kLapY = 4.3;
constexpr double kNameMaxWidth = 38;
constexpr double kItemAvatarSize = 40;
constexpr double kPlaceScale = 0.25;
constexpr double kNameSize = 7, kLapSize = 5.5, kFlagsSize = 10;

}  // namespace

SlotRaceListItem::SlotRaceListItem(const SlotRaceSetup& setup, CompetitionUserRef dataVo)
    : RaceStandingsRow(setup, std::move(dataVo), "slotrace.listitem.") {
    background_ = kit::_newImg(view_, slotrace::asset(setup_, isMe_ ? "game_ui/src_leaderboard_row_active"
                                                                   : "game_ui/src_leaderboard_row_norm"));
    avatar_ = slotrace::addAvatar(*view_, setup_, dataVo_->avatarData ? dataVo_->avatarData->avatarUrl : "",
                                  kItemAvatarSize, "game_ui/src_leaderboard_row_mask", "slot race list avatar");
    avatar_->getDisplayGroup()->setX(kAvatarX);
    const auto font = UiBlockers::getBoldFont();
    name_ = kit::Utils::createTextOption(view_.get(), {.text = userName_,
                                                       .size = kNameSize,
                                                       .font = font,
                                                       .x = kNameX,
                                                       .y = kNameY,
                                                       .maxWidth = kNameMaxWidth,
                                                       .align = "left",
                                                       .anchorX = 0});
    lap_ = kit::Utils::createTextOption(
        view_.get(), {.text = "", .size = kLapSize, .font = font, .x = kNameX, .y = kLapY, .align = "left", .anchorX = 0});
    flags_ = kit::Utils::createTextOption(view_.get(), {.text = "0", .size = kFlagsSize, .font = font, .x = kFlagsX});
    addPlaces(kPlaces, "game_ui/src_rank", kPlaceScale, kPlaceX);
}

double SlotRaceListItem::rowHeight() const { return background_->height(); }

void SlotRaceListItem::updateFlags() {
    if (std::round(dataVo_->progress) == 0 || lastFlags_ == dataVo_->reward) return;
    lastFlags_ = dataVo_->reward;
    flags_->setText(kit::Utils::formatNumber(dataVo_->reward));
}

void SlotRaceListItem::setListRound(int value, int maxRound) {
    if (listLap_ == value) return;
    listLap_ = value;
    lap_->setText(kit::S_("rivozadiravi2_slotrace.roundlist",
                          {{"camount", value}, {"mamount", maxRound}}));
}

std::string SlotRaceListItem::lapText() const { return lap_->text(); }
std::string SlotRaceListItem::flagText() const { return flags_->text(); }

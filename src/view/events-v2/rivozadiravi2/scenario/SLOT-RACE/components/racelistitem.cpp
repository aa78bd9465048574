#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/racelistitem.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"

namespace {

// The columns, from the row's centre.
constexpr double kPlaceX = -80, kAvatarX = -58, kNameX = -44, kFlagsX = 70;
constexpr double kNameY = -5, kLapY = 6;
constexpr double kNameMaxWidth = 60;
constexpr double kAvatarSize = 40;
constexpr double kPlaceScale = 0.25;
constexpr double kNameSize = 9, kLapSize = 7, kFlagsSize = 10;

bool isPlace(double value) { return value >= 1 && value <= SlotRaceListItem::kPlaces && value == std::floor(value); }

}  // namespace

SlotRaceListItem::SlotRaceListItem(const SlotRaceSetup& setup, CompetitionUserRef dataVo)
    : setup_(setup), dataVo_(std::move(dataVo)), view_(kit::_newGrp()), tweens_(TweenGroup::create()) {
    userId_ = dataVo_->userId;
    userName_ = dataVo_->avatarData ? dataVo_->avatarData->name : std::string();
    isMe_ = dataVo_->isMe;
    realRank_ = dataVo_->place;
    view_->setName("slotrace.listitem." + userId_);
    background_ = kit::_newImg(view_, slotrace::asset(setup_, isMe_ ? "game_ui/src_leaderboard_row_active"
                                                                   : "game_ui/src_leaderboard_row_norm"));
    avatar_ = slotrace::addAvatar(*view_, setup_, dataVo_->avatarData ? dataVo_->avatarData->avatarUrl : "",
                                  kAvatarSize, "game_ui/src_leaderboard_row_mask", "slot race list avatar");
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
    for (int place = 1; place <= kPlaces; ++place) {
        auto image = kit::_newImg(view_, slotrace::asset(setup_, "game_ui/src_rank" + std::to_string(place)));
        image->setScale(kPlaceScale, kPlaceScale);
        image->setX(kPlaceX);
        image->setVisible(false);
        places_.push_back(image);
    }
    setListRank(dataVo_->place);
}

SlotRaceListItem::~SlotRaceListItem() { tweens_->cancelAll(); }

double SlotRaceListItem::rowHeight() const { return background_->height(); }

void SlotRaceListItem::moveTo(double yPos, bool playSound, bool move) {
    const double y = std::round(yPos);
    if (y == targetY_) return;
    targetY_ = y;
    tweens_->stopIdTimer("move");
    if (!move) {
        tweens_->cancel(view_);
        view_->setScale(1, 1);
        view_->setY(y);
        return;
    }
    tweens_->timerId("move", kMoveDelayMs, [this, y, playSound] {
        if (playSound) {
            slotrace::playSound(setup_,
                                "table_change_rank" + std::to_string(engine::runtime().random().integer(1, 3)));
        }
        slotrace::moveRow(tweens_, view_, y, [this] { updateFlags(); });
    });
}

void SlotRaceListItem::updateUserData(CompetitionUserRef compUserData) {
    if (!compUserData) return;
    dataVo_ = std::move(compUserData);
    realRank_ = dataVo_->place;
}

void SlotRaceListItem::updateFlags() {
    if (std::round(dataVo_->progress) == 0 || lastFlags_ == dataVo_->reward) return;
    lastFlags_ = dataVo_->reward;
    flags_->setText(kit::Utils::formatNumber(dataVo_->reward));
}

void SlotRaceListItem::setListRank(std::optional<double> value) {
    const double rank = value && std::isfinite(*value) ? *value : -1;
    if (rank == -1 || rank == listRank_) return;
    for (std::size_t i = 0; i < places_.size(); ++i) {
        places_[i]->setVisible(isPlace(rank) && static_cast<double>(i + 1) == rank);
    }
    listRank_ = rank;
}

void SlotRaceListItem::setListRound(int value, int maxRound) {
    if (listLap_ == value) return;
    listLap_ = value;
    lap_->setText(kit::S_("rivozadiravi2_slotrace.roundlist",
                          {{"camount", value}, {"mamount", maxRound}}));
}

int SlotRaceListItem::shownPlace() const {
    for (std::size_t i = 0; i < places_.size(); ++i) {
        if (places_[i]->isVisible()) return static_cast<int>(i) + 1;
    }
    return 0;
}

std::string SlotRaceListItem::lapText() const { return lap_->text(); }
std::string SlotRaceListItem::flagText() const { return flags_->text(); }

void SlotRaceListItem::destroy() {
    tweens_->cancelAll();
    avatar_->destroy();
    view_->removeSelf();
}

#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/racelistitem.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "utils/kit/Globals.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"

namespace {

// The columns, from the row's centre.
constexpr double kPlaceX = -80, kHorseX = -58, kAvatarX = -36, kNameX = -20;
constexpr double kNameMaxWidth = 80;
constexpr double kAvatarSize = 30, kAvatarScale = 0.9;
constexpr double kPlaceScale = 0.4;
constexpr double kNameSize = 9;

}  // namespace

DerbyRaceListItem::DerbyRaceListItem(const DerbySetup& setup, CompetitionUserRef dataVo)
    : setup_(setup), dataVo_(std::move(dataVo)), view_(kit::_newGrp()), tweens_(TweenGroup::create()) {
    userId_ = dataVo_->userId;
    userName_ = dataVo_->avatarData ? dataVo_->avatarData->name : std::string();
    isMe_ = dataVo_->isMe;
    realRank_ = dataVo_->place;
    view_->setName("derby.listitem." + userId_);
    kit::_newImg(view_, slotrace::asset(setup_, isMe_ ? "game_ui/vyk_leaderboard_row_active"
                                                       : "game_ui/vyk_leaderboard_row_norm"));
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
    for (int place = 1; place <= setup_.maxPlayers; ++place) {
        auto image = kit::_newImg(view_, slotrace::asset(setup_, "game_ui/vyk_rank" + std::to_string(place)));
        image->setScale(kPlaceScale, kPlaceScale);
        image->setX(kPlaceX);
        image->setVisible(false);
        places_.push_back(image);
    }
    setListRank(dataVo_->place);
}

DerbyRaceListItem::~DerbyRaceListItem() { tweens_->cancelAll(); }

void DerbyRaceListItem::moveTo(double yPos, bool playSound, bool move) {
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
            slotrace::playSound(setup_, "table_change_rank" + std::to_string(engine::runtime().random().integer(1, 3)));
        }
        slotrace::moveRow(tweens_, view_, y);
    });
}

void DerbyRaceListItem::updateUserData(CompetitionUserRef compUserData) {
    if (!compUserData) return;
    dataVo_ = std::move(compUserData);
    realRank_ = dataVo_->place;
}

void DerbyRaceListItem::setListRank(std::optional<double> value) {
    const double rank = value && std::isfinite(*value) ? *value : -1;
    if (rank == -1 || rank == listRank_) return;
    for (std::size_t i = 0; i < places_.size(); ++i) places_[i]->setVisible(static_cast<double>(i + 1) == rank);
    listRank_ = rank;
}

int DerbyRaceListItem::shownPlace() const {
    for (std::size_t i = 0; i < places_.size(); ++i) {
        if (places_[i]->isVisible()) return static_cast<int>(i) + 1;
    }
    return 0;
}

void DerbyRaceListItem::destroy() {
    tweens_->cancelAll();
    avatar_->destroy();
    view_->removeSelf();
}

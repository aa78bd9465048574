/*
 * Draws one racer's marker and moves it along a U-shaped track: down the left side, across the
 * bottom and up the right. createPlayer() builds the view and gets the avatar; afterwards
 * status.p, from 0 to 100, decides where updatePosition() sends the marker. Corner moves are
 * chained tweens that block other position changes until they end, then call updatePosition()
 * again with the latest status. setRank() keeps the place badge and lines the markers up at the
 * start. Callbacks that use the player check alive_ first, since they may run after it is gone.
 */
#include "src/view/events-v2/slot-race/player.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/apiManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/leagueManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "src/view/events-v2/slot-race/slotraceManager.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"

namespace channelrace::slot {

namespace {

constexpr const char* kRacePlayerContext = "slot race marker";
constexpr const char* kResourceMask = "assets/masks/player_img_mask.png";
constexpr double kCornerDrop = 30, kTrailOffset = 10, kTrailAlpha = 0.6, kBadgeX = 14, kBadgeY = 12;
constexpr std::int64_t kMoveMs = 500, kLongCornerMs = 1000, kTrailMs = 300;
const slotrace::AvatarLook kAvatarLook{.scale = 0.75, .resourceMask = kResourceMask, .maskScale = 0.25};

// Ranks 1 and 2 have their own colours and the rest share the last, so the player's own badge at
// rank 7 looks like that of rank 3.
const char* placeColour(int rank) {
    if (rank == 1) return "fcd50a";
    if (rank == 2) return "dad8d8";
    return "da9434";
}

}  // namespace

std::shared_ptr<Player> Player::createPlayer(const std::string& userId, bool isMe, bool skipAvatarLoading) {
    std::shared_ptr<Player> marker(new Player());
    marker->userId = userId;
    marker->isMe = isMe;
    marker->isJoined = isMe;
    marker->tweens_ = TweenGroup::create();
    marker->view_ = kit::_newGrp();
    marker->view_->setName("slot-race.marker." + userId);
    const SlotRaceSetup setup = packSetup();
    // The trail is added to the view before the racer's group, so it lies behind the racer.
    marker->speedo_ = kit::_newImg(marker->view_, slotrace::asset(setup, "track/boost_trail"));
    marker->speedo_->setAnchor(0.5, 1);
    // The natural height must be read now, because showSpeedTrail() later sets the height to 0. It
    // serves there as the shortest trail.
    marker->trailHeight_ = marker->speedo_->height();
    marker->speedo_->setVisible(false);
    marker->player_ = kit::_newGrp(marker->view_);
    kit::_newImg(marker->player_, slotrace::asset(setup, "track/player_frame"));
    if (isMe) {
        // Only the inner group is enlarged, so the trail and the badge, which hang on the view,
        // keep their size.
        marker->player_->setScale(1.1, 1.1);
        const auto& own = dataManager->userField("name");
        marker->name = own.is_string() ? own.get<std::string>() : std::string();
        const auto& league = leagueManager->getUserStatusVO();
        // Without a league status the division is 0, which drawAvatar() turns into frame 10.
        marker->drawAvatar(dataManager->shownAvatar(), league ? static_cast<int>(league->division) : 0);
    } else {
        // The face stands in until the racer's avatar is drawn over it, and
        // stays when the lookup fails or lists no entry for the racer.
        marker->placeholder_ = slotrace::addAvatar(*marker->player_, setup, "", kAvatarSize, "", kRacePlayerContext,
                                                   kAvatarLook);
        // When the lookup is skipped, the face stays until setAvatarData() is called.
        if (!skipAvatarLoading) marker->lookUpAvatar();
    }
    return marker;
}

Player::~Player() { tweens_->cancelAll(); }

void Player::remove() {
    tweens_->cancelAll();
    view_->removeSelf();
}

void Player::lookUpAvatar() {
    std::weak_ptr<int> alive = alive_;
    apiManager->request(
        SlotRace::AVATAR,
        [this, alive](const nlohmann::json& reply) {
            // The request is not part of tweens_, so cancelling the tweens does not stop its
            // reply; this check covers a player that has gone meanwhile.
            if (alive.expired()) return;
            const auto avatars = avatarEntries(reply);
            auto it = avatars.find(userId);
            if (it != avatars.end()) setAvatarData(it->second.name, it->second.avatarUrl, it->second.division);
        },
        [](const nlohmann::json&) {}, {{"userIds", userId}});
}

void Player::setAvatarData(const std::string& newName, const std::string& url, int division) {
    name = newName;
    drawAvatar(url, division);
}

void Player::drawAvatar(const std::string& url, int division) {
    avatarUrl = url;
    if (placeholder_) placeholder_->destroy();
    placeholder_.reset();
    slotrace::addAvatar(*player_, packSetup(), url, kAvatarSize, "", kRacePlayerContext, kAvatarLook);
    // Division 0 uses frame 10 and other values their own number, so division 3 gives
    // frame_ranking_3. The frame is added after the avatar and lies over it.
    frameName_ = "league/frame_ranking_" + std::to_string(division == 0 ? 10 : division);
    kit::_newImg(player_, frameName_)->setScale(0.8, 0.8);
}

// Splits the progress into legs of 30, 40 and 30 points, with top running from 0 at the upper end
// to 1 at the bottom. For example, 15 is halfway down the left, 50 gives left 0.5 on the bottom,
// and 85 gives top 0.5 on the right.
Player::Coords Player::getInterpolatedCoords() const {
    const double p = std::floor(status.p);
    if (p <= 30) return {.left = 0, .top = p / 30, .leg = "left"};
    if (p <= 70) return {.left = (p - 30) / 40, .top = 1, .leg = "bottom"};
    return {.left = 1, .top = 1 - (p - 70) / 30, .leg = "right"};
}

void Player::moveTo(double x, double y, std::int64_t ms, bool afterCorner) {
    // The corner tweens end at speed (inQuad), so the move after one only slows down, while a move
    // from rest also speeds up first.
    tweens_->to(view_, {.x = x, .y = y, .timeMs = ms,
                        .easing = afterCorner ? engine::easing::outQuad : engine::easing::inOutQuad});
}

void Player::updatePosition(bool cornerAnimation) {
    // Only the end of a corner move passes true, and that lifts the block. Updates during the move
    // return here, but status.p keeps their value for the follow-up call.
    if (cornerAnimation) blockPositionChange = false;
    if (blockPositionChange) return;
    const int p = static_cast<int>(std::floor(status.p));
    const int prev = previousStatus;
    std::weak_ptr<int> alive = alive_;
    const auto cornerDone = [this, alive](engine::DisplayObject&) {
        if (!alive.expired()) updatePosition(true);
    };
    const auto toBottomLeft = [&](engine::transition::Callback then) {
        showSpeedTrail("left", kBottomY - view_->y());
        tweens_->to(view_, {.x = kLeftX, .y = kBottomY, .timeMs = kMoveMs, .easing = engine::easing::inQuad,
                            .onComplete = std::move(then)});
    };
    // Captures only this, because the two-corner move copies it into a callback that runs after
    // updatePosition() has returned.
    const auto toBottomRight = [this](std::int64_t ms, engine::transition::Callback then) {
        showSpeedTrail("bottom", kRightX - view_->x());
        tweens_->to(view_, {.x = kRightX, .y = kBottomY, .timeMs = ms, .easing = engine::easing::inQuad,
                            .onComplete = std::move(then)});
    };
    if (prev < 30 && p > 30 && p < 70) {
        blockPositionChange = true;
        // Stored before the tween so that the follow-up call does not take the same corner again.
        // Going from 20 to 45, that call sees 45 as the previous value and moves along the bottom
        // to floor(kLeftX + 164.25). Had the progress reached 80 by then, it would take the right
        // corner next.
        previousStatus = p;
        toBottomLeft(cornerDone);
        return;
    }
    if (prev < 30 && p > 70) {
        blockPositionChange = true;
        previousStatus = p;
        // Two corners in a row: 500 ms down to the first, then 1000 ms across to the second, and
        // only then the rest of the way up.
        toBottomLeft([this, alive, toBottomRight, cornerDone](engine::DisplayObject&) {
            if (!alive.expired()) toBottomRight(kLongCornerMs, cornerDone);
        });
        return;
    }
    if (prev >= 30 && prev < 70 && p > 70) {
        blockPositionChange = true;
        previousStatus = p;
        toBottomRight(kMoveMs, cornerDone);
        return;
    }
    const Coords coords = getInterpolatedCoords();
    double x = 0, y = 0, length = 0;
    if (coords.leg == "left") {
        x = kLeftX;
        y = std::floor(kStartY + 195 * coords.top);
        length = y - view_->y();
    } else if (coords.leg == "bottom") {
        y = kBottomY;
        x = std::floor(kLeftX + 438 * coords.left);
        length = x - view_->x();
    } else {
        x = kRightX;
        y = std::floor(kFinishY + 180 * coords.top);
        length = view_->y() - y;
    }
    // The finish lies kCornerDrop above the end of the right leg. As progress is rounded down,
    // 99.9 does not reach it yet.
    if (p == 100) {
        y -= kCornerDrop;
        length = view_->y() - y;
    }
    if (p == 0) {
        if (!startPosition) {
            tweens_->cancel(view_);
            // Staggers the waiting markers in two columns: rank 1 stands 5 to the right and 15
            // above the start, rank 2 stands 5 to the left and 20 above it.
            view_->setPosition(kLeftX + (rank % 2 == 0 ? -5 : 5), std::floor(kStartY - 10 - 5.0 * rank));
        }
    } else {
        showSpeedTrail(coords.leg, length);
        moveTo(x, y, kMoveMs, cornerAnimation);
    }
    previousStatus = p;
}

void Player::showSpeedTrail(const std::string& direction, double length) {
    const double whole = std::trunc(length);
    // A trail that is still showing is left to finish, so quick updates do not restart it, and a
    // move of less than one unit shows none.
    if (!speedo_ || speedo_->isRemoved() || whole == 0 || speedo_->isVisible()) return;
    if (direction == "left") {
        speedo_->setRotation(0);
        speedo_->setY(-kTrailOffset);
    } else if (direction == "bottom") {
        // The trail is anchored at its lower end and grows upwards, so turning it by -90 makes it
        // point left, behind a marker moving right; -180 points it down behind one moving up.
        speedo_->setRotation(-90);
        speedo_->setPosition(-kTrailOffset, 0);
    } else {
        speedo_->setRotation(-180);
        speedo_->setPosition(0, kTrailOffset);
    }
    // The upper bound is raised to the natural height if need be, since std::clamp needs a lower
    // bound no greater than the upper. Negative lengths end up at the natural height.
    const double height = std::clamp(whole, trailHeight_, std::max(trailHeight_, kTrailMax));
    speedo_->setHeight(0);
    speedo_->setAlpha(0);
    speedo_->setVisible(true);
    std::weak_ptr<int> alive = alive_;
    tweens_->to(speedo_, {.alpha = kTrailAlpha, .height = height, .timeMs = kTrailMs,
                          .onComplete = [this, alive](engine::DisplayObject&) {
                              if (alive.expired()) return;
                              tweens_->to(speedo_, {.alpha = 0, .timeMs = kTrailMs,
                                                    .onComplete = [](engine::DisplayObject& trail) {
                                                        // Works on the object it is handed and not on the
                                                        // player, so it needs no alive check.
                                                        trail.setVisible(false);
                                                    }});
                          }});
}

void Player::setRank(int newRank, bool isStartPosition) {
    if (newRank == rank) return;
    const int p = static_cast<int>(std::floor(status.p));
    // A racer leaving the podium loses the badge; a new place draws a new one.
    if (rankDisplay_) {
        rankDisplay_->removeSelf();
        rankDisplay_.reset();
    }
    // There is no badge at progress 0. From 1 on, the player's own marker shows its rank whatever
    // it is, the others only ranks 1 to 3: at rank 4 only the own marker reads "4.".
    if (p >= 1 && (isMe || (newRank >= 1 && newRank <= 3))) {
        rankDisplay_ = kit::_newGrp(view_);
        rankDisplay_->setPosition(kBadgeX, kBadgeY);
        kit::_newImg(rankDisplay_, slotrace::asset(packSetup(), "track/circle_dark"));
        kit::Utils::createTextOption(rankDisplay_.get(),
                                     {.text = std::to_string(newRank) + ".",
                                      .size = 9,
                                      .font = UiBlockers::getItalicFont(),
                                      .color = kit::Utils::gradient(placeColour(newRank), "ffffff"),
                                      .shadowColor = std::string("000000")});
    }
    // Must be stored before updatePosition(), which works out the place in the starting line-up
    // from it.
    rank = newRank;
    if (p == 0) {
        updatePosition();
        if (isStartPosition) setStartPosition();
    }
}

}  // namespace channelrace::slot

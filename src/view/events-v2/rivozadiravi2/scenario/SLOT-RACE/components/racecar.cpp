#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/racecar.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/rivozadiravi2/scenario/components/number-images.h"
#include "utils/kit/Globals.h"
#include "utils/kit/RemoteSourceImage.h"

namespace {

constexpr int kPlaceBadges = 3;
constexpr int kLaps = 5;
constexpr double kAvatarSize = 66;
constexpr double kOwnPlateRaise = 2.5;
constexpr double kPlaceBadgeX = 14, kPlaceBadgeY = -14;
// Under the car, so cars on the track's outer edge keep their badge on the panel.
constexpr double kLapBadgeX = 0, kLapBadgeY = 15;

}  // namespace

SlotRaceCarData SlotRaceCar::createDataVo(std::string id, std::string picturePath, double setPos, bool ownCar) {
    return {.id = std::move(id), .picturePath = std::move(picturePath), .setPos = setPos, .ownCar = ownCar};
}

std::shared_ptr<SlotRaceCar> SlotRaceCar::init(const SlotRaceSetup& setup, SlotRaceCarData data,
                                               ReachPoint onReachPoint) {
    return std::make_shared<SlotRaceCar>(Key{}, setup, std::move(data), std::move(onReachPoint));
}

SlotRaceCar::SlotRaceCar(Key, const SlotRaceSetup& setup, SlotRaceCarData data, ReachPoint onReachPoint)
    : setup_(setup), data_(std::move(data)), onReachPoint_(std::move(onReachPoint)), view_(kit::_newGrp()),
      tweens_(TweenGroup::create()) {
    view_->setName("slotrace.car." + data_.id);
    plate_ = kit::_newImg(view_, slotrace::asset(setup_, data_.ownCar ? "track/src_player_bg_active"
                                                                      : "track/src_player_bg"));
    if (data_.ownCar) plate_->setY(-kOwnPlateRaise);
    avatar_ = slotrace::addAvatar(*view_, setup_, data_.picturePath, kAvatarSize, "track/src_player_mask",
                                  "slot race car");
    placeBadges_ = slotrace::addNumbers(view_, setup_, "track/src_", kPlaceBadges);
    for (const auto& badge : placeBadges_) badge->setPosition(kPlaceBadgeX, kPlaceBadgeY);
    lapBadge_ = kit::_newGrp(view_);
    lapBadge_->setPosition(kLapBadgeX, kLapBadgeY);
    lapBadge_->setVisible(false);
    kit::_newImg(lapBadge_, slotrace::asset(setup_, "game_ui/src_lap_bg"));
    lapNumbers_ = slotrace::addNumbers(lapBadge_, setup_, "game_ui/src_lap_", kLaps);
    for (const auto& number : lapNumbers_) number->setScale(0.5, 0.5);
}

SlotRaceCar::~SlotRaceCar() { tweens_->cancelAll(); }

void SlotRaceCar::setMovePoints(SlotRaceTrackPoints points) { points_ = std::move(points); }

int SlotRaceCar::getMaxPos() const { return points_ ? maxPos(points_->size()) : -1; }

bool SlotRaceCar::hasPoint(int point) const { return RacerSteps::hasPoint(pointCount(), point); }

int SlotRaceCar::shownPlaceBadge() const {
    // At most one of the badge pictures shows: the number is its place in the list.
    const auto it = std::find_if(placeBadges_.begin(), placeBadges_.end(), std::mem_fn(&engine::DisplayObject::isVisible));
    return it == placeBadges_.end() ? 0 : static_cast<int>(it - placeBadges_.begin()) + 1;
}

int SlotRaceCar::shownLap() const {
    // At most one of the badge pictures shows: the number is its place in the list.
    const auto it = std::find_if(lapNumbers_.begin(), lapNumbers_.end(), std::mem_fn(&engine::DisplayObject::isVisible));
    if (!lapBadge_->isVisible() || it == lapNumbers_.end()) return 0;
    return static_cast<int>(it - lapNumbers_.begin()) + 1;
}

void SlotRaceCar::setRank(int place) {
    if (current_ == 0 || place == data_.rank) return;
    const bool fellBack = place > data_.rank && rankedOnce_ && !soundBlocked_;
    data_.rank = place;
    rankedOnce_ = true;
    slotrace::showNumber(placeBadges_, place);
    if (!fellBack) return;
    slotrace::playSound(setup_, "car_pass_fast_" + std::to_string(engine::runtime().random().integer(1, 5)));
    soundBlocked_ = true;
    tweens_->timer(kPassSoundBlockMs, [this] { soundBlocked_ = false; });
}

void SlotRaceCar::setRound(int lap) {
    if (lap == data_.round) return;
    data_.round = lap;
    lapBadge_->setVisible(true);
    slotrace::showNumber(lapNumbers_, lap);
    if (data_.ownCar && lap != 1) slotrace::playSound(setup_, "state_stat");
}

void SlotRaceCar::reached() {
    if (onReachPoint_) onReachPoint_(*this);
}

void SlotRaceCar::standOn(int point) {
    const auto& at = (*points_)[static_cast<std::size_t>(point)];
    view_->setPosition(at.x, at.y);
}

// The car glides there in a straight line; the step's own timer, not the
// glide's last frame, says when it has arrived, so a step takes its time.
void SlotRaceCar::glideTo(int point, std::int64_t timeMs, std::function<void()> arrived) {
    const auto& at = (*points_)[static_cast<std::size_t>(point)];
    tweens_->cancel(view_);
    tweens_->to(view_, {.x = at.x, .y = at.y, .timeMs = timeMs});
    tweens_->timerId("step", timeMs, [this, point, arrived = std::move(arrived)] {
        // The next step replaces this timer: keep what runs off its captures.
        const auto next = arrived;
        tweens_->cancel(view_);
        standOn(point);
        next();
    });
}

void SlotRaceCar::stop() {
    tweens_->stopIdTimer("step");
    tweens_->cancel(view_);
    moving_ = false;
    idle_ = false;
}

void SlotRaceCar::movePos(int point, bool animate) {
    if (!aimAt(point, pointCount())) return;
    // The callbacks below may drop the track's hold on the car.
    const auto self = shared_from_this();
    if (!animate) {
        jumpToTarget();
        if (current_ > 1) startCreep();
        return;
    }
    // A driving car reads the target anew at each step.
    if (!isDriving()) startDrive();
}

void SlotRaceCar::startDrive() {
    // A creeping car stops where it is and drives on from there.
    stop();
    moving_ = true;
    stepMs_ = kFirstStepMs;
    driveStep();
}

void SlotRaceCar::driveStep() {
    if (destroyed_) return;
    const auto self = shared_from_this();
    const int remaining = stepOn(pointCount());
    // A target behind ends the drive and the car creeps on.
    if (remaining == 0) {
        startCreep();
        return;
    }
    reached();
    if (destroyed_ || !moving_) return;  // the callback may have stopped or removed the car
    stepMs_ = nextStepMs(stepMs_, remaining);
    glideTo(current_, stepMs_, [this] { driveStep(); });
}

void SlotRaceCar::startCreep() {
    if (destroyed_ || moving_ || idle_) return;
    idle_ = true;
    reached();
    creepStep();
}

void SlotRaceCar::creepStep() {
    if (destroyed_ || !idle_) return;
    const int next = current_ + 1;
    const int lastCreepPoint = points_ ? static_cast<int>(points_->size()) - 1 - kCreepStopsBeforeEnd : -1;
    if (next > lastCreepPoint || !hasPoint(next)) return;
    glideTo(next, kCreepStepMs, [this, next] {
        const auto self = shared_from_this();
        current_ = next;
        reached();
        creepStep();
    });
}

void SlotRaceCar::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    tweens_->cancelAll();
    if (avatar_) avatar_->destroy();
    view_->removeSelf();
}

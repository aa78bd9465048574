/*
 * Runs a racer's horse along the track table as a chain of timed steps, moving two views in
 * parallel, one for the sprite and one for the badge. movePos sets the target and either jumps
 * there or starts the chain; runStep then advances, tells the callback, glides both views and sets
 * a timer that calls it again. The stepping arithmetic comes from RacerRun, which this class
 * serves through standOn, stop and reached. The track table has to be set before the horse can
 * move.
 */
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/racehorse.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Sprite.h"
#include "src/manager/assetManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/rivozadiravi2/scenario/components/number-images.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/RemoteSourceImage.h"

namespace {

// The sheet is one column of frames: 4 frames of 25.875 make its height of 103.5, so a change to
// one of these numbers needs the others to follow.
constexpr double kFrameWidth = 34.75, kFrameHeight = 25.875, kSheetHeight = 103.5;
constexpr int kFrames = 4;
constexpr std::int64_t kIdleMs = 1000, kRunMs = 500;
constexpr double kAvatarSize = 30, kAvatarScale = 0.9;

// Gives null when the sheet cannot be had. The horse then runs without a sprite, which is why each
// use of sprite_ is guarded.
std::shared_ptr<engine::Sprite> horseSprite(engine::Group& parent, const std::string& path) {
    auto sheet = assetManager->getImageSheet(path, {.frameWidth = kFrameWidth,
                                                    .frameHeight = kFrameHeight,
                                                    .numFrames = kFrames,
                                                    .sheetContentSize = engine::Size{kFrameWidth, kSheetHeight}});
    if (!sheet) return nullptr;
    return engine::Sprite::create(&parent, sheet,
                                  {{.name = "idle", .start = 1, .count = 1, .timeMs = kIdleMs},
                                   {.name = "run", .start = 1, .count = kFrames, .timeMs = kRunMs}});
}

}  // namespace

DerbyHorseData DerbyHorse::createDataVo(std::string id, std::string picturePath, double setPos, bool ownHorse,
                                        std::string color) {
    return {.id = std::move(id),
            .color = std::move(color),
            .picturePath = std::move(picturePath),
            .setPos = setPos,
            .ownHorse = ownHorse};
}

// Key is private, so horses are made only here and a shared_ptr owns each one, as shared_from_this
// in movePos and runStep requires.
std::shared_ptr<DerbyHorse> DerbyHorse::init(const DerbySetup& setup, DerbyHorseData data, ReachPoint onReachPoint) {
    return std::make_shared<DerbyHorse>(Key{}, setup, std::move(data), std::move(onReachPoint));
}

DerbyHorse::DerbyHorse(Key, const DerbySetup& setup, DerbyHorseData data, ReachPoint onReachPoint)
    : setup_(setup), data_(std::move(data)), onReachPoint_(std::move(onReachPoint)), rotationView_(kit::_newGrp()),
      staticView_(kit::_newGrp()), tweens_(TweenGroup::create()) {
    rotationView_->setName("derby.horse." + data_.id);
    staticView_->setName("derby.badge." + data_.id);
    sprite_ = horseSprite(*rotationView_, slotrace::asset(setup_, "track/vyk_horse-run-" + data_.color));
    if (sprite_) sprite_->setSequence("idle");
    frame_ = kit::_newImg(staticView_, slotrace::asset(setup_, "track/vyk_avatarframe_" + data_.color +
                                                                   (data_.ownHorse ? "_me" : "")));
    avatar_ = slotrace::addAvatar(*staticView_, setup_, data_.picturePath, kAvatarSize, "track/src_player_mask",
                                  "derby horse");
    avatar_->getDisplayGroup()->setScale(kAvatarScale, kAvatarScale);
    rankBadges_ = slotrace::addNumbers(staticView_, setup_, "track/vyk_", kRankBadges);
}

// The timers capture a bare this, so they must be gone before the members are.
DerbyHorse::~DerbyHorse() { tweens_->cancelAll(); }

void DerbyHorse::setMovePoints(DerbyTrackPoints points) { points_ = std::move(points); }

// Without a track table the answer is -1, which is no valid point.
int DerbyHorse::getMaxPos() const { return points_ ? maxPos(points_->size()) : -1; }


int DerbyHorse::shownRankBadge() const {
    // At most one of the badge pictures shows: the number is its place in the list.
    const auto it = std::find_if(rankBadges_.begin(), rankBadges_.end(), std::mem_fn(&engine::DisplayObject::isVisible));
    return it == rankBadges_.end() ? 0 : static_cast<int>(it - rankBadges_.begin()) + 1;
}

// A higher number is a worse rank: going from 2 to 3 may gallop, going from 3 to 1 stays silent.
// The first rank given never gallops, nor does a horse whose game is out of view.
void DerbyHorse::setRank(int value) {
    if (current_ == 0 || value == data_.rank) return;
    const bool visible = setup_.isInGameVisible && setup_.isInGameVisible();
    const bool gallop = value > data_.rank && rankedOnce_ && visible && !gallopBlocked_;
    data_.rank = value;
    rankedOnce_ = true;
    slotrace::showNumber(rankBadges_, value);
    // Rank and badge are already updated here, so the block on the sound never holds back what is
    // shown.
    if (!gallop) return;
    slotrace::playSound(setup_, "gallop_" + std::to_string(engine::runtime().random().integer(1, 3)));
    gallopBlocked_ = true;
    tweens_->timer(kGallopBlockMs, [this] { gallopBlocked_ = false; });
}

void DerbyHorse::reached() {
    if (onReachPoint_) onReachPoint_(*this);
}

// Reads the table unchecked: the points must be set and the point must lie within them.
void DerbyHorse::standOn(int point) {
    const auto& at = (*points_)[static_cast<std::size_t>(point)];
    staticView_->setPosition(at.x, at.y);
    rotationView_->setPosition(at.x2, at.y2);
    rotationView_->setRotation(at.angle);
}

// Stopping the step timer breaks the chain, and clearing moving_ tells a runStep that is waiting
// for its callback to return not to go on.
void DerbyHorse::stop() {
    tweens_->stopIdTimer("step");
    tweens_->cancel(staticView_);
    tweens_->cancel(rotationView_);
    moving_ = false;
    if (sprite_) sprite_->setSequence("idle");
}

void DerbyHorse::movePos(int point, bool animate, std::optional<double> progress) {
    // Kept even when the point is refused below, so getProgress gives the value of the latest
    // call, or none if that call had none.
    progress_ = progress;
    if (!aimAt(point, pointCount())) return;
    // The callbacks below may drop the track's hold on the horse.
    const auto self = shared_from_this();
    if (!animate) return jumpToTarget();
    // A running horse reads the target anew at each step.
    if (moving_) return;
    moving_ = true;
    stepMs_ = kFirstStepMs;
    if (sprite_) {
        sprite_->setSequence("run");
        sprite_->play();
    }
    runStep();
}

void DerbyHorse::runStep() {
    if (destroyed_) return;
    const auto self = shared_from_this();
    const int remaining = stepOn(pointCount());
    if (remaining == 0) {
        if (sprite_) sprite_->pause();
        return;
    }
    // Runs before the glide: the callback hears of the point as the step begins, while the views
    // are still on their way to it.
    reached();
    if (destroyed_ || !moving_) return;  // the callback may have stopped or removed the horse
    // Each step's time is worked out from the one before and the points left, so the pace changes
    // gradually rather than being set afresh.
    stepMs_ = nextStepMs(stepMs_, remaining);
    const int point = current_;
    const auto& at = (*points_)[static_cast<std::size_t>(point)];
    tweens_->cancel(staticView_);
    tweens_->cancel(rotationView_);
    kit::Anim::shortestPathRotation(rotationView_, at.angle, stepMs_, *tweens_);
    tweens_->to(rotationView_, {.x = at.x2, .y = at.y2, .timeMs = stepMs_});
    tweens_->to(staticView_, {.x = at.x, .y = at.y, .timeMs = stepMs_});
    // The step's own timer, not the glide's last frame, says when the horse
    // has arrived, so a step takes exactly its time.
    tweens_->timerId("step", stepMs_, [this, point] {
        // The next step replaces this timer: keep what runs off its captures.
        auto* horse = this;
        const int arrived = point;
        // The glides are cancelled before the views are put exactly on the point; a glide still
        // short of its end would otherwise move them off it again.
        horse->tweens_->cancel(horse->staticView_);
        horse->tweens_->cancel(horse->rotationView_);
        horse->standOn(arrived);
        horse->runStep();
    });
}

void DerbyHorse::destroy() {
    if (destroyed_) return;
    // Set before the clean-up, so a second call returns at once and a runStep still on the stack
    // stops at its next check.
    destroyed_ = true;
    tweens_->cancelAll();
    if (avatar_) avatar_->destroy();
    rotationView_->removeSelf();
    staticView_->removeSelf();
}

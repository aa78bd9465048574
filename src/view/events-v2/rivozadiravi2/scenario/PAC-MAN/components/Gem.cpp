/*
 * Switches one maze gem between its plain, marked and vanished looks. collect() and mark() change
 * the look at once and may start a timer that ends in respawn(), while spawn() resets everything
 * without animation. The timer holds the gem weakly, so a gem has to come from create() to be able
 * to return.
 */
#include "src/view/events-v2/rivozadiravi2/scenario/PAC-MAN/components/Gem.h"

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/rivozadiravi2/scenario/PAC-MAN/components/pacmanKit.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"

namespace pacman {

namespace {
constexpr const char* kRespawnTimer = "respawn";
constexpr std::int64_t kVanishMs = 200, kRespawnExtraMs = 1000, kRespawnMs = 500;
constexpr double kVanishScale = 2, kRespawnScale = 3, kRespawnAlpha = 0.5, kMarkBounce = 1.7;
}  // namespace

std::shared_ptr<Gem> Gem::create(const std::shared_ptr<TweenGroup>& parentTweens, double percent) {
    auto gem = std::make_shared<Gem>();
    gem->tweens_ = TWEEN->createSubTweenGroup(parentTweens);
    gem->view_ = kit::_newGrp();
    gem->plain_ = kit::_newImg(gem->view_, asset("db_ico_gem_small"));
    gem->markedImage_ = kit::_newImg(gem->view_, asset("db_ico_gem_small_marked"));
    gem->percent_ = percent;
    return gem;
}

// Both the running tween and the pending respawn are stopped first; either could change the gem
// again after this reset.
void Gem::spawn() {
    tweens_->cancel(view_);
    tweens_->stopIdTimer(kRespawnTimer);
    view_->setScale(1, 1);
    view_->setAlpha(1);
    plain_->setVisible(true);
    markedImage_->setVisible(false);
    collected = false;
    isMarked = false;
    spawned = true;
}

void Gem::collect(double respawnDelayMs) {
    collected = true;
    isMarked = false;
    spawned = true;
    tweens_->to(view_, {.alpha = 0, .xScale = kVanishScale, .yScale = kVanishScale, .timeMs = kVanishMs});
    // With a delay of 0 or less nothing is scheduled, and the gem stays faded out until another
    // call brings it back.
    if (respawnDelayMs > 0) scheduleRespawn(respawnDelayMs);
}

void Gem::mark(double respawnDelayMs) {
    markedImage_->setVisible(true);
    plain_->setVisible(false);
    kit::Anim::bounce(markedImage_, kMarkBounce);
    isMarked = true;
    spawned = true;
    if (respawnDelayMs > 0) scheduleRespawn(respawnDelayMs);
}

// A delay of 3000 ms brings the gem back after 4000 ms.
void Gem::scheduleRespawn(double delayMs) {
    tweens_->timerId(kRespawnTimer, engine::json::wholeNumber(delayMs, 0, engine::json::range::kDelayMs, "pac-man:respawn") + kRespawnExtraMs,
                     [self = weak_from_this()] {
                         if (auto gem = self.lock()) gem->respawn();
                     });
}

// Ends a vanishing tween that may still run, then shrinks the gem from triple size and half alpha
// to normal within 500 ms. A marked gem turns plain again here.
void Gem::respawn() {
    tweens_->cancel(view_);
    plain_->setVisible(true);
    markedImage_->setVisible(false);
    view_->setScale(kRespawnScale, kRespawnScale);
    view_->setAlpha(kRespawnAlpha);
    collected = false;
    isMarked = false;
    spawned = true;
    tweens_->to(view_, {.alpha = 1, .xScale = 1, .yScale = 1, .timeMs = kRespawnMs});
}

}  // namespace pacman

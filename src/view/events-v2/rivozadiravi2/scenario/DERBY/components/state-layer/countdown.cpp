/*
 * Plays the starting pistol's show from four timers set in the constructor: the hammer is cocked,
 * the trigger is pulled, the shot throws out a flag, and a callback asks for the layer to be
 * hidden. All parts are created up front, with those for the shot hidden or transparent, so each
 * step only starts tweens on existing objects. The steps are tuned to each other through the time
 * constants here and in the class.
 */
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/state-layer/countdown.h"

#include <utility>

#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TableKit.h"

namespace {
constexpr double kPistolAngle = 30, kCockedAngle = 50, kPulledAngle = -30, kSnapAngle = 20, kKickAngle = 50;
constexpr double kHammerX = -20, kHammerY = -20, kTriggerX = 5, kTriggerY = 20, kFlagX = 30, kFlagShot = 75;
constexpr double kTextY = 51, kFlagRolled = 0.05;
// Pistol and texts stand small in the upper infield, below the own avatar at
// the start line and above the own place and its win box, which all stay in
// view while the countdown runs; the words fall in the gap between two sockets.
constexpr double kStageScale = 0.75, kStageY = -38;
// The pull starts at 1500 ms and takes 600, so it ends at 2100, just when the shot is due. Cocking
// runs from 300 to 1300 and is over before it. Changing one of these times means checking the
// others.
constexpr std::int64_t kCockMs = 1000, kPullMs = 600, kSnapMs = 300, kFlyMs = 500, kUnrollMs = 1000;
}  // namespace

DerbyCountdownLayer::DerbyCountdownLayer(const DerbySetup& setup, std::function<void()> hide)
    : DerbyStateLayer(setup) {
    view_->setName("derby.state.countdown");
    auto stage = kit::_newGrp(view_);
    stage->setScale(kStageScale, kStageScale);
    stage->setY(kStageY);
    pistol_ = kit::_newGrp(stage);
    // The flag hangs in the pistol's group, so it turns with the barrel, and it is inserted before
    // the body, which therefore covers it.
    flagGroup_ = kit::_newGrp(pistol_);
    flagGroup_->setX(kFlagX);
    kit::_newImg(flagGroup_, slotrace::asset(setup_, "pistol/vyk_pistol_flagpole"));
    flag_ = kit::_newImg(flagGroup_, slotrace::asset(setup_, "pistol/vyk_pistol_flag"));
    // Squeezed to 5 percent of its width the flag looks rolled up; shot() widens it to full scale.
    flag_->setXScale(kFlagRolled);
    flagGroup_->setVisible(false);
    trigger_ = kit::_newImg(pistol_, slotrace::asset(setup_, "pistol/vyk_pistol_trigger"));
    trigger_->setPosition(kTriggerX, kTriggerY);
    body_ = kit::_newImg(pistol_, slotrace::asset(setup_, "pistol/vyk_pistol_body"));
    hammer_ = kit::_newImg(pistol_, slotrace::asset(setup_, "pistol/vyk_pistol_top"));
    hammer_->setPosition(kHammerX, kHammerY);
    kit::Utils::stopPropagation(*body_);
    ready_ = kit::_newImg(stage, slotrace::asset(setup_, "pistol/vyk_readytext_en"));
    ready_->setY(kTextY);
    go_ = kit::_newImg(stage, slotrace::asset(setup_, "pistol/vyk_gotext_en"));
    go_->setY(kTextY);
    go_->setAlpha(0);

    pistol_->setRotation(kPistolAngle);
    tweens_->timer(kReadyMs, [this] { ready(); });
    tweens_->timer(kGoMs, [this] { go(); });
    tweens_->timer(kShotMs, [this] { shot(); });
    // The callback is moved into the timer and may be empty, in which case nothing happens at the
    // end.
    tweens_->timer(kHideMs, [hide = std::move(hide)] {
        if (hide) hide();
    });
}

void DerbyCountdownLayer::ready() {
    kit::Anim::bounce(pistol_, 1.4);
    kit::Anim::flash(ready_);
    kit::Anim::bounce(ready_, 1.2);
    kit::Anim::flash(hammer_);
    tweens_->to(hammer_, {.rotation = kCockedAngle, .timeMs = kCockMs});
}

void DerbyCountdownLayer::go() {
    tweens_->to(trigger_, {.rotation = kPulledAngle, .timeMs = kPullMs});
    kit::Anim::flash(trigger_);
}

void DerbyCountdownLayer::shot() {
    // The pull is due to end in the same moment as the shot, so both parts are released from their
    // old tweens before new ones turn them.
    tweens_->cancel(hammer_);
    tweens_->cancel(trigger_);
    tweens_->to(hammer_, {.rotation = kSnapAngle, .timeMs = kSnapMs, .easing = engine::easing::outElastic});
    tweens_->to(trigger_, {.rotation = 0, .timeMs = kSnapMs});
    // The kick takes 300 ms and the return another 300, so the pistol is back at 30 degrees at
    // 2700 ms, when the hide timer is due.
    tweens_->to(pistol_, {.rotation = kKickAngle,
                          .timeMs = kSnapMs,
                          .onComplete = [this](engine::DisplayObject&) {
                              tweens_->to(pistol_, {.rotation = kPistolAngle, .timeMs = kSnapMs});
                          }});
    flagGroup_->setVisible(true);
    // The flag group moves from x 30 to 30 - 75 = -45, out of the pistol.
    tweens_->to(flagGroup_, {.x = kFlagX - kFlagShot, .timeMs = kFlyMs, .easing = engine::easing::outElastic});
    tweens_->to(flag_, {.xScale = 1, .timeMs = kUnrollMs});
    go_->setAlpha(1);
    kit::Anim::flash(go_);
    kit::Anim::bounce(go_, 2);
    tweens_->to(ready_, {.alpha = 0, .xScale = 0.1, .yScale = 0.1, .timeMs = kSnapMs});
    slotrace::playSound(setup_, "start_shoot_and_bell");
}

/*
 * Draws the directly collecting button and runs its collect from tap to wallet. The waiting look
 * loops a gloss and a turning clock on a timer; the due look repeats a gloss sweep followed by a
 * jump, during which the coin's mask is taken off. collect() blocks the button, asks the manager,
 * and on success has flight() freeze the due coin and send chips up. The later wallet and
 * completion steps are handed to the login session, and an alive token tells them whether the
 * button may still be touched.
 */
#include "src/view/ui/bottombar-v2/components/MagicBonusV2ComponentClass.h"


#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/transition/Easing.h"
#include "src/manager/adManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/magicBonusManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

using namespace kit;

namespace {
constexpr const char* kCoin = "bottombar-v3/mb_coin";
constexpr const char* kClock = MagicBonusComponent::kClockImage;
constexpr const char* kBoost = MagicBonusComponent::kBoostImage;
constexpr const char* kGloss = "common-v2/fx/big_doublegloss";
constexpr const char* kV2Shadow = "bottombar-v3/bottombar_icon_shadow";
constexpr const char* kClockMask = "assets/masks/bottombar-v3/mb_clock_mask.png";
constexpr const char* kPennacorClockMask = "assets/masks/bottombar-v3/pennacor_mb_clock_mask.png";
constexpr const char* kCoinMask = "assets/masks/bottombar-v3/coin_mask.png";
constexpr double kMaskScale = 0.25, kSweep = 40, kJump = 14;

// The scale is applied only once the mask has been set, so a mask that fails to load leaves the
// group unmasked and unscaled.
void maskWith(engine::Group& group, const char* file) {
    if (engine::setMask(group, file)) engine::setMaskScale(group, kMaskScale, kMaskScale);
}
}  // namespace

MagicBonusV2ComponentClass::MagicBonusV2ComponentClass() : MagicBonusComponent(kModule, kListenerTag) {
    // This may already build the due look and start its animation while shadow_ is still null.
    // That works because the shadow is first used when the gloss sweep ends, 1000 ms later.
    start();
    shadow_ = _newImg(content_, kV2Shadow);
    shadow_->setY(14);
    // Index 0 puts the shadow behind the button and labels that start() has inserted.
    content_->insert(0, shadow_);
}

void MagicBonusV2ComponentClass::buildWaitingLook(engine::Group& look) {
    auto masked = _newGrp(&look);
    const auto& edition = *dataManager;
    maskWith(*masked, edition.isPennacorApp() || edition.isZentrixApp() ? kPennacorClockMask : kClockMask);
    auto coin = _newImg(masked, kCoin);
    auto gloss = _newImg(masked, kGloss);
    engine::setBlendMode(*gloss, engine::BlendMode::Add);
    gloss->setX(-kSweep);
    auto clock = _newImg(&look, kClock);
    clock->setName(kClock);
    if (adManager->isMagicBonusTimerReductionAvailable()) {
        // The clock is hidden rather than left out, because the timer below turns it in either
        // case.
        clock->setVisible(false);
        auto boost = _newImg(&look, kBoost);
        boost->setName(kBoost);
        Anim::bounce(boost, 1.5);
    }
    // The id lets removeWaitingLook() stop the loop. Each round first resets gloss and clock,
    // since their targets are absolute: a clock already at 360 would not turn again.
    tween_->timerId("inactive-anim", 2500, [this, coin, gloss, clock] {
        gloss->setX(-kSweep);
        tween_->to(gloss, {.x = kSweep, .timeMs = 700, .delayMs = 300, .easing = engine::easing::inQuad});
        Anim::fadeInFlash(coin, 0.3);
        clock->setRotation(0);
        tween_->to(clock, {.rotation = 360, .timeMs = 700, .easing = engine::easing::inOutQuad});
    }, 0);
}

void MagicBonusV2ComponentClass::buildDueLook(engine::Group& look) {
    // A new due look moves again even if the previous one was frozen by a collect.
    heldStill_ = false;
    coinGroup_ = _newGrp(&look);
    maskWith(*coinGroup_, kCoinMask);
    coin_ = _newImg(coinGroup_, kCoin);
    coin_->setName("magicbonus.coin.due");
    gloss_ = _newImg(coinGroup_, kGloss);
    engine::setBlendMode(*gloss_, engine::BlendMode::Add);
    animateDue();
    tween_->timerId("active-anim", 3000, [this] { animateDue(); }, 0);
}

// One round fits in the 3000 ms period: the sweep ends at 1000 ms (300 delay plus 700), the jump
// follows, and at 2000 ms the mask is back and the rotation is 0 again.
void MagicBonusV2ComponentClass::animateDue() {
    if (!due_ || heldStill_) return;
    gloss_->setX(-kSweep);
    tween_->to(gloss_, {.x = kSweep, .timeMs = 700, .delayMs = 300,
                        .onComplete = [this](engine::DisplayObject&) {
                            // Checked again because the look may have gone, or a collect may have
                            // begun, during the sweep.
                            if (!due_ || heldStill_) return;
                            // The coin rises 14 points and would be cut off by the mask, which
                            // stays with the group.
                            engine::removeMask(*coinGroup_);
                            gloss_->setVisible(false);
                            tween_->to(coin_, {.y = -kJump, .rotation = 360, .easing = engine::easing::inOutQuad});
                            tween_->to(coin_, {.y = 0, .delayMs = 500, .easing = engine::easing::inOutQuad});
                            tween_->to(shadow_, {.xScale = 0.6, .yScale = 0.6});
                            tween_->to(shadow_, {.xScale = 1, .yScale = 1, .delayMs = 500});
                            tween_->timer(1000, [this] {
                                if (!due_) return;
                                maskWith(*coinGroup_, kCoinMask);
                                coin_->setRotation(0);
                                gloss_->setVisible(true);
                            });
                        }});
}

void MagicBonusV2ComponentClass::onAdState(const std::string&) {
    // Either state leads to a rebuild, which asks the ad manager afresh whether to show the
    // booster. The due look does not depend on it and is left alone.
    if (waiting_) rebuildWaitingLook();
}

void MagicBonusV2ComponentClass::collect(bool, std::function<void(bool)> callback) {
    block();
    // The answer can arrive after the bar has replaced this button, so `this` is used below only
    // while the token lives.
    std::weak_ptr<int> alive = alive_;
    magicBonusManager->collect([this, alive, callback = std::move(callback)](bool collected) {
        // A failed collect must not look like a win.
        if (collected && !alive.expired()) {
            flight();
            soundManager->playSFX("magic_bonus_win");
        }
        // The callback hears the outcome even if the button is gone, and before the two delayed
        // steps.
        if (callback) callback(collected);
        loginSession->later(kWalletStepMs, [] { magicBonusManager->updateWallet(); });
        // Runs after a failed collect as well, which is how the button becomes tappable again.
        loginSession->later(kCompleteStepMs, [this, alive] {
            magicBonusManager->complete();
            if (!alive.expired()) unblock();
            magicBonusManager->showRateBoxIfDue();
        });
    });
}

void MagicBonusV2ComponentClass::flight() {
    // collect() is public and can be answered while no due look is up; there is then no coin to
    // fly from.
    if (!due_) return;
    // Set before the coin is reset, so that neither the repeating timer nor a sweep still under
    // way starts another jump. The lines below undo a jump caught halfway.
    heldStill_ = true;
    tween_->cancel(coin_);
    maskWith(*coinGroup_, kCoinMask);
    coin_->setPosition(0, 0);
    coin_->setRotation(0);
    gloss_->setVisible(true);
    Anim::flash(coin_, 0.6);
    label_->setText(Utils::toUpper(S_("rewards.reward_full_chips",
                             {{"amount", Utils::formatNumber(magicBonusManager->getFullAmount())}})));
    tween_->timerId("won-bounce", 500, [this] {
        if (due_) Anim::bounce(label_->group(), 1.2);
    }, 0);
    // The fifteenth chip starts at 1680 ms, before the completion step at 2000 ms.
    flyCoins(tween_, screenPoint(2), kCoins, 1);
}

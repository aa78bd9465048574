/*
 * Shows the jackpot record from PJPManager->data in small beside the slot and moves its bars when
 * the record changes. The constructor fills the last-seen values from the record, so onUpdate()
 * can tell a real change from a repeated update and animates only the former. A falling percentage
 * is treated as a bar that starts over and is finished by a delayed step on tween_. tick()
 * separately changes the face of the jackpot bar, and playBallAnimation() runs a ball that removes
 * itself. Timers and the listener capture this, so destroy() has to stop them before the members
 * go.
 */
#include "src/view/personal-jackpots/ui/featurebar-component.h"

#include <string>

#include "engine/display/DisplayObject.h"
#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/skeletal/SkeletonAnimation.h"
#include "src/manager/spineManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/personal-jackpots/PJPManager.h"
#include "src/view/personal-jackpots/ui/ScreenKit.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace {
constexpr double kBarWidth = 60;
// Inside the plate (28 units high, its middle 6 below the centre): the
// jackpot's band with the amount over it, the lucky-number bar under them,
// the count and the logo clear of both bars' ends, on the plate's middle.
constexpr double kAmountY = 2, kNumberBarY = 14, kButtonX = 44, kPillY = 6;
constexpr const char* kFolder = "personaljackpotslobby/ingame_status/";

std::string image(const char* name) { return std::string(kFolder) + name; }

void openWheel() { PJPManager->showWheel(true); }

}  // namespace

PJPFeatureBarComponent::PJPFeatureBarComponent() : content_(kit::_newGrp()), tween_(TweenGroup::create()) {
    content_->setName(kModule);
    kit::_newImg(content_, image("bg"))->setY(kPillY);
    auto jackpotBar = pjpscreen::maskedGroup(content_.get(), image("topbar_fill_mask"));
    jackpotBar->setY(kAmountY);
    jackpotFill_ = kit::_newImg(jackpotBar, image("topbar_fill"));
    boostedFill_ = kit::_newImg(jackpotBar, image("bar_fill_boosted"));
    boostedFill_->setVisible(false);
    jackpotGlow_ = kit::_newImg(jackpotBar, image("topbar_bar_glow"));
    jackpotGlow_->setAlpha(0.5);
    auto numberBar = pjpscreen::maskedGroup(content_.get(), image("bar_mask"));
    numberBar->setY(kNumberBarY);
    numberFill_ = kit::_newImg(numberBar, image("bar_fill"));
    numberGlow_ = kit::_newImg(numberBar, image("bar_glow"));
    numberGlow_->setAlpha(0.5);
    const auto* record = PJPManager->data.get();
    // Without a record the values stay 0, and both bars start empty at x = -60, one full width to
    // the left.
    if (record) {
        lastProgress_ = record->progress;
        lastNumberProgress_ = record->numberProgress;
        lastCount_ = record->numbersCollected.size();
    }
    // Both jackpot fills are kept at the same place, so a booster that starts or ends swaps the
    // picture without a jump.
    for (const auto& fill : {jackpotFill_, boostedFill_}) fill->setX(fillX(kBarWidth, lastProgress_));
    numberFill_->setX(fillX(kBarWidth, lastNumberProgress_));
    // Each glow stands at the end of its fill from the start, not only after the first move.
    jackpotGlow_->setX(jackpotFill_->x() + kBarWidth / 2);
    numberGlow_->setX(numberFill_->x() + kBarWidth / 2);
    increment_ = pjpscreen::barText(jackpotBar.get(), "", 8);
    increment_->group()->setVisible(false);
    booster_ = pjpscreen::barText(jackpotBar.get(), "x2", 8);
    booster_->group()->setVisible(false);
    amount_ = pjpscreen::walletText(content_.get(), "00000000", 10, 46, false);
    amount_->group()->setY(kAmountY);
    auto amountButton = kit::TouchGroupButton::create(amount_->group(), openWheel);
    // The bar opens the wheel whichever face it shows (see the lobby entry).
    amount_->group()->setHitTestable(true);
    content_->insert(amountButton->view());
    auto countGroup = kit::_newGrp();
    kit::_newImg(countGroup, image("luckyball"));
    // The count is written here because lastCount_ already holds it: the first onUpdate() sees no
    // change and would not write it.
    count_ = pjpscreen::text(countGroup.get(), record ? std::to_string(lastCount_) + "/" + std::to_string(record->numbersTotal) : "0/0",
                             10, 0);
    auto countButton = kit::TouchGroupButton::create(countGroup, openWheel);
    countButton->view()->setName("pjp.featurebar.count");
    countButton->view()->setPosition(-kButtonX, kPillY);
    content_->insert(countButton->view());
    auto logo = kit::TouchGroupButton::create(kit::_newImg(image("logo_icon")), openWheel);
    logo->view()->setPosition(kButtonX, kPillY);
    content_->insert(logo->view());
    tween_->timer(kFaceMs, [this] { tick(); }, 0);
    listener_ = PJPManager->dispatcher.addEventListener(PJPManagerClass::EVENT::UPDATE, [this](const engine::NamedEvent&) { onUpdate(); });
    PJPManager->dispatchUpdate();
}

// destroy() may already have been called by hand, so it has to bear running twice.
PJPFeatureBarComponent::~PJPFeatureBarComponent() { destroy(); }

void PJPFeatureBarComponent::destroy() {
    if (PJPManager.exists()) PJPManager->dispatcher.removeEventListener(listener_);
    listener_ = {};
    // Delayed bar moves and the face timer capture this and must not fire after the component is
    // gone.
    if (tween_) tween_->cancelAll();
    removeBall(animation_);
    if (content_) content_->removeSelf();
}

void PJPFeatureBarComponent::onUpdate() {
    const auto* record = PJPManager->data.get();
    if (!record) return;
    increment_->setText("+" + pjpscreen::priced(record->incrementText));
    // lastAmount_ starts without a value, unlike the other last-seen values, so the first record
    // always replaces the zeros.
    if (!lastAmount_ || *lastAmount_ != record->amountText) {
        amount_->setText(pjpscreen::priced(record->amountText));
        lastAmount_ = record->amountText;
    }
    const std::size_t held = record->numbersCollected.size();
    // A change in either direction rewrites the count. The ball also needs the record to name
    // spinning as the source.
    if (held != lastCount_) {
        count_->setText(std::to_string(held) + "/" + std::to_string(record->numbersTotal));
        kit::Anim::hover(count_->group());
        if (record->numberSource == "spinning") playBallAnimation();
    }
    lastCount_ = held;
    const bool boost = PJPManager->isBoosterActive();
    boostedFill_->setVisible(boost);
    jackpotFill_->setVisible(!boost);
    if (record->progress != lastProgress_) {
        const double target = record->progress;
        // lastProgress_ is set inside the move, so it tells what the bar shows and not what the
        // record holds. The target is captured by value because the move may run after this call
        // has returned.
        auto move = [this, target] {
            for (const auto& fill : {jackpotFill_, boostedFill_}) fill->setX(fillX(kBarWidth, target));
            jackpotGlow_->setX(jackpotFill_->x() + kBarWidth / 2);
            lastProgress_ = target;
        };
        // A jackpot that has just grown starts its bar again a moment later.
        if (target < lastProgress_) {
            // From 95 to 5 percent the bar stays at 95 for 200 ms and then jumps to -60 + 3 = -57.
            tween_->timerId("reset", kResetMs, move);
        } else {
            move();
        }
        kit::Anim::flash(boost ? boostedFill_ : jackpotFill_, 0.7);
    }
    if (record->numberProgress != lastNumberProgress_) {
        const double target = record->numberProgress;
        // Takes the percentage as a parameter, since a bar that starts over is moved twice: to 100
        // and then to its new value.
        auto move = [this](double p) {
            numberFill_->setX(fillX(kBarWidth, p));
            numberGlow_->setX(numberFill_->x() + kBarWidth / 2);
            lastNumberProgress_ = p;
        };
        // A lucky number has just been won: full at once, then the new value.
        if (target < lastNumberProgress_) {
            // From 80 to 10 percent the fill first goes to x = 0, the full bar, and 200 ms later
            // to -60 + 6 = -54 with its glow at -24. The timer holds its own copy of the move, as
            // the local one ends with this block.
            move(100);
            tween_->timerId("reset_number", kResetMs, [move, target] { move(target); });
        } else {
            move(target);
        }
        kit::Anim::flash(numberFill_, 0.7);
    }
}

void PJPFeatureBarComponent::tick() {
    const auto next = pjpscreen::nextBoosterFace(face_, PJPManager->data && PJPManager->isBoosterActive());
    if (!next) return;
    face_ = *next;
    if (face_ == 2) booster_->setText(pjpscreen::boosterText());
    // Faces 0 and 1 look the same here: at rest and in the amount's turn the amount is visible.
    amount_->group()->setVisible(face_ <= 1);
    booster_->group()->setVisible(face_ == 2);
    increment_->group()->setVisible(face_ == 3);
}

// Removes a ball still on show first, so quick wins in a row never stack two of them.
void PJPFeatureBarComponent::playBallAnimation() {
    removeBall(animation_);
    std::weak_ptr<TweenGroup> weakTween = tween_;
    // The completion callback is built before the Spine exists, so it gets a shared slot that is
    // filled once newSpine() has returned. The slot holds a weak pointer, or the Spine would keep
    // itself alive through its own callback.
    auto held = std::make_shared<std::weak_ptr<Spine>>();
    SpineParams params{.atlasFile = "luckynumber_collect.atlas",
                       .jsonFile = "luckynumber_collect.json",
                       .scale = 0.25,
                       .x = 0,
                       .y = 5,
                       .skin = "default",
                       .animation = "animation",
                       .loops = false};
    // Once played through, the ball waits a moment before it goes.
    params.onComplete = [weakTween, held](engine::skeletal::TrackEntry&) {
        // The callback holds the tween group weakly as well and does nothing once that is gone.
        auto tween = weakTween.lock();
        if (!tween) return;
        tween->timerId("anim_end", kBallGoneMs, [held] { removeBall(held->lock()); });
    };
    animation_ = kit::Anim::newSpine(content_.get(), params);
    // When no Spine could be made, animation_ stays null and ballShown() is false.
    if (!animation_) return;
    *held = animation_;
    animation_->skeleton().group()->setName(kBall);
    animation_->skeleton().group()->toFront();
}

void PJPFeatureBarComponent::removeBall(const std::shared_ptr<Spine>& ball) {
    // The timer may come for a ball that a newer one has replaced. Its pointer is then null or its
    // Spine destroyed, and the newer ball is left alone.
    if (!ball || ball->isDestroyed()) return;
    ball->destroy();
    ball->skeleton().group()->removeSelf();
}

double PJPFeatureBarComponent::featureBarNumberFillX() const { return numberFill_->x(); }
double PJPFeatureBarComponent::featureBarJackpotFillX() const { return jackpotFill_->x(); }
std::string PJPFeatureBarComponent::featureBarAmountText() const { return amount_->text(); }
std::string PJPFeatureBarComponent::featureBarCountText() const { return count_->text(); }
// removeBall() does not reset animation_, so a finished ball is told by isDestroyed() and not by a
// null pointer.
bool PJPFeatureBarComponent::ballShown() const { return animation_ && !animation_->isDestroyed(); }
bool PJPFeatureBarComponent::featureBarClipped() const {
    // The masked groups are locals of the constructor and are reached again as the parents of
    // their fills.
    return engine::mask(*numberFill_->parent()) && engine::mask(*jackpotFill_->parent());
}

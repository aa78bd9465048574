/*
 * Shows the jackpot record held in PJPManager->data as an entry of the bottom bar and redraws it
 * on UPDATE events. The constructor builds the pieces, starts the face timer and registers its
 * listener before it asks the manager for an update, since onUpdate() works on all of them. From
 * then on onUpdate() sets the texts, bars and arrows, while tick() chooses whether the amount, the
 * booster or the next increase is visible. Amount and increase are rewritten even while hidden, so
 * a face is up to date when its turn comes. Taps on the amount or the count go through toggle() to
 * the numbers layer.
 */
#include "src/view/personal-jackpots/ui/bottombar-component.h"

#include <algorithm>

#include "engine/display/DisplayObject.h"
#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/display/Text.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/personal-jackpots/PJPManager.h"
#include "src/view/personal-jackpots/ui/Kit.h"
#include "src/view/personal-jackpots/ui/ScreenKit.h"
#include "src/view/ui/effects/CoinEffects.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace {

constexpr double kBarWidth = 120;
constexpr double kTextMargin = 16;
constexpr double kLayerBelow = 34;
constexpr const char* kCoinMask = "assets/masks/mainbar-v3/wallet_bgmask.png";
constexpr double kCoinGap = 6;

}  // namespace

PJPBottomBarComponent::PJPBottomBarComponent() {
    content_->setName(kModule);
    kit::_newImg(content_, "personaljackpotslobby/main");
    // The jackpot's bar behind the amount; the next number's bar below it.
    jackpotBar_ = pjpscreen::maskedGroup(content_.get(), "personaljackpotslobby/topbar_mask");
    jackpotFill_ = kit::_newImg(jackpotBar_, "personaljackpotslobby/topbar_fill");
    boostedFill_ = kit::_newImg(jackpotBar_, "personaljackpotslobby/topbar_boosted");
    boostedFill_->setVisible(false);
    jackpotGlow_ = kit::_newImg(jackpotBar_, "personaljackpotslobby/topbar_glow");
    jackpotGlow_->setAlpha(0.5);
    arrows_ = kit::_newGrp(jackpotBar_);
    arrows_->setVisible(false);
    // slideArrow() places each arrow by the other one, found at 1 - index, so this group needs
    // exactly two children.
    for (int i = 0; i < 2; ++i) kit::_newImg(arrows_, "personaljackpotslobby/topbar_arrows");
    increment_ = pjpscreen::barText(jackpotBar_.get(), "", 16);
    // The bar's window is narrower than the sentence: it shrinks to fit.
    kit::Utils::scaleText(*increment_, kBarWidth - kTextMargin);
    increment_->group()->setVisible(false);
    booster_ = pjpscreen::barText(jackpotBar_.get(), "x2", 16);
    booster_->group()->setVisible(false);
    booster_->group()->setName("pjp.bottombar.booster");
    numberBar_ = pjpscreen::maskedGroup(content_.get(), "personaljackpotslobby/jackpotbar_mask");
    numberBar_->setY(16);
    numberFill_ = kit::_newImg(numberBar_, "personaljackpotslobby/jackpotbar_fill");
    numberGlow_ = kit::_newImg(numberBar_, "personaljackpotslobby/jackpotbar_glow");
    numberGlow_->setAlpha(0.5);
    barWidth_ = kBarWidth;
    // The zeros stand until the first record: onUpdate() leaves early without one and does not
    // touch the text.
    amount_ = pjpscreen::walletText(content_.get(), "00000000", 18, kBarWidth, true);
    // A white copy over the amount, transparent at rest. Raising its alpha to 1 and fading it out
    // makes the amount flash, which is why onUpdate() gives both the same text and x.
    amountFlash_ = pjpscreen::text(content_.get(), "00000000", 18, 0);
    amountFlash_->group()->setAlpha(0);
    // The turning coin shows only inside the wallet's outline.
    coin_ = kit::_newGrp(content_);
    AssetMask{kCoinMask, engine::BaseDir::Resource, assetManager->getMaskSize()}.applyTo(*coin_);
    coins_ = std::make_shared<CoinEffects>(tween_);
    coin_->insert(coins_->view());
    chipIcon_ = coins_->createRotationCoin();
    chipIcon_->setScale(0.55, 0.55);
    coins_->rotateOnce(chipIcon_);
    auto amountButton = kit::TouchGroupButton::create(amount_->group(), [this] { toggle(); });
    // The entry opens on a tap whichever face it shows: the amount's place
    // takes the tap while the booster or the next increment stands there.
    amount_->group()->setHitTestable(true);
    amountButton->view()->setName(kAmount);
    content_->insert(amountButton->view());
    auto countGroup = kit::_newGrp();
    kit::_newImg(countGroup, "personaljackpotslobby/lucky_numbers");
    count_ = pjpscreen::text(countGroup.get(), "0/0", 12, 0);
    auto countButton = kit::TouchGroupButton::create(countGroup, [this] { toggle(); });
    countButton->view()->setName(kCount);
    countButton->view()->setX(-80);
    content_->insert(countButton->view());
    auto infoIcon = kit::_newImg("personaljackpotslobby/icon");
    infoIcon->setScale(0.28, 0.28);
    auto info = kit::TouchGroupButton::create(infoIcon, [] { PJPManager->showInfo(); });
    info->view()->setName(kInfo);
    info->view()->setX(80);
    content_->insert(info->view());
    // The buttons were inserted after the coin and would otherwise lie above it.
    coin_->toFront();
    amountFlash_->group()->setAlpha(1);
    tween_->to(amountFlash_->group(), {.alpha = 0, .timeMs = 1000, .easing = engine::easing::inExpo});
    // Known before the first update, the present amount does not count as a change there, so
    // flashes_ stays 0. The fade started above is not counted either.
    if (PJPManager->data) lastAmount_ = PJPManager->data->amountText;
    // At 2000 ms a face, a full round of amount, booster and next increase takes 6000 ms.
    tween_->timer(kFaceMs, [this] { tick(); }, 0);
    listener_ = PJPManager->dispatcher.addEventListener(PJPManagerClass::EVENT::UPDATE, [this](const engine::NamedEvent&) { onUpdate(); });
    PJPManager->dispatchUpdate();
}

// The listener captures this, so it must go even when destroy() was not called. A base destructor
// could not reach this class's destroy() any more. The manager may be gone first, hence exists().
PJPBottomBarComponent::~PJPBottomBarComponent() {
    if (PJPManager.exists()) PJPManager->dispatcher.removeEventListener(listener_);
}

// Runs its steps once; a later call returns at the guard. The listener is removed before the base
// class tears down, so no update reaches a half-destroyed entry.
void PJPBottomBarComponent::destroy() {
    if (isDestroyed()) return;
    if (coins_) coins_->destroy();
    if (PJPManager.exists()) PJPManager->dispatcher.removeEventListener(listener_);
    listener_ = {};
    layer_.reset();
    BottomBarEntry::destroy();
}

void PJPBottomBarComponent::onUpdate() {
    const auto* record = PJPManager->data.get();
    if (!record || isDestroyed()) return;
    const bool boost = PJPManager->isBoosterActive();
    arrows_->setVisible(boost);
    boostedFill_->setVisible(boost);
    jackpotFill_->setVisible(!boost);
    // Both calls may be repeated: an update during a running booster does not start the slide
    // again.
    boost ? startArrows() : stopArrows();
    const auto& fill = boost ? boostedFill_ : jackpotFill_;
    // Only the visible fill is moved; the hidden one keeps its old place until a change of booster
    // state brings it back through here. At 25 percent of 120 units the fill stands at -120 + 30 =
    // -90 and the glow at -90 + 60 = -30, the fill's right end.
    fill->setX(fillX(barWidth_, record->progress));
    jackpotGlow_->setX(fill->x() + barWidth_ / 2);
    numberFill_->setX(fillX(barWidth_, record->numberProgress));
    numberGlow_->setX(numberFill_->x() + barWidth_ / 2);
    const std::string shown = pjpscreen::priced(record->amountText);
    amount_->setText(shown);
    amountFlash_->setText(shown);
    increment_->setText(kit::S_("pjp.next_increment", {{"increment", pjpscreen::priced(record->incrementText)}}));
    count_->setText(std::to_string(record->numbersCollected.size()) + "/" + std::to_string(record->numbersTotal));
    kit::Anim::hover(count_->group());
    // Coin and amount stay centred together as the amount's width changes.
    const double coinWidth = chipIcon_->width() * chipIcon_->xScale();
    // A gap between them, so the coin does not read as part of the first digit.
    coin_->setPosition(-amount_->getWidth() / 2 - kCoinGap / 2, -2);
    // With an amount 80 wide, a coin 20 wide and the gap of 6, the coin stands at -43 and the
    // amount at 13. Together they reach from -53 to 53. The width has to be read after setText()
    // above.
    amount_->group()->setX(coinWidth / 2 + kCoinGap / 2);
    amountFlash_->group()->setX(coinWidth / 2 + kCoinGap / 2);
    // The text as sent is compared, not the priced one, so a repeated update with the same amount
    // causes no flash.
    if (record->amountText != lastAmount_) {
        ++flashes_;
        kit::Anim::hover(amount_->group());
        amountFlash_->group()->setAlpha(1);
        tween_->to(amountFlash_->group(), {.alpha = 0, .timeMs = 1000, .easing = engine::easing::inExpo});
        lastAmount_ = record->amountText;
    }
}

// The second arrow starts 2500 ms after the first, half of the 5000 ms a slide takes, so the two
// follow each other.
void PJPBottomBarComponent::startArrows() {
    if (arrowsRunning_) return;
    arrowsRunning_ = true;
    slideArrow(0);
    tween_->timerId("two", 2500, [this] { slideArrow(1); });
}

// Only the flag changes. A slide under way runs out, and its completion starts no new one while
// the flag is false; the hidden group keeps that from being seen.
void PJPBottomBarComponent::stopArrows() { arrowsRunning_ = false; }

// One arrow slides across the bar behind the other and starts over while the arrows run.
void PJPBottomBarComponent::slideArrow(std::size_t index) {
    if (!arrowsRunning_ || index >= arrows_->children().size()) return;
    const auto arrow = arrows_->children()[index];
    const auto& other = arrows_->children()[1 - index];
    const double w = std::max(arrow->width(), 1.0);
    arrow->setVisible(true);
    // With w = 100 and the other arrow at 0, this one starts at -95 and slides to 100. The 5 units
    // let the two pictures overlap instead of leaving a seam.
    arrow->setX(other->x() - w + 5);
    tween_->to(arrow, {.x = w, .timeMs = 5000, .onComplete = [this, index](auto&&...) { slideArrow(index); }});
}

// The coin belongs to the amount and hides with it. The amount's button still takes taps then,
// because its group is hit-testable while invisible.
void PJPBottomBarComponent::showFace(bool amount, bool booster, bool increment) {
    amount_->group()->setVisible(amount);
    amountFlash_->group()->setVisible(amount);
    coin_->setVisible(amount);
    booster_->group()->setVisible(booster);
    increment_->group()->setVisible(increment);
}

void PJPBottomBarComponent::tick() {
    // Without a record the booster is not even asked for and counts as inactive. An empty result
    // means the faces already stand right.
    const auto next = pjpscreen::nextBoosterFace(textCase_, PJPManager->data && PJPManager->isBoosterActive());
    if (!next) return;
    textCase_ = *next;
    if (textCase_ == Resting) {
        // The first tick after a booster has ended brings the resting face back.
        showFace(true, false, false);
        // Clears what is left of a flash, so the white copy does not cover the resting amount.
        amountFlash_->group()->setAlpha(0);
    } else if (textCase_ == Amount) {
        showFace(true, false, false);
    } else if (textCase_ == Booster) {
        // The time left is read only when this face comes up and then stands still until the next
        // tick.
        booster_->setText(pjpscreen::boosterText());
        showFace(false, true, false);
    } else {
        showFace(false, false, true);
    }
}

// A layer that is closing already has active false, so a tap during its hide animation opens a new
// one.
void PJPBottomBarComponent::toggle() {
    ++taps_;
    if (!layer_ || !layer_->active) return showNumbersLayer();
    hideNumbersLayer();
}

void PJPBottomBarComponent::showNumbersLayer() {
    // hideNumbersLayer() keeps the old layer in layer_, so its view has to leave the bar before a
    // new one takes its place.
    if (layer_ && layer_->view()) layer_->view()->removeSelf();
    layer_ = pjpkit::NumbersLayer::create(tween_);
    layer_->view()->setY(kLayerBelow);
    content_->insert(layer_->view());
    layer_->view()->toBack();
    layer_->active = true;
}

void PJPBottomBarComponent::hideNumbersLayer() {
    if (!layer_) return;
    layer_->active = false;
    layer_->hideAnim();
}

double PJPBottomBarComponent::bottomBarNumberFillX() const { return numberFill_->x(); }
// onUpdate() moves just the fill on show, so the hidden one could give an outdated position.
double PJPBottomBarComponent::bottomBarJackpotFillX() const { return (boostedFill_->isVisible() ? boostedFill_ : jackpotFill_)->x(); }
bool PJPBottomBarComponent::bottomBarBoosted() const { return boostedFill_->isVisible(); }
std::string PJPBottomBarComponent::bottomBarAmountText() const { return amount_->text(); }
std::string PJPBottomBarComponent::bottomBarCountText() const { return count_->text(); }
std::string PJPBottomBarComponent::bottomBarBoosterText() const { return booster_->text(); }
double PJPBottomBarComponent::coinTurn() const { return chipIcon_->rotation(); }
const engine::Paint& PJPBottomBarComponent::amountPaint() const { return amount_->field()->fill(); }
bool PJPBottomBarComponent::bottomBarClipped() const {
    return engine::mask(*coin_) && engine::mask(*numberBar_) && engine::mask(*jackpotBar_);
}

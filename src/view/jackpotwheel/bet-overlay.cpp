/*
 * Carries one showing of the bet choice from its parameters to the game start. begin() resets the
 * state and reads the callback, build() sets up the screen, and choose() or rollOutAndClose() ends
 * it through fadeOut(). Both ends share closing_: whichever sets it first shuts out the other.
 * JokerBetOverlay runs the same begin(), build() and choose() around its own steps.
 */
#include "src/view/jackpotwheel/bet-overlay.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/layoutManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/jackpotwheel/bet-overlay-joker.h"
#include "src/view/jackpotwheel/components/chooseBetLayer.h"
#include "src/view/jackpotwheel/components/jackpotBetDisplay.h"
#include "src/view/jackpotwheel/confirm.h"
#include "utils/kit/Globals.h"

namespace jr = engine::json;

namespace {

constexpr std::int64_t kLayerInDelayMs = 25, kChipsInDelayMs = 300, kFadeMs = 250, kCloseInMs = 300;
constexpr double kBetCloseMargin = 30;

}  // namespace

const nlohmann::json& BetOverlay::session() const { return jr::field(params().data(), "gameSessionData"); }

bool BetOverlay::begin(const OverlayParams& params) {
    BaseOverlay::init(params);
    // Late answers carry the number of the showing that asked, so raising it makes isShowing()
    // turn down those of an earlier showing.
    ++showing_;
    closing_ = false;
    const auto* given = params.get<JackpotWheelManager::BetCallback>(JackpotWheelManager::kOnCallback);
    onCallback_ = given ? *given : JackpotWheelManager::BetCallback{};
    if (!JackpotWheelManager::suggestedBetSizes(session()).empty()) return true;
    // Nothing to offer: the game starts without a chosen bet.
    closing_ = true;
    tweenGroup()->timer(kNoSizesCloseMs, [this] {
        // Copied first, because destroy() empties onCallback_ and the call comes after the overlay
        // is told to hide.
        auto callback = onCallback_;
        uiManager->hideOverlay();
        if (callback) callback(std::nullopt);
    });
    return false;
}

void BetOverlay::init(const OverlayParams& params) {
    if (!begin(params)) return;
    // With false, joker jackpots are left out of the count that both the layer and the display are
    // built from.
    auto record = BetLayerRecord::count(session(), false, [this](std::optional<double> bet) { choose(bet); });
    build(ChooseBetLayer::init(record), record, "jackpotbet/close_button");
}

void BetOverlay::build(std::shared_ptr<ChooseBetLayer> layer, const BetLayerRecord& record, const char* closeImage) {
    setDarkenerAlpha(kDarkness);
    setAlternativeBGTapEvent([this] { rollOutAndClose(); });
    present();
    tweenGroup()->cancel(getDarkener());
    tweenGroup()->to(getDarkener(), {.alpha = kDarkness, .timeMs = kFadeMs});

    layer_ = std::move(layer);
    addToContent(layer_->getView());
    layer_->getView()->setY(kLayerY);
    display_ = JackpotBetDisplay::init(record);
    addToContent(display_->getView());
    // bottom() is measured in the layer's own coordinates, so the layer's offset is added: a
    // bottom of 100 puts the display at -24 + 100 + 30 = 106.
    display_->getView()->setY(kLayerY + layer_->bottom() + kDisplayGap);

    close_ = kit::_newImg(closeImage);
    close_->setName(closeImage);
    close_->setPosition(kit::_screenCenterX() - kBetCloseMargin, -kit::_screenCenterY() + kBetCloseMargin);
    close_->setAlpha(0);
    // The picture has no action of its own: like the background, it rolls out.
    close_->addTapListener([this](const engine::TapEvent&) {
        rollOutAndClose();
        return true;
    });
    addToContent(close_);

    soundManager->playSFX("betlayer_intro1");
    soundManager->playSFX("betlayer_wush1");
    layer_->rollInView(kLayerInDelayMs);
    layer_->rollInChipStack(kChipsInDelayMs);
    display_->initAnim(kLayerInDelayMs);
    tweenGroup()->to(close_, {.alpha = 1, .timeMs = kCloseInMs, .delayMs = kCloseInMs});
}

void BetOverlay::choose(std::optional<double> bet) {
    if (closing_ || isDestroyed()) return;
    // Set before the motion, not after it: the layer waits 150 ms and rolls out for 400 ms, and a
    // second tap in that time must not start a second game.
    closing_ = true;
    fadeOut([this, bet] {
        auto callback = onCallback_;
        uiManager->hideOverlay();
        if (callback) callback(bet);
    });
}

void BetOverlay::rollOutAndClose() {
    // A close control: it waits while the jokers' purchase is unanswered.
    if (closing_ || isDestroyed() || uiManager->isBusy()) return;
    closing_ = true;
    fadeOut([] { uiManager->hideOverlay(); });
}

void BetOverlay::fadeOut(std::function<void()> callback) {
    soundManager->playDelayedSound("betlayer_wush3", kRollOutDelayMs);
    if (display_) display_->outAnim(kRollOutDelayMs);
    if (getDarkener()) tweenGroup()->to(getDarkener(), {.alpha = 0, .timeMs = kFadeMs});
    if (close_) tweenGroup()->to(close_, {.alpha = 0, .timeMs = kFadeMs});
    // With no layer there is no motion to wait for, so the callback runs at once and the overlay
    // still gets hidden.
    if (!layer_) {
        if (callback) callback();
        return;
    }
    layer_->rollOutView(kRollOutDelayMs, std::move(callback));
}

void BetOverlay::destroy() {
    // The layer's destroy() stops its motions and removes its view, which is more than dropping
    // the pointer here promises. The null checks let this run after begin() returned false, when
    // nothing was built.
    if (layer_) layer_->destroy();
    layer_.reset();
    if (display_) display_->destroy();
    display_.reset();
    close_.reset();
    onCallback_ = {};
    BaseOverlay::destroy();
}

void registerJackpotBetOverlays(OverlayRegistry& registry) {
    registry.add(JackpotWheelManager::kBetOverlay, [] { return std::make_shared<BetOverlay>(); });
    registry.add(JackpotWheelManager::kJokerBetOverlay, [] { return std::make_shared<JokerBetOverlay>(); });
    registry.add(JokerConfirmOverlay::kName, [] { return std::make_shared<JokerConfirmOverlay>(); });
}

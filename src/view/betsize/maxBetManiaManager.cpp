/*
 * Holds the challenge's figures in memory and turns a choice on the selection screen into a reload
 * of the slot game. showSelection() packs the figures and two callbacks into the overlay's
 * parameters; the choice comes back through onChoice(), which stores the last bet and asks
 * gameManager for a new address. Level, feature switch and the pause of the screen are read from
 * dataManager at each call, so they are not part of reset().
 */
#include "src/view/betsize/maxBetManiaManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "src/manager/dataManager.h"
#include "src/manager/gameManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/webViewManager.h"

engine::Global<MBMClass> maxBetMania;

void MBMClass::reset() {
    minBet_ = 0;
    currentSpins_ = 0;
    maxSpins_ = 0;
    gameMaxBet_ = 0;
    userChoosedNewMin_ = false;
}

// A second listener under the same tag replaces the first.
void MBMClass::addUpdateListener(const std::string& tag, std::function<void()> callback) {
    callbacks_[tag] = std::move(callback);
}

void MBMClass::removeUpdateListener(const std::string& tag) { callbacks_.erase(tag); }

void MBMClass::notifyUpdateListener() {
    auto listeners = callbacks_;  // a listener may remove itself
    for (auto& [tag, callback] : listeners)
        if (callback) callback();
}

std::int64_t MBMClass::getMinLevel() const { return dataManager->getMaxBetManiaMinLevel(); }

bool MBMClass::userHasLevel() const { return dataManager->getLevel() >= static_cast<double>(getMinLevel()); }

bool MBMClass::isFeatureEnabled() const { return dataManager->isFeatureEnabled("maxBetManiaV2") && userHasLevel(); }

bool MBMClass::isContinueButtonEnabled() const { return dataManager->getContinueButtonEnabled(); }

// A missing or non-numeric setting counts as 0, which means no pause. A tick of 1000 keeps the
// screen off up to and including 87400; from 87401 it is on again.
bool MBMClass::isLayerEnabled() const {
    const auto stored = dataManager->getLocalConfigValue(kTimerSetting);
    const std::int64_t tick = stored.is_number() ? stored.get<std::int64_t>() : 0;
    if (tick == 0) return true;
    return tick + kLayerPauseSeconds < engine::runtime().deviceTime();
}

void MBMClass::setEnableLayer(bool value) {
    dataManager->setLocalConfigValue(kTimerSetting, value ? engine::runtime().deviceTime() : std::int64_t{0});
}

void MBMClass::userChoosedNewMinBet(bool value) {
    userChoosedNewMin_ = value;
    dataManager->setLastBetAmount(minBet_);
}

void MBMClass::showSelection() {
    if (!isFeatureEnabled()) return;
    const auto game = gameManager->getLastPlayedGame();
    // Without a last played game there is nothing to restart, so no screen opens.
    if (!game.is_object()) return;
    // An empty list makes the screen show the challenge panel alone.
    const auto jackpots = game.contains("jackpots") ? game["jackpots"] : nlohmann::json::array();
    OverlayParams params({{"gameMaxBet", getGameMaxBet()},
                          {"maxBetMania", getBetSize()},
                          {"maxBetManiaSpins", getMaxSpins()},
                          {"showContinueButton", isContinueButtonEnabled()},
                          {"jackpots", jackpots}});
    params.with("onChooseMaxBetFunc", std::function<void(bool, double)>([this](bool challenge, double bet) {
              onChoice(challenge, bet);
          }))
        .with("onCancelFunc", std::function<void()>([] {}));
    uiManager->showOverlay(kSelectionOverlay, std::move(params));
}

// The bet is stored before the request goes out, so it is kept even if the player leaves the slot
// scene and the address is dropped.
void MBMClass::onChoice(bool choseChallenge, double bet) {
    userChoosedNewMinBet(choseChallenge);
    // The address comes back later; the slot scene takes it only while it is
    // still the current scene (webViewManager checks).
    gameManager->requestNewGameURL(
        [](const std::string& url, const std::string& slug) {
            if (uiManager->getCurrentSceneName() != kGameWebViewScene) return;
            webViewManager->reloadFullSceneWithUrl(url, slug);
        },
        bet);
}

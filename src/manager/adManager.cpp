#include "src/manager/adManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"

engine::Global<AdManager> adManager;

void AdManager::checkGameSpinInterstitial() {
    ++spinChecks;
    engine::log::debug("adManager.checkGameSpinInterstitial");
}

void AdManager::checkGameStartInterstitial(std::function<void()> onDone) {
    engine::log::debug("adManager.checkGameStartInterstitial");
    if (onDone) onDone();
}

bool AdManager::isMagicBonusTimerReductionAvailable() const {
    const auto& ads = dataManager->sessionField("advertisements");
    return jsonvalues::isTruthy(engine::json::field(ads, "magicBonusTimerReduction"));
}

void AdManager::callEventListener(const std::string& eventName) {
    eventsCalled.push_back(eventName);
    engine::log::debug("adManager.callEventListener " + eventName);
}

void AdManager::disableAdBlock() {
    ++adBlockEnds;
    engine::log::debug("adManager.disableAdBlock");
}

#include "src/view/jackpotwheel/jackpotWheelManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "src/manager/dataManager.h"

engine::Global<JackpotWheelManager> jackpotWheelManager;

bool JackpotWheelManager::isFeatureEnabled() const { return dataManager->isFeatureEnabled("jackpot_wheel"); }

void JackpotWheelManager::updateJackpotData(const nlohmann::json& data, const nlohmann::json& showOverlay) { record("updateJackpotData", {data, showOverlay}); }

void JackpotWheelManager::showBetOverlay(const std::string& slug, std::function<void(std::optional<double>)> onBet) {
    record("showBetOverlay", {slug});
    if (onBet) onBet(chosenBet);
}

void JackpotWheelManager::showWheelOverlay() {
    ++wheelRequests;
    engine::log::debug("jackpotWheelManager.showWheelOverlay");
}

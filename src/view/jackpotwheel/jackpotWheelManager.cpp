#include "src/view/jackpotwheel/jackpotWheelManager.h"

#include "engine/core/Log.h"
#include "src/manager/dataManager.h"

engine::Global<JackpotWheelManager> jackpotWheelManager;

bool JackpotWheelManager::isFeatureEnabled() const { return dataManager->isFeatureEnabled("jackpot_wheel"); }

void JackpotWheelManager::showWheelOverlay() {
    ++wheelRequests;
    engine::log::debug("jackpotWheelManager.showWheelOverlay");
}

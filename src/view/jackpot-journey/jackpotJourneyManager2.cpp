#include "src/view/jackpot-journey/jackpotJourneyManager2.h"

#include "engine/core/Log.h"
#include "src/manager/dataManager.h"

engine::Global<JackpotJourneyManager> jackpotJourneyManager;

bool JackpotJourneyManager::isFeatureEnabled() const { return dataManager->isFeatureEnabled("jackpotJourney"); }

void JackpotJourneyManager::init(std::function<void()> onDone, std::function<void()>) {
    ++inits;
    engine::log::debug("jackpotJourneyManager.init");
    if (onDone) onDone();
}

#include "src/view/jackpot-journey/jackpotJourneyManager2.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "src/manager/dataManager.h"
#include "src/manager/eventmanager/SyntheticEvent.h"

engine::Global<JackpotJourneyManager> jackpotJourneyManager;

bool JackpotJourneyManager::isFeatureEnabled() const { return dataManager->isFeatureEnabled("jackpotJourney"); }

nlohmann::json JackpotJourneyManager::getInGameEventConfig() const {
    return syntheticevent::make("jackpot-journey", syntheticevent::kOrder, syntheticevent::openEnd(), "gameviewteaser",
                                {{"slug", "jackpot-journey"}, {"source", "jackpotJourney"}, {"action", ""}});
}

void JackpotJourneyManager::init(std::function<void()> onDone, std::function<void()>) {
    ++inits;
    engine::log::debug("jackpotJourneyManager.init");
    if (onDone) onDone();
}

void JackpotJourneyManager::updateTasks(const nlohmann::json& nodeSlug, const nlohmann::json& tasks) { record("updateTasks", {nodeSlug, tasks}); }

void JackpotJourneyManager::updateStars(const nlohmann::json& nodeSlug, const nlohmann::json& stars) { record("updateStars", {nodeSlug, stars}); }

void JackpotJourneyManager::setGameVisible(bool state) {
    gameVisible = state;
    recordWith("setGameVisible", state ? "true" : "false");
}

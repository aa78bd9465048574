#include "src/manager/roadToVegasManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<RoadToVegasManager> roadToVegasManager;

void RoadToVegasManager::updateTaskProgress(const nlohmann::json& payload) { record("updateTaskProgress", {payload}); }

bool RoadToVegasManager::hasData() const { return !journeyState->is_null(); }

bool RoadToVegasManager::isJourneyEnabled() const {
    if (!journeyState->is_object()) return false;
    auto it = journeyState->find("journey");
    return it == journeyState->end() || *it != nlohmann::json(false);
}

void RoadToVegasManager::loadJourney() { record("loadJourney"); }

void RoadToVegasManager::showGetStarNotificationBar() { record("showGetStarNotificationBar"); }

void RoadToVegasManager::reset() {
    ++resets;
    journeyState = nullptr;
    record("reset");
}

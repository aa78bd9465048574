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

void RoadToVegasManager::record(const char* method) { record(method, nullptr); }

void RoadToVegasManager::record(const char* method, const nlohmann::json& args) {
    calls.push_back(args.is_null() ? std::string(method) : std::string(method) + " " + args.dump());
    engine::log::debug(std::string("roadToVegasManager.") + method);
}

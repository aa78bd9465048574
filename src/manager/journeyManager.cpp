#include "src/manager/journeyManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<JourneyManager> journeyManager;

void JourneyManager::clear() {
    ++clears;
    engine::log::debug("journeyManager.clear");
}

void JourneyManager::setProgress(const nlohmann::json& challenge) {
    progress.push_back(challenge.dump());
    engine::log::debug("journeyManager.setProgress");
}

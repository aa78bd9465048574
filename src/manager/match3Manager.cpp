#include "src/manager/match3Manager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "src/manager/dataManager.h"

engine::Global<Match3Manager> match3Manager;

bool Match3Manager::isFeatureEnabled() const { return dataManager->isFeatureEnabled("matchthree"); }

void Match3Manager::setAvailable(const nlohmann::json& available) { record("setAvailable", {available}); }

void Match3Manager::checkStatus(std::function<void()> callback) {
    ++statusChecks;
    record("checkStatus");
    if (callback) callback();
}

#include "src/manager/match3Manager.h"

#include "engine/core/Log.h"
#include "src/manager/dataManager.h"

engine::Global<Match3Manager> match3Manager;

bool Match3Manager::isFeatureEnabled() const { return dataManager->isFeatureEnabled("matchthree"); }

void Match3Manager::checkStatus(std::function<void()> callback) {
    ++statusChecks;
    engine::log::debug("match3Manager.checkStatus");
    if (callback) callback();
}

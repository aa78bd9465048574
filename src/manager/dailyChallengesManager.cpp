#include "src/manager/dailyChallengesManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<DailyChallengesManager> dailyChallengesManager;

void DailyChallengesManager::setProgress(const nlohmann::json& challengesCompleted, const nlohmann::json& compilationStatus) { record("setProgress", {challengesCompleted, compilationStatus}); }

void DailyChallengesManager::showChallenges(const nlohmann::json& params) { record("showChallenges", {params}); }

void DailyChallengesManager::loadStatus(std::function<void()> callback) {
    ++statusLoads;
    record("loadStatus");
    if (callback) callback();
}

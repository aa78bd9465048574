#include "src/manager/achievementManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<AchievementManager> achievementManager;

void AchievementManager::loadAchievements() {
    ++loads;
    engine::log::debug("achievementManager.loadAchievements");
}

void AchievementManager::addCollectable(const nlohmann::json& achievement) { record("addCollectable", {achievement}); }

void AchievementManager::showNotification() { record("showNotification"); }

void AchievementManager::collectWithId(const nlohmann::json& achievementId, std::function<void()> onClaimed) {
    pendingClaim = std::move(onClaimed);
    nlohmann::json args = nlohmann::json::array();
    args.push_back(achievementId);
    record("collectWithId", args);
}

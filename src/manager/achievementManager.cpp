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

void AchievementManager::record(const char* method) { record(method, nullptr); }

void AchievementManager::record(const char* method, const nlohmann::json& args) {
    calls.push_back(args.is_null() ? std::string(method) : std::string(method) + " " + args.dump());
    engine::log::debug(std::string("achievementManager.") + method);
}

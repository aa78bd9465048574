#include "src/manager/achievementManager.h"

#include "engine/core/Log.h"

engine::Global<AchievementManager> achievementManager;

void AchievementManager::loadAchievements() {
    ++loads;
    engine::log::debug("achievementManager.loadAchievements");
}

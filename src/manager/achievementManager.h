#pragma once

#include "engine/core/Global.h"

// The achievements. Until they are built, the load is recorded.
class AchievementManager {
public:
    void loadAchievements();

    int loads = 0;  // tests read it
};

extern engine::Global<AchievementManager> achievementManager;

#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// Achievements. Until it is built each call is recorded and logged; the
// casino start's load is counted.
class AchievementManager {
public:
    void loadAchievements();
    void addCollectable(const nlohmann::json& achievement);
    void showNotification();

    // What was asked of it so far: "method [arguments]" (tests read these).
    std::vector<std::string> calls;
    int loads = 0;

private:
    void record(const char* method);
    void record(const char* method, const nlohmann::json& args);
};

extern engine::Global<AchievementManager> achievementManager;

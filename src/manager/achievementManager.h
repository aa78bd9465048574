#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"

// Achievements. Until it is built each call is recorded and logged; the
// casino start's load is counted.
class AchievementManager : public RecordedCalls {
public:
    AchievementManager() : RecordedCalls("achievementManager") {}
    void loadAchievements();
    void addCollectable(const nlohmann::json& achievement);
    void showNotification();
    // Claims the achievement ("achievements/claim"); onClaimed once the
    // answer has set the wallet. Recorded until the manager is built.
    void collectWithId(const nlohmann::json& achievementId, std::function<void()> onClaimed = {});

    // The stand-in's state (tests set and read these).
    int loads = 0;
    // The last claim's continuation, for a test to answer it.
    std::function<void()> pendingClaim;
};

extern engine::Global<AchievementManager> achievementManager;

#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// The second-generation road to vegas. Until it is built each call is recorded and logged, and the answers are the fields below.
class RoadToVegasManager {
public:
    bool isFeatureEnabled() const { return featureEnabled; }
    void updateTaskProgress(const nlohmann::json& payload);
    void loadJourney();
    double getMinLevel() const { return minLevel; }
    void showGetStarNotificationBar();

    // What was asked of it so far: "method [arguments]" (tests read these).
    std::vector<std::string> calls;
    bool featureEnabled = false;
    double minLevel = 0;

private:
    void record(const char* method);
    void record(const char* method, const nlohmann::json& args);
};

extern engine::Global<RoadToVegasManager> roadToVegasManager;

#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Global.h"

// The second-generation road to vegas. Until it is built each call is recorded and logged, and the answers are the fields below.
class RoadToVegasManager {
public:
    bool isFeatureEnabled() const { return featureEnabled; }
    void updateTaskProgress(const nlohmann::json& payload);
    void loadJourney();
    bool hasData() const { return !journeyState.is_null(); }
    // A state is held and its `journey` is not false.
    bool isJourneyEnabled() const;
    double getMinLevel() const { return minLevel; }
    void showGetStarNotificationBar();

    // What was asked of it so far: "method [arguments]" (tests read these).
    std::vector<std::string> calls;
    bool featureEnabled = false;
    double minLevel = 0;
    nlohmann::json journeyState;

private:
    void record(const char* method);
    void record(const char* method, const nlohmann::json& args);
};

extern engine::Global<RoadToVegasManager> roadToVegasManager;

#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// The first-generation road to vegas. For now `clear`, which has nothing to
// forget yet, and the pushed challenge progress, which is recorded and logged.
class JourneyManager {
public:
    void clear();
    void setProgress(const nlohmann::json& challenge);
    // Opened by a teaser action; counted until the feature is built.
    void showRoadToVegas() { ++roadToVegasShowings; }
    // The challenge the player runs now (0: none known yet).
    int getCurrentChallengeId() const { return currentChallengeId; }

    // What was asked of it so far (tests read these).
    int clears = 0;
    int roadToVegasShowings = 0;
    int currentChallengeId = 0;
    std::vector<std::string> progress;  // as JSON text
};

extern engine::Global<JourneyManager> journeyManager;

#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"
#include "utils/JsonBox.h"

// The second-generation road to vegas. Until it is built each call is recorded and logged, and the answers are the fields below.
class RoadToVegasManager : public RecordedCalls {
public:
    RoadToVegasManager() : RecordedCalls("roadToVegasManager") {}
    bool isFeatureEnabled() const { return featureEnabled; }
    void updateTaskProgress(const nlohmann::json& payload);
    void loadJourney();
    bool hasData() const;
    // A state is held and its `journey` is not false.
    bool isJourneyEnabled() const;
    double getMinLevel() const { return minLevel; }
    void showGetStarNotificationBar();
    // Opened by a teaser action; recorded until the feature is built.
    void showRoadToVegas() { record("showRoadToVegas"); }
    // The logout: forgets the player's journey.
    void reset();

    // The stand-in's state (tests set and read these).
    bool featureEnabled = false;
    double minLevel = 0;
    JsonBox journeyState;  // the held journey state, null while none
    int resets = 0;
};

extern engine::Global<RoadToVegasManager> roadToVegasManager;

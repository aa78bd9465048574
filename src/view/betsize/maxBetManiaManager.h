#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"

// The max-bet challenge. Until it is built each call is recorded and logged, and the answers are the fields below.
class MaxBetManiaManager : public RecordedCalls {
public:
    MaxBetManiaManager() : RecordedCalls("maxBetMania") {}
    bool isFeatureEnabled() const { return featureEnabled; }
    void setCount(const nlohmann::json& count);
    void setBetSize(const nlohmann::json& betSize);
    void setMaxCount(const nlohmann::json& maxCount);
    // The logout: forgets the player's challenge (nothing is held yet).
    void reset();

    // The stand-in's state (tests set and read these).
    bool featureEnabled = false;
    int resets = 0;
};

extern engine::Global<MaxBetManiaManager> maxBetMania;

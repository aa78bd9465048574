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

    // The stand-in's state (tests set and read these).
    bool featureEnabled = false;
};

extern engine::Global<MaxBetManiaManager> maxBetMania;

#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// The max-bet challenge. Until it is built each call is recorded and logged, and the answers are the fields below.
class MaxBetManiaManager {
public:
    bool isFeatureEnabled() const { return featureEnabled; }
    void setCount(const nlohmann::json& count);
    void setBetSize(const nlohmann::json& betSize);
    void setMaxCount(const nlohmann::json& maxCount);

    // What was asked of it so far: "method [arguments]" (tests read these).
    std::vector<std::string> calls;
    bool featureEnabled = false;

private:
    void record(const char* method);
    void record(const char* method, const nlohmann::json& args);
};

extern engine::Global<MaxBetManiaManager> maxBetMania;

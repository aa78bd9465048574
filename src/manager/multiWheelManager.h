#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// The multiplier wheel. Until it is built each call is recorded and logged,
// the spins request is counted, and the answers are the fields below.
class MultiWheelManager {
public:
    bool isFeatureEnabled() const { return featureEnabled; }
    void updateWheelData(const nlohmann::json& payload);
    void getSpinsFromServerInfo(std::function<void()> callback = {});

    // What was asked of it so far: "method [arguments]" (tests read these).
    std::vector<std::string> calls;
    bool featureEnabled = false;
    int spinRequests = 0;

private:
    void record(const char* method);
    void record(const char* method, const nlohmann::json& args);
};

extern engine::Global<MultiWheelManager> multiWheelManager;

#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// The jackpot wheel. Until it is built each call is recorded and logged, and
// the wheel request is counted.
class JackpotWheelManager {
public:
    // The feature "jackpot_wheel".
    bool isFeatureEnabled() const;
    void updateJackpotData(const nlohmann::json& data, const nlohmann::json& showOverlay);
    void showWheelOverlay();

    // What was asked of it so far: "method [arguments]" (tests read these).
    std::vector<std::string> calls;
    int wheelRequests = 0;

private:
    void record(const char* method);
    void record(const char* method, const nlohmann::json& args);
};

extern engine::Global<JackpotWheelManager> jackpotWheelManager;

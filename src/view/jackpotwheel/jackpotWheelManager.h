#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"

// The jackpot wheel. Until it is built each call is recorded and logged, and
// the wheel request is counted.
class JackpotWheelManager : public RecordedCalls {
public:
    JackpotWheelManager() : RecordedCalls("jackpotWheelManager") {}
    // The feature "jackpot_wheel".
    bool isFeatureEnabled() const;
    void updateJackpotData(const nlohmann::json& data, const nlohmann::json& showOverlay);
    void showWheelOverlay();

    // The stand-in's state (tests set and read these).
    int wheelRequests = 0;
};

extern engine::Global<JackpotWheelManager> jackpotWheelManager;

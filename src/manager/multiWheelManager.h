#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"

// The multiplier wheel. Until it is built each call is recorded and logged,
// the spins request is counted, and the answers are the fields below.
class MultiWheelManager : public RecordedCalls {
public:
    MultiWheelManager() : RecordedCalls("multiWheelManager") {}
    bool isFeatureEnabled() const { return featureEnabled; }
    void updateWheelData(const nlohmann::json& payload);
    // Drops the wheel record held, so a handed-over one takes its place.
    void removeCurrentWheelInfo();
    void getSpinsFromServerInfo(std::function<void()> callback = {});
    // Whether a wheel record is held, and its highest win in chips.
    bool hasMultiWheelData() const { return hasWheel; }
    double getMaxWinChance() const { return maxWinChance; }
    void showMultiWheelOverlay(bool fromBanner);

    // The stand-in's state (tests set and read these).
    bool featureEnabled = false;
    int spinRequests = 0;
    bool hasWheel = false;
    double maxWinChance = 0;
};

extern engine::Global<MultiWheelManager> multiWheelManager;

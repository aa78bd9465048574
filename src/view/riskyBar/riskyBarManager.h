#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"

// The risky bar event. Until it is built each call is recorded and logged,
// its pack is never ready, and its pack load ends after the time a test sets
// (at once otherwise), failing when a test says so.
class RiskyBarManager : public RecordedCalls {
public:
    RiskyBarManager() : RecordedCalls("riskyBarManager") {}
    // Calls back when the load ends, whatever its result.
    void loadAssetsFromServer(std::function<void()> callback);
    bool isFeatureReady() const { return featureReady; }
    void updateData(const nlohmann::json& data);
    void updateProgress(const nlohmann::json& payload);
    void showRiskFailNotification();
    void resetView();

    // The stand-in's state (tests set these).
    bool featureReady = false;
    std::int64_t packLoadMs = 0;
    bool packLoadFails = false;
};

extern engine::Global<RiskyBarManager> riskyBarManager;

#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"

// The risky bar event. Until it is built each call is recorded and logged.
class RiskyBarManager : public RecordedCalls {
public:
    RiskyBarManager() : RecordedCalls("riskyBarManager") {}
    void updateData(const nlohmann::json& data);
    void updateProgress(const nlohmann::json& payload);
    void showRiskFailNotification();
    void resetView();
};

extern engine::Global<RiskyBarManager> riskyBarManager;

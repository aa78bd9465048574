#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// The risky bar event. Until it is built each call is recorded and logged.
class RiskyBarManager {
public:
    void updateData(const nlohmann::json& data);
    void updateProgress(const nlohmann::json& payload);
    void showRiskFailNotification();
    void resetView();

    // What was asked of it so far: "method [arguments]" (tests read these).
    std::vector<std::string> calls;

private:
    void record(const char* method);
    void record(const char* method, const nlohmann::json& args);
};

extern engine::Global<RiskyBarManager> riskyBarManager;

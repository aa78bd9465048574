#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"

// The golden-hour raffle (made while its event runs). Until it is built each call is recorded and logged.
class GoldenHourManager : public RecordedCalls {
public:
    GoldenHourManager() : RecordedCalls("goldenHourManager") {}
    void init(bool isTest, const nlohmann::json& theme);
    void showWinnerNotification(const nlohmann::json& payload);
    // Opened by a teaser action; recorded until the feature is built.
    void showOverlay() { record("showOverlay"); }
};

extern engine::Global<GoldenHourManager> goldenHourManager;

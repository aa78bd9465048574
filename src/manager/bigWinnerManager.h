#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"

// The biggest-winner event (made while its event runs). Until it is built each call is recorded and logged.
class BigWinnerManager : public RecordedCalls {
public:
    BigWinnerManager() : RecordedCalls("bigWinnerManager") {}
    void setTheme(const nlohmann::json& theme);
    void updateEventData();
    void setClimbDownProgress(const nlohmann::json& climbDown);
    void showClimbDownLayer();
    void showWinLayer(const nlohmann::json& win);
};

extern engine::Global<BigWinnerManager> bigWinnerManager;

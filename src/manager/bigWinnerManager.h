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
    // Opened by a teaser action; recorded until the feature is built.
    void onInteractTopTeaser(const std::string& param) { recordWith("onInteractTopTeaser", param); }
    void openWinInfoLayer(const std::string& param) { recordWith("openWinInfoLayer", param); }
};

extern engine::Global<BigWinnerManager> bigWinnerManager;

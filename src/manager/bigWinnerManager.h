#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// The biggest-winner event (made while its event runs). Until it is built each call is recorded and logged.
class BigWinnerManager {
public:
    void setClimbDownProgress(const nlohmann::json& climbDown);
    void showClimbDownLayer();
    void showWinLayer(const nlohmann::json& win);

    // What was asked of it so far: "method [arguments]" (tests read these).
    std::vector<std::string> calls;

private:
    void record(const char* method);
    void record(const char* method, const nlohmann::json& args);
};

extern engine::Global<BigWinnerManager> bigWinnerManager;

#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// Web-analytics events. Until analytics is built an event is only recorded
// and logged.
class GoogleAnalyticsManager {
public:
    // One event with category "Error".
    void trackError(const std::string& action, const std::string& label, double value);
    // The event ("Error", action, "", 0); data is not sent.
    void trackErrorWithData(const std::string& action, const nlohmann::json& data);

    // What was asked of it so far (tests read these): "action/label/value".
    std::vector<std::string> errors;
};

extern engine::Global<GoogleAnalyticsManager> googleAnalyticsManager;

#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// Category, action, label and value events and screen views for web
// analytics, error events of failed operations among them. Sent only from
// store builds, through a plug-in that offers the call.
class GoogleAnalyticsManager {
public:
    void trackEvent(const std::string& category, const std::string& action, const std::string& label = {},
                    double value = 0);
    void trackScreen(const std::string& screenName);
    void trackError(const std::string& action, const std::string& label, double errorCode);
    // ("Error", action, "", 0); `data` is not sent, and a failure never
    // reaches the failing operation's own error path.
    void trackErrorWithData(const std::string& action, const nlohmann::json& data);
};

extern engine::Global<GoogleAnalyticsManager> googleAnalyticsManager;

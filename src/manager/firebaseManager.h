#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// Named analytics events. Until analytics is built an event is only recorded
// and logged.
class FirebaseManager {
public:
    void trackEvent(const std::string& name, const nlohmann::json& params, const std::string& category);

    // What was asked of it so far (tests read these): "name params-as-JSON category".
    std::vector<std::string> events;
};

extern engine::Global<FirebaseManager> firebaseManager;

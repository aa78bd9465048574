#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// Attribution events. For now only the milestone check of a fresh player record, which sends nothing yet.
class AppsflyerManager {
public:
    void checkUserData(const nlohmann::json& record);

    // What was asked of it so far (tests read these).
    int userDataChecks = 0;
};

extern engine::Global<AppsflyerManager> appsflyerManager;

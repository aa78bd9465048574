#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// Chip insurance. Until it is built no insurance is ever active, so asking
// for the overlay without data opens nothing; the request is recorded.
class InsuranceManager {
public:
    void showOverlay();
    void showOverlay(const nlohmann::json& insuranceData);

    int overlayRequests = 0;
};

extern engine::Global<InsuranceManager> insuranceManager;

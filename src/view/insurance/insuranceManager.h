#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// Chip insurance. Until it is built no insurance is ever active, so asking
// for the overlay without data opens nothing; the request is recorded.
class InsuranceManager {
public:
    void showOverlay();
    void showOverlay(const nlohmann::json& insuranceData);
    // The insurance paid out after a lost round.
    void onInsurancePaid(const nlohmann::json& chips);

    int overlayRequests = 0;
    std::vector<std::string> paidOut;  // as JSON text
};

extern engine::Global<InsuranceManager> insuranceManager;

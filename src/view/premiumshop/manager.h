#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"

// The trophy shop. Until it is built each call is recorded and logged, and
// the wallet request is counted.
class PremiumShopManager : public RecordedCalls {
public:
    PremiumShopManager() : RecordedCalls("premiumShopManager") {}
    void setWallet(const nlohmann::json& amount);
    void requestWallet(std::function<void()> onComplete = {});
    // Opened by a teaser action; recorded until the feature is built.
    void show() { record("show"); }

    // The stand-in's state (tests set and read these).
    int walletRequests = 0;
};

extern engine::Global<PremiumShopManager> premiumShopManager;

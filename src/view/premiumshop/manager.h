#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// The trophy shop. Until it is built each call is recorded and logged, and
// the wallet request is counted.
class PremiumShopManager {
public:
    void setWallet(const nlohmann::json& amount);
    void requestWallet(std::function<void()> onComplete = {});

    // What was asked of it so far: "method [arguments]" (tests read these).
    std::vector<std::string> calls;
    int walletRequests = 0;

private:
    void record(const char* method);
    void record(const char* method, const nlohmann::json& args);
};

extern engine::Global<PremiumShopManager> premiumShopManager;

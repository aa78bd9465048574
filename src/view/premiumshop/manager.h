#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"

// The trophy shop. Until it is built each call is recorded and logged; the
// wallet request asks "premiumshop/userInit" and keeps the wallet it answers.
class PremiumShopManager : public RecordedCalls {
public:
    static constexpr const char* kWalletService = "premiumshop/userInit";
    using Reply = std::function<void(const nlohmann::json&)>;
    // Posts a service with the player's ids; linked at start-up
    // (linkStandInServices), since the service wire lies above this manager.
    std::function<void(const std::string& path, Reply onReply, std::function<void()> onError)> post;

    PremiumShopManager() : RecordedCalls("premiumShopManager") {}
    void setWallet(const nlohmann::json& amount);
    // onComplete runs when the answer has been kept; a failure is logged only.
    void requestWallet(std::function<void()> onComplete = {});
    std::int64_t getWallet() const { return wallet_; }
    // Opened by a teaser action; recorded until the feature is built.
    void show() { record("show"); }

    // The stand-in's state (tests set and read these).
    int walletRequests = 0;

private:
    std::int64_t wallet_ = 0;
};

extern engine::Global<PremiumShopManager> premiumShopManager;

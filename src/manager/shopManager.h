#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// The shop. Until it is built the free shop bonus, the split-test group, the
// shop data refresh and the payment-bar reward are only recorded and logged;
// no payment-bar reward is ever waiting unless a test says so.
class ShopManager {
public:
    void setDailyShopBonus(const nlohmann::json& bonus);
    void setCollectAndBooked(bool value);
    void setTestGroup(const nlohmann::json& group);
    void refreshShopData();
    // Opens the shop with its show status; the shop data is refreshed first.
    // Until the shop screen is built, each opening is recorded and logged.
    void openOverlay(const nlohmann::json& showStatus);
    // The feature "shop-progress-bar-feature" or "shop-progressbar-feature".
    bool isShopBarFeatureEnabled() const;
    bool checkHavePaymentBarRewards() const { return havePaymentBarRewards; }
    void showPaymentBarReward();

    // What was handed to it so far (tests set and read these).
    std::vector<std::string> dailyShopBonuses;  // as JSON text
    bool collectAndBooked = false;
    std::vector<std::string> testGroups;  // as JSON text
    int shopDataRefreshes = 0;
    std::vector<std::string> overlayOpenings;  // show status, as JSON text
    bool havePaymentBarRewards = false;
    int paymentBarRewardsShown = 0;
};

extern engine::Global<ShopManager> shopManager;

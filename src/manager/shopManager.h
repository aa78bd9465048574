#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// The shop. Until it is built the free shop bonus is only recorded and logged.
class ShopManager {
public:
    void setDailyShopBonus(const nlohmann::json& bonus);
    void setCollectAndBooked(bool value);

    // What was handed to it so far (tests read these).
    std::vector<std::string> dailyShopBonuses;  // as JSON text
    bool collectAndBooked = false;
};

extern engine::Global<ShopManager> shopManager;

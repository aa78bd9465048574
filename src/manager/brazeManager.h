#pragma once

#include <string>

#include "engine/core/Global.h"

// Tells the engagement service of each booked purchase.
class BrazeManager {
public:
    // `revenue` is the store's raw price; on the Google store it counts in cents.
    void trackPurchase(const std::string& productId, const std::string& currency, double revenue);
};

extern engine::Global<BrazeManager> brazeManager;

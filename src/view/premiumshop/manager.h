#pragma once

#include <functional>

#include "engine/core/Global.h"

// The trophy shop. Until it is built, the wallet request is recorded.
class PremiumShopManager {
public:
    void requestWallet(std::function<void()> onComplete = {});

    int walletRequests = 0;  // tests read it
};

extern engine::Global<PremiumShopManager> premiumShopManager;

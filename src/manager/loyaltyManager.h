#pragma once

#include <functional>

#include "engine/core/Global.h"

// The loyalty ranks. Until they are built, each call is recorded and
// `checkLoyaltyData` answers at once.
class LoyaltyManager {
public:
    void resetRewards();
    void setBlockServerOffers(bool block);
    void checkLoyaltyData(std::function<void()> onDone = {}, std::function<void()> onError = {});

    // What was asked of it so far (tests read these).
    int rewardResets = 0;
    bool serverOffersBlocked = true;
    int dataChecks = 0;
};

extern engine::Global<LoyaltyManager> loyaltyManager;

#pragma once

#include <functional>

#include "engine/core/Global.h"

// The real-money lobby's manager, made only in the edition that has it.
// Until it is built: raising the purchase layer is recorded.
class RealVuzidiManager {
public:
    void buyOfferToFront() { ++toFronts; }

    int toFronts = 0;

    // Until the real-money shop is built: answers at once.
    void getShopData(std::function<void()> callback);
    int shopDataRequests = 0;
};

extern engine::Global<RealVuzidiManager> realVuzidiManager;

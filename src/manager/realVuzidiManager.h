#pragma once

#include <functional>

#include "engine/core/Global.h"

// The real-money lobby's manager, made only in the edition that has it.
// Until it is built: raising the purchase layer is recorded, the lobby is
// visible only when a test says so, and the real-money shop answers at once.
class RealVuzidiManager {
public:
    void buyOfferToFront() { ++toFronts; }
    bool isRealVuzidiVisible() const { return realVuzidiVisible; }
    void getShopData(std::function<void()> callback);

    int toFronts = 0;
    bool realVuzidiVisible = false;
    int shopDataRequests = 0;
};

extern engine::Global<RealVuzidiManager> realVuzidiManager;

#pragma once

#include "engine/core/Global.h"

// The real-money lobby's manager, made only in the edition that has it.
// Until it is built: raising the purchase layer is recorded, and the lobby
// is visible only when a test says so.
class RealVuzidiManager {
public:
    void buyOfferToFront() { ++toFronts; }
    bool isRealVuzidiVisible() const { return realVuzidiVisible; }

    int toFronts = 0;
    bool realVuzidiVisible = false;
};

extern engine::Global<RealVuzidiManager> realVuzidiManager;

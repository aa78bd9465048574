#pragma once

#include "engine/core/Global.h"

// The jackpot wheel. Until it is built: the feature switch, and the wheel
// request recorded.
class JackpotWheelManager {
public:
    bool isFeatureEnabled() const;  // the feature "jackpot_wheel"
    void showWheelOverlay();

    int wheelRequests = 0;  // tests read it
};

extern engine::Global<JackpotWheelManager> jackpotWheelManager;

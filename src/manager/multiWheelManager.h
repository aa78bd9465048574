#pragma once

#include <functional>

#include "engine/core/Global.h"

// The multiplier wheel. Until it is built, the spins request is recorded.
class MultiWheelManager {
public:
    void getSpinsFromServerInfo(std::function<void()> callback = {});

    int spinRequests = 0;  // tests read it
};

extern engine::Global<MultiWheelManager> multiWheelManager;

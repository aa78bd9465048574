#pragma once

#include <functional>

#include "engine/core/Global.h"

// The event-asset check. Until it is built: the switch is recorded and
// `startCalls` calls back at once.
class CheckAndLoadEventAssets {
public:
    void enabled(bool on);
    void startCalls(std::function<void()> callback = {});

    // What was asked of it so far (tests read these).
    bool isOn = false;
    int runs = 0;
};

extern engine::Global<CheckAndLoadEventAssets> checkAndLoadEventAssets;

#pragma once

#include "engine/core/Global.h"

// The welcome wheel. Until it is built, the auto-open block is recorded.
class WelcomeWheelManager {
public:
    void setBlockAutoOpen(bool block);

    bool autoOpenBlocked = false;  // tests read it
};

extern engine::Global<WelcomeWheelManager> welcomeWheelManager;

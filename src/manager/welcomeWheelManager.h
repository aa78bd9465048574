#pragma once

#include "engine/core/Global.h"

// The welcome wheel. Until it is built, the auto-open block is recorded.
class WelcomeWheelManager {
public:
    void setBlockAutoOpen(bool block);
    // The logout: forgets what the wheel held of the player (nothing yet).
    void reset();

    bool autoOpenBlocked = false;  // tests read it
    int resets = 0;
};

extern engine::Global<WelcomeWheelManager> welcomeWheelManager;

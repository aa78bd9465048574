#pragma once

#include "engine/core/Global.h"

// The full-screen background behind every scene. Until it is built: its low
// profile (the effect paused while something covers the lobby), recorded.
class AppBackground {
public:
    void enableLowProfile() { lowProfile = true; }
    void disableLowProfile() { lowProfile = false; }

    bool lowProfile = false;
};

extern engine::Global<AppBackground> appBackground;

#pragma once

#include "engine/core/Global.h"

// The lobby's top bar. For now only `reset`, called when the player logs out.
class MainBarClass {
public:
    void reset();

    // What was asked of it so far (tests read these).
    int resets = 0;
};

extern engine::Global<MainBarClass> mainBar;

#pragma once

#include "engine/core/Global.h"

// The first-generation road to vegas. For now only `clear`, which has nothing to forget yet.
class JourneyManager {
public:
    void clear();

    // What was asked of it so far (tests read these).
    int clears = 0;
};

extern engine::Global<JourneyManager> journeyManager;

#pragma once

#include "engine/core/Global.h"

// The scrapbook collection events. For now only `reset`, which has nothing to drop yet.
class ScrapbookEventManager {
public:
    void reset();

    // What was asked of it so far (tests read these).
    int resets = 0;
};

extern engine::Global<ScrapbookEventManager> scrapbookEventManager;

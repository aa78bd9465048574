#pragma once

#include "engine/core/Global.h"

// The daily bonus calendar. The holder is filled only once a calendar event has made its manager (check
// `dbcManager.exists()` before use). For now only `reset`.
class DbcManager {
public:
    void reset();

    // What was asked of it so far (tests read these).
    int resets = 0;
};

extern engine::Global<DbcManager> dbcManager;

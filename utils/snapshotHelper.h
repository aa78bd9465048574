#pragma once

#include "engine/core/Global.h"

// The snapshot pool of screen captures. Until it is built, clearing is recorded.
class SnapshotHelper {
public:
    void cleanupPool();

    int poolCleanups = 0;  // tests read it
};

extern engine::Global<SnapshotHelper> snapshot;

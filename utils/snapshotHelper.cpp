#include "utils/snapshotHelper.h"

#include "engine/core/Log.h"

engine::Global<SnapshotHelper> snapshot;

void SnapshotHelper::cleanupPool() {
    ++poolCleanups;
    engine::log::debug("snapshot.cleanupPool");
}

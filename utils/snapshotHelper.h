#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Global.h"
#include "engine/display/Forward.h"

namespace engine {
class Snapshot;
}

// Flattens display groups into one picture each. The images made are kept
// in a pool until cleanupPool (the casino start frees them); cleanupFolder
// removes the temporary files pictures were saved to (the app start).
class SnapshotHelper {
public:
    // A picture of group as it looks now, in group's place; group moves into
    // the snapshot's own group, where callers can add more. Null for a
    // removed group or one that shows nothing.
    std::shared_ptr<engine::Snapshot> create(const std::shared_ptr<engine::DisplayObject>& group);
    void cleanupPool();
    void cleanupFolder();
    std::size_t poolSize() const;

    static constexpr const char* kFolder = "snapshots";

private:
    std::vector<std::weak_ptr<engine::Snapshot>> pool_;
};

extern engine::Global<SnapshotHelper> snapshot;

#include "utils/snapshotHelper.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/files/FileSystem.h"
#include "engine/render/Snapshot.h"

engine::Global<SnapshotHelper> snapshot;

std::shared_ptr<engine::Snapshot> SnapshotHelper::create(const std::shared_ptr<engine::DisplayObject>& group) {
    if (!group) return nullptr;
    auto image = engine::Snapshot::capture(group);
    if (!image) {
        engine::log::info("snapshot.create: nothing to draw");
        return nullptr;
    }
    std::erase_if(pool_, [](const auto& weak) { return weak.expired(); });
    pool_.push_back(image);
    return image;
}

void SnapshotHelper::cleanupPool() {
    auto pool = std::move(pool_);
    pool_.clear();
    for (const auto& weak : pool) {
        if (auto image = weak.lock()) image->removeSelf();
    }
}

void SnapshotHelper::cleanupFolder() {
    if (engine::files().exists(kFolder, engine::BaseDir::Temporary)) {
        engine::files().removeTree(kFolder, engine::BaseDir::Temporary);
    }
}

std::size_t SnapshotHelper::poolSize() const {
    return static_cast<std::size_t>(
        std::count_if(pool_.begin(), pool_.end(), [](const auto& weak) { return !weak.expired(); }));
}

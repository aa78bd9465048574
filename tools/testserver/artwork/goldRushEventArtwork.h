#pragma once

#include <filesystem>

namespace artwork {

// Draws the gold rush's pack under folder/goldrushevent. False when a file
// could not be written.
bool drawGoldRushEventPack(const std::filesystem::path& folder);
// The gold rush's masks among the app's resources (assets/masks/goldrush).
bool drawGoldRushEventMasks(const std::filesystem::path& resources);

}  // namespace artwork

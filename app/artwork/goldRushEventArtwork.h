#pragma once

#include <filesystem>

namespace artwork {

// Draws the gold rush's pack under folder/goldrushevent. False when a file
// could not be written.
bool drawGoldRushEventPack(const std::filesystem::path& folder);

}  // namespace artwork

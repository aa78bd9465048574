#pragma once

#include <filesystem>

namespace artwork {

// Draws the horse race's pack under folder/derbyevent. False when a file
// could not be written.
bool drawDerbyEventPack(const std::filesystem::path& folder);
// Draws the race's masks among the app's resources (assets/masks/derbyevent).
bool drawDerbyEventMasks(const std::filesystem::path& resources);

}  // namespace artwork

#pragma once

#include <filesystem>
#include <string>

namespace artwork {

// Draws the horse race's pack under folder/<name>: "derbyevent", or the pack
// of a themed race ("derbyevent" followed by the theme), which holds the same
// pictures. False when a file could not be written.
bool drawDerbyEventPack(const std::filesystem::path& folder, const std::string& name = "derbyevent");
// Draws the race's masks among the app's resources (assets/masks/derbyevent).
bool drawDerbyEventMasks(const std::filesystem::path& resources);

}  // namespace artwork

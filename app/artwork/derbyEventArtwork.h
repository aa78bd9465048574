#pragma once

#include <filesystem>

namespace artwork {

// Draws the horse race's pack under folder/derbyevent. False when a file
// could not be written.
bool drawDerbyEventPack(const std::filesystem::path& folder);

}  // namespace artwork

#pragma once

#include <filesystem>

namespace artwork {

// Draws the multiplier wheel's screen pictures under `res`, the resource
// folder's assets/res. False when one could not be written.
bool drawMultiWheelArtwork(const std::filesystem::path& res);

}  // namespace artwork

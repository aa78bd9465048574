#pragma once

#include <filesystem>

namespace artwork {

// Draws the road-to-vegas sign of the bottom bar ("bottombar-v3/r2v/...") and
// its bar's glow under `res`, the resource folder's assets/res. False when one
// could not be written.
bool drawRoadToVegasEntryArtwork(const std::filesystem::path& res);

}  // namespace artwork

#pragma once

#include <filesystem>

namespace artwork {

// Draws the pictures of the jackpot bet overlays (the ordinary and the
// joker look) under `res`, the resource folder's assets/res. False when
// one could not be written.
bool drawJackpotBetArtwork(const std::filesystem::path& res);

}  // namespace artwork

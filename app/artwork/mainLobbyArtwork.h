#pragma once

#include <filesystem>

namespace artwork {

// Draws the main lobby's small overlays' pictures under `res`: the free
// spins won overlay, the favourite bubble, the sparkle and the teaser
// frame's video-ad icon. False when one could not be written.
bool drawMainLobbyArtwork(const std::filesystem::path& res);

}  // namespace artwork

#pragma once

#include <filesystem>

namespace artwork {

// Draws the shared effects under `res`: particles, sparks, the loaders'
// rings, the win amount's box and glow and the round profile frame; and
// the masks of the road to vegas bars, the loyalty gift's rays and deal
// light and the profile's bars under `masks`. False when one could not be written.
bool drawEffectsArtwork(const std::filesystem::path& res, const std::filesystem::path& masks);

}  // namespace artwork

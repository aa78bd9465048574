#pragma once

#include <filesystem>

namespace artwork {

// Draws the lobby teaser frame's pictures under `res` and its window mask
// under `masks`. False when one could not be written.
bool drawTeaserArtwork(const std::filesystem::path& res, const std::filesystem::path& masks);

}  // namespace artwork

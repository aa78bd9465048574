#pragma once

#include <filesystem>

namespace artwork {

// Draws the pictures of the magic bonus (the bottom bar's buttons and the
// wheel overlay) under `res`, the resource folder's assets/res, and their
// masks under `masks`. False when one could not be written.
bool drawMagicBonusArtwork(const std::filesystem::path& res, const std::filesystem::path& masks);

}  // namespace artwork

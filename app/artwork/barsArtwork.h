#pragma once

#include <filesystem>

namespace artwork {

// Draws the pictures of the lobby's bars (top bar, wallets, chip rain, side
// bar, custom effects, bottom bar and its entries) under `res`, the
// resource folder's assets/res, and the chest's gloss mask under `masks`.
// False when one could not be written.
bool drawBarsArtwork(const std::filesystem::path& res, const std::filesystem::path& masks);

}  // namespace artwork

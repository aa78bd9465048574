#pragma once

#include <filesystem>

namespace artwork {

// Draws the shop screen's own pictures (its top and bottom bars, the section
// separators) under `res`, the resource folder's assets/res. False when one
// could not be written.
bool drawShopScreenArtwork(const std::filesystem::path& res);

}  // namespace artwork

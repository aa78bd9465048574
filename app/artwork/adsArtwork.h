#pragma once

#include <filesystem>

namespace artwork {

// Draws the pictures of the joker bail-out, the booster shop with its box
// picks and the video collect screen under `res`, the resource folder's
// assets/res. False when one could not be written.
bool drawAdsArtwork(const std::filesystem::path& res);

}  // namespace artwork

#pragma once

#include <filesystem>

namespace artwork {

// Draws the personal jackpot's bottom-bar entry under `res`: its plate, the
// two bars with their fills and glows, the booster arrows, the lucky-number
// count's ball, the feature icon and the winner banner's plate. False when one could not be written.
bool drawPJPBarsArtwork(const std::filesystem::path& res);

}  // namespace artwork

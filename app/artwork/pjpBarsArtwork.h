#pragma once

#include <filesystem>

namespace artwork {

// Draws the personal jackpot's bottom-bar entry under `res`: its plate, the
// two bars with their fills and glows, the booster arrows, the lucky-number
// count's ball, the feature icon and the winner banner's plate. False when one could not be written.
bool drawPJPBarsArtwork(const std::filesystem::path& res);
// Under the resource folder root: the masks of the wallet's coin and of the
// entry's and the in-game status's bars, and the stand-in of the lucky-number
// collect skeleton in spine-assets/.
bool drawPJPBarsMasksAndSkeleton(const std::filesystem::path& root);

}  // namespace artwork

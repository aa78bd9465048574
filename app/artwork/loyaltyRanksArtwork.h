#pragma once

#include <filesystem>

namespace artwork {

// Draws the loyalty ranks' big gems, with and without their plate, under
// `res` ("loyalty_internal/ico_big_" + rank and "ico_big_blank_" + rank).
// False when one could not be written.
bool drawLoyaltyRanksArtwork(const std::filesystem::path& res);

}  // namespace artwork

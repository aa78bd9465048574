#pragma once

#include <filesystem>

namespace artwork {

// Draws the booked-rewards overlay's pictures (panel, chip stack, close
// image, and the "real-" variants of panel and chip stack) under `res`, the
// resource folder's assets/res. False when one could not be written.
bool drawBookedRewardsArtwork(const std::filesystem::path& res);

}  // namespace artwork

#pragma once

#include <filesystem>

namespace artwork {

// Draws the chip insurance's pictures under `res`, the resource folder's
// assets/res: the screen's panel, headlines, active badge, amount plate and
// chip, and the payout banner's plate. False when one could not be written.
bool drawInsuranceArtwork(const std::filesystem::path& res);

}  // namespace artwork

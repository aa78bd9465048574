#pragma once

#include <filesystem>

namespace artwork {

// Draws the physical prize's pictures under `res` (assets/res): the prize
// overlay's glow, rays, card faces, dimmer and frames, and the delivery
// form's field backgrounds and send button. False when one could not be
// written.
bool drawRealPrizeArtwork(const std::filesystem::path& res);

}  // namespace artwork

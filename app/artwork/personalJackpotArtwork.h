#pragma once

#include <filesystem>

namespace artwork {

// Draws the personal jackpot's lobby pictures (the lucky ball, the
// call-to-action button and the close button) under `res`. False when one
// could not be written.
bool drawPersonalJackpotArtwork(const std::filesystem::path& res);
// Draws the draw wheel's masks (the glow's highlight sweep and the arrows'
// window) under `masks`.
bool drawPersonalJackpotMasks(const std::filesystem::path& masks);

}  // namespace artwork

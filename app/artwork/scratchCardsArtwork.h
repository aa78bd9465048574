#pragma once

#include <filesystem>

namespace artwork {

// Draws the pictures the scratch cards share across their card sets (the
// cover's flake, the controls, the counter's plate, the win's crown, rays,
// amount box and chip stacks) under `res`, the resource folder's
// assets/res. False when one could not be written.
bool drawScratchCardsArtwork(const std::filesystem::path& res);

}  // namespace artwork

#pragma once

#include <filesystem>

namespace artwork {

// Draws the league overlay's pictures under `res` (tab menu and buttons,
// the own league's box, badges, star plates, displays and bar, the ranking's
// banner and rows, the overview's bar) and its bubbles' mask under `masks`.
// False when one could not be written.
bool drawLeagueScreensArtwork(const std::filesystem::path& res, const std::filesystem::path& masks);

}  // namespace artwork

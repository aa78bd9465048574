#pragma once

#include <filesystem>

namespace artwork {

// Draws the event leaderboard's pictures under `res` (the resource folder's
// assets/res) and its avatar mask under `masks`. False when one could not
// be written.
bool drawLeaderboardArtwork(const std::filesystem::path& res, const std::filesystem::path& masks);

}  // namespace artwork

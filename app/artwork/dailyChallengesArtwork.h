#pragma once

#include <filesystem>

namespace artwork {

// The daily challenges overview's resource pictures under `res` (both
// layouts: diamonds, rows, frame, boxes, icons, progress bar) and the bar's
// mask under `masks`. False when one could not be written.
bool drawDailyChallengesArtwork(const std::filesystem::path& res, const std::filesystem::path& masks);

}  // namespace artwork

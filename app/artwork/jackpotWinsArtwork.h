#pragma once

#include <filesystem>

namespace artwork {

// Draws the pictures of the jackpot wheel ("jackpotwheel/...") and of the
// jackpot win screens ("jackpot-v2/win/...") under `res`, the resource
// folder's assets/res, and their masks under `masks`. False when one could
// not be written.
bool drawJackpotWinsArtwork(const std::filesystem::path& res, const std::filesystem::path& masks);

}  // namespace artwork

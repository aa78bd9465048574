#pragma once

#include <filesystem>

namespace artwork {

// Draws the pictures of the jackpot tier choice ("jackpot-v2/activate/..."),
// of the jackpot winners overlay ("jackpotbet/info/..."), of the legacy
// jackpot layers ("jackpot/...") and the locked game's header under `res`,
// the resource folder's assets/res. False when one could not be written.
bool drawJackpotTiersArtwork(const std::filesystem::path& res);

// Draws the winners overlay's masks ("jackpotbet/info/expandedtab_mask" and
// "src_player_mask") under `masks`, the resource folder's assets/masks.
bool drawJackpotWinnersMasks(const std::filesystem::path& masks);

}  // namespace artwork

#pragma once

#include <filesystem>

namespace artwork {

// The cake-day overlay's picture under `res` (the resource folder's
// assets/res): a birthday cake with candles on a party plate.
bool drawCakeDayArtwork(const std::filesystem::path& res);

}  // namespace artwork

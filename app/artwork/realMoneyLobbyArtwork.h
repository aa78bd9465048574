#pragma once

#include <filesystem>

namespace artwork {

// Draws the real-money lobby's resource pictures (its game cell, its info
// layer, its top bar) under `res`, the resource folder's assets/res.
bool drawRealMoneyLobbyArtwork(const std::filesystem::path& res);

}  // namespace artwork

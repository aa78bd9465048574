#pragma once

#include <filesystem>

namespace artwork {

// Draws the pictures of the lobby's games list (game icons, lock badge,
// free-spin display, list entries) under `res`, the resource folder's
// assets/res.
bool drawLobbyArtwork(const std::filesystem::path& res);

// Draws the content server's stand-in pictures (game thumbnails) under
// `folder`, the content server's app_production folder.
bool drawContentArtwork(const std::filesystem::path& folder);

}  // namespace artwork

#pragma once

#include <filesystem>

namespace artwork {

// The in-game banners' resource pictures (the star dust of the journey's
// star row, the avatar frame) under `res`, the resource folder's assets/res.
bool drawBannerArtwork(const std::filesystem::path& res);
// The banners' content pictures the content server hands out, under
// `content` (its app_production folder): backgrounds, the journey's parts
// and the game thumbnails. Drawn at the size banners show them.
bool drawBannerContent(const std::filesystem::path& content);

}  // namespace artwork

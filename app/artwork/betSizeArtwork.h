#pragma once

#include <filesystem>

namespace artwork {

// The bet-size challenge's resource pictures under `res` (the resource
// folder's assets/res): the gift overlay's panel, logo, rays and box, the
// selection screen's panels, the reward symbols of its items and the check
// box; and its two masks under `masks`. False when one could not be written.
bool drawBetSizeArtwork(const std::filesystem::path& res, const std::filesystem::path& masks);
// The server image popup's pictures of the slug "demo" that the content
// server hands out, under `content` (its app_production folder): without a
// locale and in German and English.
bool drawPopupContent(const std::filesystem::path& content);

}  // namespace artwork

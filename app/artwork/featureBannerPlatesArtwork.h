#pragma once

#include <filesystem>

namespace artwork {

// The other features' banner pictures the content server hands out, under
// `content` (its app_production folder): the board game's, the ball drop's,
// the risky bar's, the rapid rounds', the road to vegas's, the gold rush's,
// the multiplier wheel's, the temperature lottery's and the treasure cards'.
bool drawFeatureBannerPlates(const std::filesystem::path& content);

// The league banners' resource pictures under `res` (the division badges are
// the bars') and the treasure-card and multiplier-wheel banners' masks under
// `masks`.
bool drawLeagueBannerArtwork(const std::filesystem::path& res, const std::filesystem::path& masks);

}  // namespace artwork

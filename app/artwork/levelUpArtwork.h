#pragma once

#include <filesystem>

namespace artwork {

// The level-up screens' resource pictures under `res` (the resource folder's
// assets/res): star, rays, chip stacks, amount boxes, the reward cards, the
// stat boxes with their icons and the maximum level's pictures. False when
// one could not be written.
bool drawLevelUpArtwork(const std::filesystem::path& res);
// The level event's star the content server hands out, in German and
// English, under `content`/app_production.
bool drawLevelUpContent(const std::filesystem::path& content);

}  // namespace artwork

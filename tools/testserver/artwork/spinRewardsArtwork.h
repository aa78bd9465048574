#pragma once

#include <filesystem>

namespace artwork {

// The spin-rewards event's pictures as the content server hands them out,
// under <content>/events/spinrewards/: the in-game panel and flag, the two
// banners' plate parts, the help layer and the min-bet notice in both
// languages.
bool drawSpinRewardsContent(const std::filesystem::path& contentFolder);

}  // namespace artwork

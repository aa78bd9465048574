#pragma once

#include <filesystem>

namespace artwork {

// The games-list tiles that enter and leave the real-money lobby, as the
// content server hands them out in English and German
// (<content>/events/real-money-enter|real-money-exit/lobbyteaser_<locale>.png),
// and the real-money games' large thumbnails (games-live/<slug>/thumbnail[_<locale>]_big.png).
bool drawRealMoneyContent(const std::filesystem::path& contentFolder);

}  // namespace artwork

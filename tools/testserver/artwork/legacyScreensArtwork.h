#pragma once

#include <filesystem>

namespace artwork {

// The lobby teasers that open the first generation's screens (the legacy
// league, the legacy leaderboard and the cake day) as the content server
// hands them out: <content>/events/<slug>/lobbyteaser.png.
bool drawLegacyScreensContent(const std::filesystem::path& contentFolder);

}  // namespace artwork

#pragma once

#include <filesystem>

namespace artwork {

// The treasure path's panel beside the running slot, as the content server
// hands it out under "events/ftue/ingame/", drawn at the size it is shown.
bool drawTreasurePathContent(const std::filesystem::path& contentFolder);

}  // namespace artwork

#pragma once

#include <filesystem>

namespace artwork {

// The ball-drop board's glyph mask, an app picture under assets/masks/.
bool drawBallDropMasks(const std::filesystem::path& masks);
// The ball-drop event's lobby teaser on the content server.
bool drawBallDropContent(const std::filesystem::path& contentFolder);

}  // namespace artwork

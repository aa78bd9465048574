#pragma once

#include <filesystem>

namespace artwork {

// The treasure chest screen's resource pictures under `res` (its
// "revarevchest/" folder) and its masks under `masks`.
bool drawRevarevsTreasureArtwork(const std::filesystem::path& res, const std::filesystem::path& masks);

}  // namespace artwork

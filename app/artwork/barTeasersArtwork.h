#pragma once

#include <filesystem>

namespace artwork {

// The event teasers' resource pictures (spinner plates, the flag frame,
// the check) under `res` and the carousel's window under `masks`.
bool drawBarTeasersArtwork(const std::filesystem::path& res, const std::filesystem::path& masks);

}  // namespace artwork

#pragma once

#include <filesystem>

namespace artwork {

// The treasure path chests' masks under `masks` ("ftue/chest_mask" and
// "ftue/chest_big_mask"): they keep the opening's rays inside a soft
// oval around the chest. False when one could not be written.
bool drawTreasurePathMasks(const std::filesystem::path& masks);

}  // namespace artwork

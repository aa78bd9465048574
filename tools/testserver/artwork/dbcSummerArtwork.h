#pragma once

#include <filesystem>

namespace artwork {

// The summer calendar's stand-ins in the pack folder: the sea, boats and
// clouds, the flight cards, the flip board, the gift, the generic menu,
// wallet, booster and buttons, and its two sounds.
bool drawDbcSummerPack(const std::filesystem::path& pack);
// The Christmas 2018 calendar's stand-ins: its scenery, doors, banner,
// donation teasers, localised menu and the standing pieces.
bool drawDbcXmas18Pack(const std::filesystem::path& pack);

}  // namespace artwork

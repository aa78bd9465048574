#pragma once

#include <filesystem>

namespace artwork {

// The halloween calendar's stand-ins in the pack folder: its landscape,
// menu, wallet, booster, buttons, door numbers, badges, the pumpkins'
// skeleton with a skin per pumpkin and state, and its sounds.
bool drawDbcHalloweenPack(const std::filesystem::path& pack);

}  // namespace artwork

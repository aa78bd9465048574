#pragma once

#include <filesystem>

namespace artwork {

// The ball-drop event's panel beside a slot (<content>/events/ramses-bug/ingame/):
// the beetle collection's tablet, vessel, three beetle slots and its flag.
bool drawRamsesBugIngameContent(const std::filesystem::path& contentFolder);

}  // namespace artwork

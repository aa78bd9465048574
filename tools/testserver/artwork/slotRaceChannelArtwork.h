#pragma once

#include <filesystem>

namespace artwork {

// Draws the channel slot race's pack under folder/eventslotrace: the lobby
// choice, the resume question and the U track with its marker parts.
// False when a file could not be written.
bool drawChannelSlotRacePack(const std::filesystem::path& folder);

}  // namespace artwork

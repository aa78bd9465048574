#pragma once

#include <filesystem>

namespace artwork {

// The treasure chest's card beside the slot as the content server hands it
// out: <content>/events/revarevs-treasure/ingame/... (panel, logo, task bar,
// paging arrows, chest lights and sparks, the chest's gloss mask and its
// "open" caption in both languages). False when a file could not be written.
bool drawRevarevsTreasureIngameContent(const std::filesystem::path& contentFolder);

}  // namespace artwork

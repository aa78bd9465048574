#pragma once

#include <filesystem>

namespace artwork {

// The board game's in-game teaser pictures as the content server hands them
// out: <content>/events/treasurehunt/ingame/... (panel, bar, dice cup,
// buttons and the side bar's flag), drawn at the size they are shown.
bool drawBoardgameContent(const std::filesystem::path& contentFolder);

}  // namespace artwork

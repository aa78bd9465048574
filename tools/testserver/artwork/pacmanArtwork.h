#pragma once

#include <filesystem>

namespace artwork {

// The PAC-MAN competition's pictures of the content server: the help page
// (<content>/events/rivozadiravi2-pacman/infolayer/...) and the in-game
// teaser's background and flag.
bool drawPacManContent(const std::filesystem::path& contentFolder);

}  // namespace artwork

#pragma once

#include <filesystem>

namespace artwork {

// The bingo event's lobby teaser as the content server hands it out, in
// English and German (<content>/events/bingo/lobbyteaser_<locale>.png), its
// help pictures and the winter edition's help card.
bool drawBingoContent(const std::filesystem::path& contentFolder);

}  // namespace artwork

#pragma once

#include <filesystem>

namespace artwork {

// The bingo event's lobby teaser as the content server hands it out, in
// English and German (<content>/events/bingo/lobbyteaser_<locale>.png), its
// help pictures and the winter edition's help card.
bool drawBingoContent(const std::filesystem::path& contentFolder);

// The resting balls of the bingo tank beside the slot, among the app's
// pictures: the tank shows them before the bingo pack may be there
// (<res>/bingo/tank-ball-<colour>.png).
bool drawBingoAppArtwork(const std::filesystem::path& res);

}  // namespace artwork

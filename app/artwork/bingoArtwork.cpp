#include "app/artwork/bingoArtwork.h"

#include <string>

#include "app/artwork/ArtworkKit.h"

namespace artwork {

bool drawBingoContent(const std::filesystem::path& contentFolder) {
    const engine::Color violet = rgb(122, 47, 176);
    const engine::Color night = rgb(42, 26, 110);
    bool ok = true;
    for (const std::string locale : {"en", "de"}) {
        ok &= drawAll(contentFolder / "events" / "bingo",
                      {{"lobbyteaser_" + locale, 109, 200, wordedOn(gradientPlate(violet, night, kGold), "Bingo", kWhite, 0.15)}});
    }
    return ok;
}

}  // namespace artwork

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
    // The help teaser's picture and button, with and without the language,
    // and the winter edition's card with and without real prizes.
    const auto help = contentFolder / "events" / "bingo" / "infolayer";
    const auto winter = contentFolder / "events" / "xmas18-winteredition-info";
    for (const std::string part : {"", "_en", "_de"}) {
        ok &= drawAll(help, {{"bg" + part, 1136, 640, wordedOn(gradientPlate(violet, night, kGold, 0.04), "Bingo rules", kWhite, 0.08)},
                             {"button" + part, 300, 80, wordedOn(gradientPlate(kGold, kDeepGold, kWhite, 0.45), "OK", kWhite, 0.5)}});
        ok &= drawAll(winter, {{"winter_info" + part, 600, 400, wordedOn(gradientPlate(rgb(200, 235, 255), rgb(60, 140, 220), kWhite, 0.08), "Winter prizes", kWhite, 0.12)},
                               {"winter_info_noprize" + part, 600, 400, wordedOn(gradientPlate(rgb(200, 235, 255), rgb(60, 140, 220), kWhite, 0.08), "Winter edition", kWhite, 0.12)}});
    }
    return ok;
}

}  // namespace artwork

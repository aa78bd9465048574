#include "tools/testserver/artwork/realMoneyArtwork.h"

#include <string>
#include <utility>
#include <vector>

#include "tools/artwork/ArtworkKit.h"

namespace artwork {

bool drawRealMoneyContent(const std::filesystem::path& contentFolder) {
    // The games list's teaser frame has small rounded corners and a black
    // back: a plate with small corners fills it instead of showing black
    // around an oval.
    constexpr double kTeaserCorner = 0.05;
    // The word keeps a margin inside the frame's gold rim.
    constexpr double kTeaserWord = 0.07;
    bool ok = true;
    for (const std::string locale : {"en", "de"}) {
        const bool en = locale == "en";
        ok &= drawAll(contentFolder / "events" / "real-money-enter",
                      {{"lobbyteaser_" + locale, 109, 200,
                        wordedOn(gradientPlate(rgb(40, 170, 90), rgb(10, 80, 40), kGold, kTeaserCorner), en ? "Real money" : "Echtgeld",
                                 kWhite, kTeaserWord)}});
        ok &= drawAll(contentFolder / "events" / "real-money-exit",
                      {{"lobbyteaser_" + locale, 109, 200,
                        wordedOn(gradientPlate(rgb(60, 110, 200), rgb(20, 40, 110), kGold, kTeaserCorner),
                                 en ? "Social casino" : "Zur Lobby", kWhite, kTeaserWord)}});
    }
    // The real-money lobby's large thumbnails, shown at half their size in
    // its 140-wide cells; the multilingual game has one per language.
    const std::vector<std::pair<std::string, std::string>> games = {{"emerald-spire/thumbnail_big", "Emerald Spire"},
                                                                     {"golden-lotus/thumbnail_big", "Golden Lotus"},
                                                                     {"crystal-reels/thumbnail_en_big", "Crystal Reels"},
                                                                     {"crystal-reels/thumbnail_de_big", "Kristallwalzen"},
                                                                     {"silver-comet/thumbnail_big", "Silver Comet"}};
    // Their ordinary thumbnails, which the game's loading screen shows.
    const std::vector<std::pair<std::string, std::string>> small = {{"emerald-spire/thumbnail", "Emerald Spire"},
                                                                     {"golden-lotus/thumbnail", "Golden Lotus"},
                                                                     {"crystal-reels/thumbnail_en", "Crystal Reels"},
                                                                     {"crystal-reels/thumbnail_de", "Kristallwalzen"},
                                                                     {"silver-comet/thumbnail", "Silver Comet"}};
    for (const auto& [name, title] : small) {
        ok &= drawAll(contentFolder / "games-live",
                      {{name, 128, 128, wordedOn(gradientPlate(rgb(200, 160, 40), rgb(90, 50, 10), kWhite, 0.12), title,
                                                 kWhite, 0.12)}});
    }
    // At half size and 31 units above the card's centre they end 1 unit
    // inside the card's top edge.
    for (const auto& [name, title] : games) {
        ok &= drawAll(contentFolder / "games-live",
                      {{name, 240, 232, wordedOn(gradientPlate(rgb(200, 160, 40), rgb(90, 50, 10), kWhite, 0.12), title,
                                                 kWhite, 0.09)}});
    }
    return ok;
}

}  // namespace artwork

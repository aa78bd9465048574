/*
 * Draws one lobby teaser picture for each of four event folders under the content folder, all
 * through one shared plate recipe that differs in colours and word.
 */
#include "tools/testserver/artwork/legacyScreensArtwork.h"

#include "tools/artwork/ArtworkKit.h"

namespace artwork {

bool drawLegacyScreensContent(const std::filesystem::path& contentFolder) {
    const auto plate = [](engine::Color top, engine::Color bottom, const char* word) {
        return wordedOn(bannerPlate(top, bottom), word, kWhite, 0.09);
    };
    // The && chain stops at the first folder that fails, so the folders after it are not drawn in
    // that run and the caller gets false.
    return drawAll(contentFolder / "events" / "legacy-league",
                   {{"lobbyteaser", 109, 200, plate(rgb(30, 140, 90), rgb(10, 60, 40), "LIGA")}}) &&
           drawAll(contentFolder / "events" / "legacy-leaderboard",
                   {{"lobbyteaser", 109, 200, plate(rgb(200, 150, 40), rgb(110, 60, 10), "RANGLISTE")}}) &&
           drawAll(contentFolder / "events" / "cake-day",
                   {{"lobbyteaser", 109, 200, plate(rgb(230, 110, 200), rgb(120, 30, 110), "JUBILÄUM")}}) &&
           // A teaser that opens the multiplier wheel's own screen by its path.
           drawAll(contentFolder / "events" / "wheel-screen",
                   {{"lobbyteaser", 109, 200, plate(rgb(120, 60, 200), rgb(50, 20, 110), "RAD")}});
}

}  // namespace artwork

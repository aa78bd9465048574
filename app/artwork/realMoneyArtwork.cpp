/*
 * Draws the English and German lobby teasers for entering and leaving real-money play, one picture
 * per language in each of two event folders.
 */
#include "app/artwork/realMoneyArtwork.h"

#include <string>

#include "app/artwork/ArtworkKit.h"

namespace artwork {

bool drawRealMoneyContent(const std::filesystem::path& contentFolder) {
    bool ok = true;
    // Held as a std::string so that `==` compares text and `+` joins it to the picture's name.
    for (const std::string locale : {"en", "de"}) {
        const bool en = locale == "en";
        // `&=` still runs every draw after a failure, where `&&` would skip the rest.
        ok &= drawAll(contentFolder / "events" / "real-money-enter",
                      {{"lobbyteaser_" + locale, 109, 200,
                        wordedOn(gradientPlate(rgb(40, 170, 90), rgb(10, 80, 40), kGold), en ? "Real money" : "Echtgeld",
                                 kWhite, 0.1)}});
        ok &= drawAll(contentFolder / "events" / "real-money-exit",
                      {{"lobbyteaser_" + locale, 109, 200,
                        wordedOn(gradientPlate(rgb(60, 110, 200), rgb(20, 40, 110), kGold),
                                 en ? "Social casino" : "Zur Lobby", kWhite, 0.1)}});
    }
    return ok;
}

}  // namespace artwork

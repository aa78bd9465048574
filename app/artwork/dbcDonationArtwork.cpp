/*
 * Draws the donation event's lobby teaser in English and German, both on the same pink plate.
 */
#include "app/artwork/dbcDonationArtwork.h"

#include <string>

#include "app/artwork/ArtworkKit.h"

namespace artwork {

bool drawDbcDonationContent(const std::filesystem::path& contentFolder) {
    const auto folder = contentFolder / "events" / "dbc-spring-donate";
    bool ok = true;
    for (const std::string locale : {"en", "de"}) {
        // The locale names the file and picks the word: "de" gives lobbyteaser_de with "Spenden".
        ok &= drawAll(folder, {{"lobbyteaser_" + locale, 109, 200,
                                wordedOn(gradientPlate(rgb(240, 120, 170), rgb(150, 40, 90), kGold),
                                         locale == "en" ? "Donate" : "Spenden", kWhite)}});
    }
    return ok;
}

}  // namespace artwork

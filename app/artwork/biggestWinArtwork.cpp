// Drawn at twice the units the overlay shows them in (264 x 109, 445 x 64).
#include "app/artwork/biggestWinArtwork.h"

#include <string>

#include "app/artwork/ArtworkKit.h"

namespace artwork {

// Each locale gets the same three pictures under its own suffix. The first bears no word, so its
// two files are painted alike and differ in name only.
bool drawBiggestWinContent(const std::filesystem::path& contentFolder) {
    bool ok = true;
    const auto folder = contentFolder / "events2" / "are-you-a-big-winner";
    // A std::string rather than a char pointer, so that `+ locale` below joins text. Any locale
    // but "en" would get the German words.
    for (const std::string locale : {"en", "de"}) {
        const bool en = locale == "en";
        // `&=` still draws the German set when the English one failed, and keeps that failure for
        // the result.
        ok &= drawAll(folder, {{"custom_windisplay1_" + locale, 528, 218,
                                gradientPlate(rgb(60, 20, 90), rgb(20, 5, 40), kGold, 0.12)},
                               {"custom_windisplay2_" + locale, 890, 128,
                                wordedOn(gradientPlate(kGold, rgb(200, 120, 20), kWhite, 0.4),
                                         en ? "DOUBLE YOUR RECORD!" : "REKORD VERDOPPELT!", rgb(80, 20, 90), 0.5)},
                               {"custom_windisplay3_" + locale, 890, 128,
                                wordedOn(gradientPlate(kGold, rgb(200, 120, 20), kWhite, 0.4),
                                         en ? "NEW RECORD WIN!" : "NEUER REKORDGEWINN!", rgb(80, 20, 90), 0.5)}});
    }
    return ok;
}

}  // namespace artwork

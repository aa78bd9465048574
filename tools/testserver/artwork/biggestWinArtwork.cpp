// Drawn at twice the units the overlay shows them in (264 x 109, 445 x 64).
#include "tools/testserver/artwork/biggestWinArtwork.h"

#include <string>
#include <utility>

#include "tools/artwork/ArtworkKit.h"

namespace artwork {
namespace {

// The record form: the overlay writes the old record on its upper line (18
// above the middle) and the new one on its lower line (20 below it). The form
// names the upper line and sets a chip at the right end of both, clear of the
// numbers and of the multiplier badge on its left edge, so the two amounts
// read as the player's records in chips.
Paint recordForm(std::string caption) {
    return [caption](engine::Group& g, double w, double h) {
        gradientPlate(rgb(60, 20, 90), rgb(20, 5, 40), kGold, 0.12)(g, w, h);
        const double u = w / 264;
        letter(g, caption, w / 2, h / 2 - 42 * u, 8 * u, rgb(200, 190, 215));
        for (const auto& [dy, r] : {std::pair{-18.0, 8.0}, std::pair{20.0, 11.0}}) {
            auto chip = engine::Group::create(&g);
            const double d = 2 * (r + 3) * u;
            chip->setPosition(w / 2 + 108 * u - d / 2, h / 2 + dy * u - d / 2);
            casinoChip(*chip, d, d);
        }
    };
}

}  // namespace

bool drawBiggestWinContent(const std::filesystem::path& contentFolder) {
    bool ok = true;
    const auto folder = contentFolder / "events2" / "are-you-a-big-winner";
    for (const std::string locale : {"en", "de"}) {
        const bool en = locale == "en";
        ok &= drawAll(folder, {{"custom_windisplay1_" + locale, 528, 218,
                                recordForm(en ? "YOUR RECORD SO FAR" : "DEIN BISHERIGER REKORD")},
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

/*
 * Paints the teaser card pictures of four event folders below events2, each folder with its own
 * backgrounds, buttons or numbered symbols. Backgrounds come from one local helper that puts a
 * word on a gold-rimmed gradient, while the kit supplies the discs and info buttons. The groups
 * don't depend on each other, and their results are gathered in one flag, so a failed group
 * doesn't keep the later ones from being drawn.
 */
#include "app/artwork/featureSuperTeasersArtwork.h"

#include <string>
#include <utility>

#include "app/artwork/ArtworkKit.h"

namespace artwork {

namespace {

Paint cardPlate(engine::Color top, engine::Color bottom, const char* word) {
    return wordedOn(gradientPlate(top, bottom, kGold, 0.06), word, kWhite, 0.05);
}

}  // namespace

bool drawFeatureSuperTeasersContent(const std::filesystem::path& contentFolder) {
    const auto events = contentFolder / "events2";
    bool ok = true;
    // Pixels twice the cards' units.
    for (const auto& [locale, name] : {std::pair{"_de", "GRÖSSTER GEWINNER"}, std::pair{"_en", "BIGGEST WINNER"}}) {
        // The suffix becomes part of the file name, giving super_bg_de and super_bg_en. Building a
        // std::string first is needed because two character pointers can't be added.
        ok &= drawAll(events / "are-you-a-big-winner",
                      {{std::string("super_bg") + locale, 365, 720, cardPlate(rgb(40, 20, 90), rgb(120, 20, 60), name)}});
    }
    ok &= drawAll(events / "vivudadar", {{"super_bg", 425, 720, cardPlate(rgb(200, 150, 60), rgb(90, 50, 20), "BALLFALL")},
                                         {"super_infobutton", 118, 122, teaserInfoButton()},
                                         {"super_bug", 66, 70, wordedDisc(rgb(90, 200, 90), rgb(20, 90, 40), "B")}});
    ok &= drawAll(events / "risky-bar", {{"super_bg", 212, 320, cardPlate(rgb(30, 110, 160), rgb(10, 40, 70), "RISIKO-BAR")},
                                         {"super_infobutton", 60, 60, teaserInfoButton()}});
    // The upper bound is included, so four files come out, symbol_0 to symbol_3, each showing the
    // digit its name ends in.
    for (int field = 0; field <= 3; ++field) {
        const std::string digit = std::to_string(field);
        ok &= drawAll(events / "risky-bar", {{"symbol_" + digit, 36, 36,
                                              wordedDisc(rgb(250, 210, 80), rgb(180, 110, 20), digit)}});
    }
    // The Halloween scrapbook card: translated background, button and header.
    const auto halloween = events / "halloween2017-sb-noprizes";
    // Both languages get the same paint and the same header word; only the file names differ.
    for (const char* locale : {"_de", "_en"}) {
        const std::string l = locale;
        ok &= drawAll(halloween, {{"super_bg" + l, 212, 320, cardPlate(rgb(60, 20, 90), rgb(20, 10, 30), "")},
                                  {"super_infobutton" + l, 60, 60, teaserInfoButton()},
                                  {"header" + l, 180, 60,
                                   wordedOn(bannerPlate(rgb(240, 120, 20), rgb(140, 50, 10)), "HALLOWEEN", kWhite, 0.4)}});
    }
    // The field's symbol: in the top teaser it stands 6 points above the
    // centre at 0.8, above the parts counter of a tile 41.5 high.
    for (int field = 0; field <= 6; ++field) {
        // Seven symbols, 0 to 6. At 26 pixels one is 13 units high, or 10.4 at the 0.8 scale;
        // centred 6 above the middle, it ends 0.8 above it.
        const std::string digit = std::to_string(field);
        ok &= drawAll(halloween, {{"symbol_" + digit, 26, 26, wordedDisc(rgb(250, 150, 40), rgb(150, 60, 10), digit)}});
    }
    return ok;
}

}  // namespace artwork

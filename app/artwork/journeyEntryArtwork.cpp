// The jackpot journey's entry in the lobby's bottom bar: its logo and the
// star beside the collected stars. Sizes are in pixels, twice the units.
#include "app/artwork/journeyEntryArtwork.h"

#include <algorithm>

#include "tools/artwork/ArtworkKit.h"

namespace artwork {
namespace {

// The star keeps to the picture's left square: the clear strip on its right
// is the gap the entry leaves between the star and the label beside it.
void star(engine::Group& g, double w, double h) {
    const double side = std::min(w, h);
    polygon(g, starPoints(side / 2, h / 2, side / 2, side / 4.5))->setFill(kGold);
}

}  // namespace

bool drawJourneyEntryArtwork(const std::filesystem::path& res) {
    // The entry puts its label 13 units under its centre, just below the
    // logo: the logo's plate keeps to the picture's upper part and leaves the
    // bottom clear, so the label stands apart from it.
    // The logo carries no word: a flag at the end of a dotted road, so it
    // reads the same in every language beside the entry's translated label.
    const Paint base = gradientPlate(rgb(60, 150, 220), rgb(20, 60, 130), kGold, 0.4);
    const Paint plate = [base](engine::Group& g, double w, double h) {
        base(g, w, h);
        for (int i = 0; i < 4; ++i)
            engine::Circle::create(&g, w * (0.22 + 0.09 * i), h * (0.68 - 0.05 * i), h * 0.05)->setFill(kWhite);
        const double x = w * 0.62, top = h * 0.2, foot = h * 0.78;
        engine::Rect::create(&g, x, (top + foot) / 2, 3, foot - top)->setFill(kWhite);
        polygon(g, {{x + 1.5, top}, {x + 1.5 + w * 0.18, top + h * 0.12}, {x + 1.5, top + h * 0.24}})->setFill(kGold);
    };
    return drawAll(res, {{"bottombar-v3/journey/jj_logo_lobbybar", 110, 60,
                          [plate](engine::Group& g, double w, double h) { plate(g, w, h * 0.74); }},
                         {"bottombar-v3/journey/jj_star_lobbybar_2", 36, 28, star}});
}

}  // namespace artwork

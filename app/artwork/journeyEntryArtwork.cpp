// The jackpot journey's entry in the lobby's bottom bar: its logo and the
// star beside the collected stars. Sizes are in pixels, twice the units.
#include "app/artwork/journeyEntryArtwork.h"

#include <algorithm>

#include "app/artwork/ArtworkKit.h"

namespace artwork {
namespace {

void star(engine::Group& g, double w, double h) {
    polygon(g, starPoints(w / 2, h / 2, std::min(w, h) / 2, std::min(w, h) / 4.5))->setFill(kGold);
}

}  // namespace

bool drawJourneyEntryArtwork(const std::filesystem::path& res) {
    // The entry puts its label 13 units under its centre, just below the
    // logo: the logo's plate keeps to the picture's upper part and leaves the
    // bottom clear, so the label stands apart from it.
    const Paint plate = wordedOn(gradientPlate(rgb(60, 150, 220), rgb(20, 60, 130), kGold, 0.4), "REISE", kWhite, 0.38);
    return drawAll(res, {{"bottombar-v3/journey/jj_logo_lobbybar", 110, 60,
                          [plate](engine::Group& g, double w, double h) { plate(g, w, h * 0.74); }},
                         {"bottombar-v3/journey/jj_star_lobbybar_2", 28, 28, star}});
}

}  // namespace artwork

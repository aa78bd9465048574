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
    return drawAll(res, {{"bottombar-v3/journey/jj_logo_lobbybar", 110, 60,
                          wordedOn(gradientPlate(rgb(60, 150, 220), rgb(20, 60, 130), kGold, 0.4), "JOURNEY", kWhite, 0.35)},
                         {"bottombar-v3/journey/jj_star_lobbybar_2", 28, 28, star}});
}

}  // namespace artwork

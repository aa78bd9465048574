#include "tools/testserver/artwork/derbyArtwork.h"

#include <cmath>
#include <vector>

#include "tools/artwork/ArtworkKit.h"
#include "tools/artwork/sideBarPanelArtwork.h"

namespace artwork {

bool drawDerbyTeaserContent(const std::filesystem::path& contentFolder) {
    const engine::Color turf = rgb(60, 140, 60), deepTurf = rgb(20, 70, 25);
    const std::vector<Picture> pictures = {
        {"bg", 136, 300, sideBarPanel(wordedOn(gradientPlate(turf, deepTurf, kGold, 0.04), "Derby", kWhite, 0.3))},
        // A gold horseshoe in the flag's upper half: the lower half carries
        // the progress bar and the time that a flag display may lay over it.
        {"event_flag/event_flag", 30, 44, [=](engine::Group& g, double w, double h) {
             gradientPlate(turf, deepTurf, kDeepGold)(g, w, h);
             std::vector<engine::Point> shoe;
             for (int a = 200; a >= -20; a -= 10) {
                 const double t = a * 3.14159265358979323846 / 180;
                 shoe.push_back({w / 2 + w * 0.26 * std::cos(t), h * 0.34 - w * 0.26 * std::sin(t)});
             }
             strokes(g, shoe, kGold, w * 0.13);
         }}};
    // The event's theme folder, and the teaser's own slug for a record without a theme.
    bool ok = true;
    for (const char* folder : {"rivozadiravi2-derby", "team-derby"}) {
        ok &= drawAll(contentFolder / "events" / folder / "ingame", pictures);
    }
    return ok;
}

}  // namespace artwork

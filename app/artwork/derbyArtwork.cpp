#include "app/artwork/derbyArtwork.h"

#include <vector>

#include "app/artwork/ArtworkKit.h"

namespace artwork {

bool drawDerbyTeaserContent(const std::filesystem::path& contentFolder) {
    const engine::Color turf = rgb(60, 140, 60), deepTurf = rgb(20, 70, 25);
    const std::vector<Picture> pictures = {
        {"bg", 136, 300, wordedOn(gradientPlate(turf, deepTurf, kGold, 0.04), "Derby", kWhite, 0.3)},
        {"event_flag/event_flag", 30, 44, wordedOn(gradientPlate(turf, deepTurf, kDeepGold), "D", kWhite)}};
    // The event's theme folder, and the teaser's own slug for a record without a theme.
    bool ok = true;
    for (const char* folder : {"rivozadiravi2-derby", "team-derby"}) {
        ok &= drawAll(contentFolder / "events" / folder / "ingame", pictures);
    }
    return ok;
}

}  // namespace artwork

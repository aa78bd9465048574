// The horse race's stand-in pictures. Sizes are in pixels, twice the units.
#include "app/artwork/derbyEventArtwork.h"

#include "app/artwork/ArtworkKit.h"
#include "engine/display/Group.h"

namespace artwork {

bool drawDerbyEventPack(const std::filesystem::path& folder) {
    const auto pack = folder / "derbyevent";
    const engine::Color turf = rgb(40, 110, 50), deepTurf = rgb(15, 60, 25);
    return drawAll(pack / "common", {
        {"top", 360, 60, gradientPlate(turf, deepTurf, kGold, 0.3)},
        {"coin_zk", 32, 32, wordedDisc(kGold, rgb(160, 110, 20), "")},
    });
}

}  // namespace artwork

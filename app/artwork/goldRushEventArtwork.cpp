// The gold rush's stand-in pictures. Sizes are in pixels, twice the units.
#include "app/artwork/goldRushEventArtwork.h"

#include "app/artwork/ArtworkKit.h"

namespace artwork {

bool drawGoldRushEventPack(const std::filesystem::path& folder) {
    const auto pack = folder / "goldrushevent";
    const engine::Color rock = rgb(95, 70, 45), deepRock = rgb(45, 30, 20), cream = rgb(255, 240, 200);
    return drawAll(pack / "lobby", {
        {"gold_barren", 360, 120, gradientPlate(rock, deepRock, kGold, 0.2)},
        {"gold", 220, 90, wordedOn({}, "GOLD", kGold, 0.6)},
        {"rush", 220, 90, wordedOn({}, "RUSH", cream, 0.6)},
    });
}

}  // namespace artwork

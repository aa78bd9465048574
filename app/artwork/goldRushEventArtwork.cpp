// The gold rush's stand-in pictures. Sizes are in pixels, twice the units.
#include "app/artwork/goldRushEventArtwork.h"

#include "app/artwork/ArtworkKit.h"

namespace artwork {

// The lobby and misc folders both hold files named gold and rush, at different sizes, so the
// folder is what tells them apart. Their words are given an empty paint as base instead of a
// plate.
bool drawGoldRushEventPack(const std::filesystem::path& folder) {
    const auto pack = folder / "goldrushevent";
    const engine::Color rock = rgb(95, 70, 45), deepRock = rgb(45, 30, 20), cream = rgb(255, 240, 200);
    bool ok = drawAll(pack / "lobby", {
        {"gold_barren", 360, 120, gradientPlate(rock, deepRock, kGold, 0.2)},
        {"gold", 220, 90, wordedOn({}, "GOLD", kGold, 0.6)},
        {"rush", 220, 90, wordedOn({}, "RUSH", cream, 0.6)},
    });
    ok &= drawAll(pack / "misc", {
        {"gold", 200, 80, wordedOn({}, "GOLD", kGold, 0.7)},
        {"rush", 200, 80, wordedOn({}, "RUSH", cream, 0.7)},
    });
    // Both buttons share size, rim and last number and differ only in their gradient, so a change
    // to one's shape belongs in the other too.
    ok &= drawAll(pack / "playon", {
        {"bg_playon", 600, 340, gradientPlate(rock, deepRock, kGold, 0.08)},
        {"bg_teamswitch", 640, 360, gradientPlate(rock, deepRock, kGold, 0.08)},
        {"btn_norm", 260, 80, gradientPlate(rgb(250, 200, 60), rgb(190, 120, 20), kWhite, 0.4)},
        {"btn_grey", 260, 80, gradientPlate(rgb(170, 170, 170), rgb(90, 90, 90), kWhite, 0.4)},
    });
    return ok;
}

}  // namespace artwork

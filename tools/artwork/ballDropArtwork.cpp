#include "tools/artwork/ballDropArtwork.h"

#include <string>

#include "tools/artwork/ArtworkKit.h"

namespace artwork {

bool drawBallDropMasks(const std::filesystem::path& masks) {
    // White shows, black hides: a soft band of light across the middle that
    // the board sweeps along each glyph strip.
    const auto band = [](engine::Group& g, double w, double h) {
        box(g, w / 2, h / 2, w, h, engine::Color{0, 0, 0, 1});
        // Many thin steps, each shorter and brighter than the one under it, so
        // the band is brightest in its middle and fades to its ends.
        constexpr int kSteps = 24;
        for (int i = 0; i < kSteps; ++i) {
            const double share = 1 - static_cast<double>(i) / kSteps, light = static_cast<double>(i + 1) / kSteps;
            box(g, w / 2, h / 2, w, h * 0.25 * share, engine::Color{light, light, light, 1});
        }
    };
    return drawAll(masks, {{"vivudadar/hiero_mask", 40, 520, band}});
}

bool drawBallDropContent(const std::filesystem::path& contentFolder) {
    // The word stands in the player's language, small enough to stay inside
    // the carousel's window, which the plate fills with barely rounded corners.
    const auto plate = [](const char* word) {
        return wordedOn(gradientPlate(rgb(40, 90, 170), rgb(20, 30, 70), kGold, 0.04), word, kWhite, 0.11);
    };
    return drawAll(contentFolder / "events" / "vivudadar",
                   {{"lobbyteaser", 109, 200, plate("Ball drop")},
                    {"lobbyteaser_en", 109, 200, plate("Ball drop")},
                    {"lobbyteaser_de", 109, 200, plate("Ballfall")}});
}

}  // namespace artwork

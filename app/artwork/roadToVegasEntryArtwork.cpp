// The road-to-vegas sign of the bottom bar: its plate with three lamps, the
// logo over the label, the three stars over their bases and the badge of
// stars to collect. Sizes are in pixels, twice the units.
#include "app/artwork/roadToVegasEntryArtwork.h"

#include <algorithm>
#include <string>

#include "tools/artwork/ArtworkKit.h"

namespace artwork {
namespace {

const engine::Color kSignNeon = rgb(255, 90, 170), kSignNight = rgb(40, 10, 60);

void signStar(engine::Group& g, double w, double h, engine::Color fill) {
    polygon(g, starPoints(w / 2, h / 2, std::min(w, h) / 2, std::min(w, h) / 4.5))->setFill(fill);
}

// One lamp of the plate's top edge lit, at a quarter, half or three quarters
// of its width: inside the rim, above the logo's plate.
constexpr double kLampY = 0.145, kLampRadius = 0.055;
Paint signLamp(double share) {
    return [share](engine::Group& g, double w, double h) {
        engine::Circle::create(&g, w * share, h * kLampY, h * kLampRadius)->setFill(rgb(255, 240, 160));
    };
}

}  // namespace

bool drawRoadToVegasEntryArtwork(const std::filesystem::path& res) {
    const std::string p = "bottombar-v3/r2v/";
    return drawAll(res, {
        // The three lamps' dark sockets on the top edge, so a lamp that lights
        // reads as one of a row.
        {p + "r2v_bg", 140, 100,
         [](engine::Group& g, double w, double h) {
             gradientPlate(rgb(90, 30, 120), kSignNight, kSignNeon, 0.2)(g, w, h);
             for (double share : {0.25, 0.5, 0.75}) {
                 engine::Circle::create(&g, w * share, h * kLampY, h * kLampRadius)->setFill(rgb(70, 40, 60));
             }
         }},
        {p + "r2v_light1", 140, 100, signLamp(0.25)},
        {p + "r2v_light2", 140, 100, signLamp(0.5)},
        {p + "r2v_light3", 140, 100, signLamp(0.75)},
        {p + "r2v_light_all", 140, 100,
         [](engine::Group& g, double w, double h) {
             for (double share : {0.25, 0.5, 0.75}) signLamp(share)(g, w, h);
         }},
        {p + "r2v_logo", 110, 36, wordedOn(gradientPlate(kSignNeon, rgb(150, 20, 90), kGold, 0.4), "VEGAS", kWhite, 0.5)},
        // Small enough to sit above the progress bar just under them, and the
        // badge only touches the third star's corner.
        {p + "r2v_starbase", 16, 16, [](engine::Group& g, double w, double h) { signStar(g, w, h, rgb(20, 10, 30)); }},
        {p + "r2v_star_full", 16, 16, [](engine::Group& g, double w, double h) { signStar(g, w, h, kGold); }},
        // Small, so at its place right of the stars it leaves the third star whole but for a tip.
        {p + "r2v_collectable", 12, 12, wordedDisc(rgb(255, 80, 80), rgb(170, 20, 30), "!")},
        {"common-v2/fill_levelbar_glow", 24, 16, sparkleGlow(rgb(255, 250, 220))},
    });
}

}  // namespace artwork

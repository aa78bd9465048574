// The pictures the scratch cards share across their card sets. Sizes are
// in pixels, twice the units the views place them in: a field's cover is
// 94 x 59 with flakes 15 apart.
#include "app/artwork/scratchCardsArtwork.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "tools/artwork/ArtworkKit.h"

namespace artwork {
namespace {

using engine::Color;
using engine::Group;

const Color kSilver = rgb(190, 195, 210);
const Color kNight = rgb(30, 14, 60);

Paint plate(Color top, Color bottom, double radius) {
    return [=](Group& g, double w, double h) {
        auto shape = engine::RoundedRect::create(&g, w / 2, h / 2, w - 6, h - 6, radius);
        shape->setFill(engine::LinearGradient{top, bottom});
        shape->setStroke(kGold, 4);
    };
}

Paint glow(Color colour) {
    return [=](Group& g, double w, double h) {
        auto light = engine::Ellipse::create(&g, w / 2, h / 2, w, h);
        light->setFill(engine::RadialGradient{colour, {colour.r, colour.g, colour.b, 0}});
    };
}

// A silver flake of the scratch cover, a little larger than its 15 step so
// neighbours overlap: one flat colour with a few specks, so that the
// overlapping flakes read as one even coat, not as a stack of tiles.
void flake(Group& g, double w, double h) {
    box(g, w / 2, h / 2, w, h, kSilver);
    struct Speck {
        double x, y;
        bool light;
    };
    for (const Speck& s : {Speck{0.25, 0.3, true}, Speck{0.7, 0.2, false}, Speck{0.55, 0.7, true}, Speck{0.15, 0.8, false}}) {
        auto speck = engine::Circle::create(&g, w * s.x, h * s.y, w * 0.05);
        speck->setFill(s.light ? rgb(225, 228, 238) : rgb(160, 165, 182));
    }
}

Paint sign(std::string text, Color colour) {
    return [=](Group& g, double w, double h) {
        auto disc = engine::Circle::create(&g, w / 2, h / 2, std::min(w, h) / 2 - 3);
        disc->setFill(colour);
        disc->setStroke(kWhite, 3);
        letter(g, text, w / 2, h / 2, h * 0.55, kWhite);
    };
}

void crown(Group& g, double w, double h) {
    auto body = polygon(g, {{w * 0.08, h * 0.9}, {w * 0.08, h * 0.3}, {w * 0.3, h * 0.55}, {w * 0.5, h * 0.1},
                            {w * 0.7, h * 0.55}, {w * 0.92, h * 0.3}, {w * 0.92, h * 0.9}});
    body->setFill(engine::LinearGradient{kGold, kDeepGold});
    body->setStroke(rgb(120, 60, 0), 3);
}

void chipStack(Group& g, double w, double h) {
    for (int i = 0; i < 5; ++i) {
        auto chip = engine::Ellipse::create(&g, w / 2, h - 12 - i * (h - 24) / 5, w - 6, h / 4);
        chip->setFill(engine::LinearGradient{kGold, kDeepGold});
        chip->setStroke(rgb(120, 60, 0), 2);
    }
}

void ring(Group& g, double w, double h) {
    auto circle = engine::Circle::create(&g, w / 2, h / 2, std::min(w, h) / 2 - 4);
    circle->setFillColor(1, 1, 1, 0);
    circle->setStroke(rgb(255, 240, 190, 0.9), 6);
}

}  // namespace

bool drawScratchCardsArtwork(const std::filesystem::path& res) {
    return drawAll(res, {
                            {"magiccards/scratch2", 36, 36, flake},
                            {"magiccards/btn_showall", 132, 48, plate(rgb(120, 215, 80), rgb(30, 140, 40), 20)},
                            {"magiccards/bg_info", 140, 110, plate(rgb(80, 40, 140), kNight, 18)},
                            {"magiccards/ico_info", 40, 40, sign("i", rgb(60, 140, 240))},
                            {"magiccards/ico_info_back", 40, 40, sign("<", rgb(60, 140, 240))},
                            {"magiccards/bg_mycards", 140, 90, plate(rgb(80, 40, 140), kNight, 18)},
                            // The three winning symbols stand 70 apart, so each ring stays
                            // a little narrower than that and the rings sit side by side.
                            {"magiccards/circle_highlighter", 136, 136, ring},
                            {"magiccards/crown", 120, 90, crown},
                            // The box's plate fills the picture's upper three fifths: the
                            // counter stands in it, and the collect button, which the
                            // screen's height puts just below, keeps off it. A little
                            // wider than that 200-wide button, so the two read as one.
                            // A chip at the plate's left end tells what the counter counts.
                            {"magiccards/amount_display", 470, 80,
                             [](engine::Group& g, double w, double h) {
                                 plate(rgb(40, 16, 80), rgb(20, 6, 40), 30)(g, w, h * 0.6);
                                 auto chip = engine::Circle::create(&g, h * 0.45, h * 0.3, h * 0.18);
                                 chip->setFill(engine::LinearGradient{kGold, kDeepGold});
                                 chip->setStroke(rgb(120, 60, 0), 3);
                             }},
                            {"magiccards/amount_highlighter", 510, 110, glow(rgb(255, 220, 120, 0.6))},
                            {"common-v2/misc/chipstack", 60, 56, chipStack},
                        });
}

}  // namespace artwork

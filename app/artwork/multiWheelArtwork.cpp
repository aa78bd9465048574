// The multiplier wheel's screen pictures. Sizes are in pixels, twice the
// units the screen places them in: the wheel is 300 units across with its
// fields 95 units from the hub, each field's lights standing left of its
// anchor line.
#include "app/artwork/multiWheelArtwork.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "tools/artwork/ArtworkKit.h"

namespace artwork {
namespace {

using engine::Color;
using engine::Group;

// The upper half of the wheel: six wedges of twelve, the hub at the bottom middle.
void wheelHalf(Group& g, double w, double h) {
    const double cx = w / 2, cy = h, r = w / 2 - 6;
    auto rim = engine::Circle::create(&g, cx, cy, w / 2 - 1);
    rim->setFill(engine::LinearGradient{kGold, kDeepGold});
    for (int i = 0; i < 6; ++i) {
        std::vector<engine::Point> points{{cx, cy}};
        for (int s = 0; s <= 5; ++s) {
            const double a = std::numbers::pi * (-0.5 + (i + s / 5.0) / 6.0) - std::numbers::pi / 2;
            points.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
        }
        polygon(g, points)->setFill(i % 2 ? rgb(140, 75, 200) : rgb(165, 100, 215));
    }
}

// A field's lamp: a round bulb with a crisp edge and a faint halo, as tall
// as the picture, so that a lit field shows a lamp, not a smear of light
// across its number (a stretched glow read as a motion streak at rest).
void glowBar(Group& g, double w, double h, Color c) {
    const double d = std::min(w, h);
    engine::Circle::create(&g, w / 2, h / 2, d / 2)
        ->setFill(engine::RadialGradient{.color1 = Color{c.r, c.g, c.b, 0.5}, .color2 = Color{c.r, c.g, c.b, 0}, .innerRadius = 0.3, .outerRadius = 0.5});
    auto bulb = engine::Circle::create(&g, w / 2, h / 2, d * 0.3);
    bulb->setFill(engine::RadialGradient{kWhite, c});
}

// A thin gold thread between two fields, dim enough not to read as a glint on the numbers beside it.
void divider(Group& g, double w, double h) {
    box(g, w / 2, h / 2, w * 0.3, h, engine::LinearGradient{Color{1, 0.95, 0.8, 0.7}, Color{kGold.r, kGold.g, kGold.b, 0.7}});
}

// Its glow sits in the outer corner and fades to near black along the two edges
// where the four mirrored copies meet, so the pairs' alternating pulse never
// shows as a seam through the middle of the screen.
void quarter(Group& g, double w, double h) {
    box(g, w / 2, h / 2, w, h,
        engine::RadialGradient{.color1 = rgb(90, 30, 150), .color2 = rgb(6, 2, 14), .centerX = 0, .centerY = 0,
                               .outerRadius = 0.9});
}

// A shade along a screen edge, darkest at the edge, with a gold thread on
// each long side (the bar is drawn unmirrored on both edges).
void sideBar(Group& g, double w, double h) {
    box(g, w / 2, h / 2, w, h, engine::LinearGradient{Color{0, 0, 0, 1}, rgb(40, 10, 60), engine::GradientDirection::Right});
    for (double x : {3.0, w - 3}) strokes(g, {{x, 0}, {x, h}}, kGold, 2);
}

void rimGlow(Group& g, double w, double h) {
    auto ring = engine::Circle::create(&g, w / 2, h / 2, w / 2 - 6);
    ring->setFillColor(0, 0, 0, 0);
    ring->setStroke(Color{1, 0.9, 0.5, 0.5}, 8);
}

void hubButton(Group& g, double w, double h) {
    auto face = engine::Circle::create(&g, w / 2, h / 2, w / 2 - 3);
    face->setFill(engine::LinearGradient{rgb(120, 230, 90), rgb(30, 150, 40)});
    face->setStroke(kGold, 5);
}

void arrowBadge(Group& g, double w, double h) {
    polygon(g, {{0, 0}, {w * 0.85, 0}, {w, h / 2}, {w * 0.85, h}, {0, h}})
        ->setFill(engine::LinearGradient{rgb(240, 80, 160), rgb(150, 20, 90)});
}

void badgeBlink(Group& g, double w, double h) {
    polygon(g, {{0, 0}, {w * 0.85, 0}, {w, h / 2}, {w * 0.85, h}, {0, h}})->setFill(Color{1, 1, 1, 0.25});
}

}  // namespace

bool drawMultiWheelArtwork(const std::filesystem::path& res) {
    return drawAll(res, {
                            {"multiwheel/wheel", 600, 300, wheelHalf},
                            {"multiwheel/light_divider", 8, 110, divider},
                            {"multiwheel/light_inner", 28, 28, [](Group& g, double w, double h) { glowBar(g, w, h, rgb(255, 230, 140)); }},
                            {"multiwheel/light_rim_1", 44, 16, [](Group& g, double w, double h) { glowBar(g, w, h, kGold); }},
                            {"multiwheel/light_rim_2", 44, 16, [](Group& g, double w, double h) { glowBar(g, w, h, kWhite); }},
                            {"multiwheel/bg_quarter", 600, 340, quarter},
                            {"multiwheel/side_bar", 100, 640, sideBar},
                            {"multiwheel/rim_glow", 620, 620, rimGlow},
                            {"multiwheel/btn", 110, 110, hubButton},
                            {"multiwheel/arrowbadge", 170, 70, arrowBadge},
                            {"multiwheel/arrowbadge_seq", 170, 70, badgeBlink},
                        });
}

}  // namespace artwork

// The personal jackpot's lobby pictures. Sizes are in pixels, twice the
// units the screens place them in.
#include "app/artwork/personalJackpotArtwork.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "app/artwork/ArtworkKit.h"

namespace artwork {
namespace {

using engine::Color;
using engine::Group;

const Color kPink = rgb(231, 132, 239);
const Color kDeepPink = rgb(121, 18, 127);

void ball(Group& g, double w, double h) {
    const double r = std::min(w, h) / 2 - 3;
    auto outer = engine::Circle::create(&g, w / 2, h / 2, r);
    outer->setFill(engine::LinearGradient{rgb(255, 240, 255), kPink});
    outer->setStroke(kWhite, 5);
    engine::Circle::create(&g, w / 2, h / 2, r * 0.68)->setFill(engine::LinearGradient{kPink, kDeepPink});
    engine::Ellipse::create(&g, w * 0.38, h * 0.3, w * 0.3, h * 0.14)->setFill(rgb(255, 255, 255, 0.45));
}

Paint button(Color top, Color bottom) {
    return [=](Group& g, double w, double h) {
        auto p = engine::RoundedRect::create(&g, w / 2, h / 2, w - 6, h - 6, h / 2 - 3);
        p->setFill(engine::LinearGradient{top, bottom});
        p->setStroke(kWhite, 3);
    };
}

void closeButton(Group& g, double w, double h) {
    auto d = engine::Circle::create(&g, w / 2, h / 2, std::min(w, h) / 2 - 3);
    d->setFill(engine::LinearGradient{kPink, kDeepPink});
    d->setStroke(kWhite, 3);
    letter(g, "x", w / 2, h / 2 - 2, h * 0.6, kWhite);
}

// Masks: black hides, white shows.
void blackBox(Group& g, double w, double h) { box(g, w / 2, h / 2, w, h, Color{0, 0, 0, 1}); }

// A quarter of the wheel lit from the centre, so a turning mask sweeps light around the ring.
void highlightWedge(Group& g, double w, double h) {
    blackBox(g, w, h);
    std::vector<engine::Point> wedge = {{w / 2, h / 2}};
    for (int i = 0; i <= 12; ++i) {
        const double a = std::numbers::pi / 2 * i / 12 - std::numbers::pi / 4;
        wedge.push_back({w / 2 + std::cos(a) * w / 2, h / 2 + std::sin(a) * h / 2});
    }
    polygon(g, wedge)->setFill(kWhite);
}

// A soft round window: an arrow shows where it lies and is gone once it has moved off.
void sparkleWindow(Group& g, double w, double h) {
    blackBox(g, w, h);
    engine::Circle::create(&g, w / 2, h / 2, std::min(w, h) / 2 - 2)
        ->setFill(engine::RadialGradient{kWhite, Color{0, 0, 0, 1}, 0.5, 0.5, 0.35, 0.5});
}

}  // namespace

bool drawPersonalJackpotMasks(const std::filesystem::path& masks) {
    return drawAll(masks, {
                              {"personal-jackpots/mask_highlight", 600, 600, highlightWedge},
                              {"particle_sparkle_mask", 80, 80, sparkleWindow},
                          });
}

bool drawPersonalJackpotArtwork(const std::filesystem::path& res) {
    return drawAll(res, {
                            {"personaljackpotslobby/luckyball_regular", 200, 200, ball},
                            {"personaljackpotslobby/cta_button", 300, 84, button(rgb(120, 220, 90), rgb(30, 140, 40))},
                            {"personaljackpotslobby/close_button", 64, 64, closeButton},
                        });
}

}  // namespace artwork

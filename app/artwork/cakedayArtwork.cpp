// The cake-day overlay's picture: a pink party plate with confetti and a
// two-tier cake with candles.
#include "app/artwork/cakedayArtwork.h"

#include <random>

#include "tools/artwork/ArtworkKit.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"

namespace artwork {
namespace {

using engine::Group;

void cakeDay(Group& g, double w, double h) {
    bannerPlate(rgb(200, 60, 150), rgb(90, 20, 100))(g, w, h);
    std::mt19937 random(23);
    std::uniform_real_distribution<double> across(0, 1);
    for (int i = 0; i < 60; ++i) {
        auto dot = engine::Circle::create(&g, 20 + across(random) * (w - 40), 20 + across(random) * (h - 40),
                                          2 + across(random) * 4);
        dot->setFillColor(0.6 + across(random) * 0.4, 0.5 + across(random) * 0.5, across(random), 0.8);
    }
    // The cake stands between the slogan's two lines over it and the collect
    // button under it, clear of both.
    const double cx = w / 2, base = h * 0.76;
    box(g, cx, base - 35, w * 0.46, 70, engine::LinearGradient{rgb(255, 235, 240), rgb(240, 170, 200)});
    box(g, cx, base - 92, w * 0.3, 45, engine::LinearGradient{rgb(255, 245, 250), rgb(245, 190, 215)});
    for (int i = -2; i <= 2; ++i) {
        box(g, cx + i * 26, base - 132, 7, 36, engine::LinearGradient{rgb(120, 200, 255), rgb(40, 120, 220)});
        auto flame = engine::Ellipse::create(&g, cx + i * 26, base - 157, 10, 16);
        flame->setFill(engine::RadialGradient{rgb(255, 250, 200), rgb(255, 140, 20, 0.2)});
    }
}

}  // namespace

bool drawCakeDayArtwork(const std::filesystem::path& res) { return drawAll(res, {{"cakeday/bg", 760, 560, cakeDay}}); }

}  // namespace artwork

#include "app/artwork/bookedRewardsArtwork.h"

#include "app/artwork/ArtworkKit.h"

namespace artwork {
namespace {

using engine::Color;
using engine::Group;


// A glowing panel with a bright rim; `top` and `bottom` set its colours.
Paint rewardPanel(Color top, Color bottom, Color glow) {
    return [=](Group& g, double w, double h) {
        auto plate = engine::RoundedRect::create(&g, w / 2, h / 2, w - 10, h - 10, 36);
        plate->setFill(engine::LinearGradient{top, bottom});
        plate->setStroke(kGold, 6);
        auto halo = engine::Ellipse::create(&g, w / 2, h * 0.5, w * 0.8, h * 0.6);
        halo->setFill(engine::RadialGradient{glow, {glow.r, glow.g, glow.b, 0}});
    };
}

// Three stacks of chips seen edge-on, the middle one the tallest, standing on
// the picture's floor: a still pile, not coins caught in flight.
Paint chipStack(Color face, Color rim) {
    return [=](Group& g, double w, double h) {
        const double chipW = w * 0.36, chipH = chipW * 0.36, step = chipH * 0.5;
        const int heights[] = {6, 9, 5};
        const double xs[] = {0.27, 0.5, 0.73};
        for (int s = 0; s < 3; ++s) {
            for (int i = 0; i < heights[s]; ++i) {
                auto chip = engine::Ellipse::create(&g, w * xs[s], h - chipH / 2 - 4 - i * step - (s == 1 ? 0 : 2), chipW, chipH);
                chip->setFill(engine::LinearGradient{face, rim});
                chip->setStroke(rim, 3);
            }
        }
    };
}

void closeCross(Group& g, double w, double h) {
    auto disc = engine::Circle::create(&g, w / 2, h / 2, w / 2 - 3);
    disc->setFill(engine::RadialGradient{rgb(240, 80, 90), rgb(150, 20, 40)});
    disc->setStroke(kWhite, 4);
    strokes(g, {{w * 0.32, h * 0.32}, {w * 0.68, h * 0.68}}, kWhite, 7);
    strokes(g, {{w * 0.68, h * 0.32}, {w * 0.32, h * 0.68}}, kWhite, 7);
}

}  // namespace

bool drawBookedRewardsArtwork(const std::filesystem::path& res) {
    return drawAll(res, {
                            {"bookedrewards/bg", 920, 560,
                             rewardPanel(rgb(70, 30, 130), rgb(26, 10, 56), rgb(120, 90, 255, 0.35))},
                            {"bookedrewards/coins_front", 150, 150, chipStack(rgb(255, 220, 110), rgb(190, 120, 20))},
                            {"bookedrewards/close", 80, 80, closeCross},
                            {"real-bookedrewards/bg", 920, 560,
                             rewardPanel(rgb(10, 80, 70), rgb(4, 30, 30), rgb(120, 255, 200, 0.3))},
                            {"real-bookedrewards/coins_front", 150, 150,
                             chipStack(rgb(200, 240, 255), rgb(60, 120, 170))},
                        });
}

}  // namespace artwork

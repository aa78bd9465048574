/*
 * Paints the booked-rewards overlay in two colour schemes, violet with golden chips and green with
 * pale blue ones. rewardPanel and chipStack take the colours and return a paint, so both schemes
 * share the same shapes and sizes; the close image is drawn once, without a "real-" twin.
 */
#include "app/artwork/bookedRewardsArtwork.h"

#include "tools/artwork/ArtworkKit.h"

namespace artwork {
namespace {

using engine::Color;
using engine::Group;


// A glowing panel with a bright rim; `top` and `bottom` set its colours.
Paint rewardPanel(Color top, Color bottom, Color glow) {
    // Captured by value, since the paint runs after this function has returned and its parameters
    // are gone.
    return [=](Group& g, double w, double h) {
        auto plate = engine::RoundedRect::create(&g, w / 2, h / 2, w - 10, h - 10, 36);
        plate->setFill(engine::LinearGradient{top, bottom});
        plate->setStroke(kGold, 6);
        auto halo = engine::Ellipse::create(&g, w / 2, h * 0.5, w * 0.8, h * 0.6);
        // Fades to the same colour at alpha 0, so only the opacity changes towards the edge and
        // the panel shows through.
        halo->setFill(engine::RadialGradient{glow, {glow.r, glow.g, glow.b, 0}});
    };
}

// Three stacks of chips seen from the side, each chip an oval with a
// darker rim, the top one of each carrying the chip's sign: they read as
// chips standing in the panel's corner.
Paint chipStack(Color face, Color rim) {
    return [=](Group& g, double w, double h) {
        // At 150 wide a chip is 60 x 24 and each one sits 10.8 above the last, so less than half
        // of a covered chip's height shows.
        const double chipW = w * 0.4, chipH = w * 0.16, step = chipH * 0.45;
        const struct {
            double x;
            int chips;
        } stacks[] = {{0.28, 6}, {0.72, 4}, {0.5, 3}};
        // The middle stack comes last because it overlaps both outer ones and has to lie in front
        // of them.
        for (const auto& stack : stacks) {
            // y grows downwards, so the outer stacks stand 8.4 higher, at 125.6 against 134 in a
            // 150 picture, and seem further back. Comparing with 0.5 is exact, as the same literal
            // is in the table.
            const double x = w * stack.x, foot = h - chipH / 2 - 4 - (stack.x == 0.5 ? 0 : chipH * 0.35);
            for (int i = 0; i < stack.chips; ++i) {
                auto chip = engine::Ellipse::create(&g, x, foot - i * step, chipW, chipH);
                chip->setFill(engine::LinearGradient{face, rim});
                chip->setStroke(rim, 3);
            }
            // Centred on the topmost chip, whose index is chips - 1; the clear fill leaves just a
            // white ring on its face.
            auto top = engine::Ellipse::create(&g, x, foot - (stack.chips - 1) * step, chipW * 0.62, chipH * 0.56);
            top->setFillColor(0, 0, 0, 0);
            top->setStroke(kWhite, 2);
        }
    };
}

// The cross must follow the disc, which would otherwise cover it. Its ends at 0.32 and 0.68 keep
// it well inside the rim.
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

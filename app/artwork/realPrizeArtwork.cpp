#include "app/artwork/realPrizeArtwork.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "tools/artwork/ArtworkKit.h"

namespace artwork {
namespace {

using engine::Color;
using engine::Group;

void backglow(Group& g, double w, double h) {
    auto glow = engine::Ellipse::create(&g, w / 2, h / 2, w, h);
    glow->setFill(engine::RadialGradient{rgb(255, 220, 120, 0.8), rgb(255, 160, 40, 0)});
}

// Sixteen golden wedges turning round the centre.
void rays(Group& g, double w, double h) {
    const double cx = w / 2, cy = h / 2, r = w / 2;
    for (int i = 0; i < 16; ++i) {
        const double a = i * std::numbers::pi / 8, half = std::numbers::pi / 40;
        auto wedge = polygon(g, {{cx, cy},
                                 {cx + r * std::cos(a - half), cy + r * std::sin(a - half)},
                                 {cx + r * std::cos(a + half), cy + r * std::sin(a + half)}});
        wedge->setFill(engine::RadialGradient{rgb(255, 230, 140, 0.7), rgb(255, 200, 60, 0)});
    }
}

// Gold corner pieces over the prize card's frame (top left, bottom left):
// they follow the frame's rounded corner (radius 0.1 of the height, on the
// rim 4 in from the edge) at the rim's own width, so they light the rim up
// without reaching past it: no second line, no step where they end.
constexpr double kRimWidth = 8;

// A card face in the overlay's size (190 x 180 units), its rim where the
// prize card's frame runs, so the two cards stand alike side by side.
Paint cardFace(Color top, Color bottom) {
    return [top, bottom](Group& g, double w, double h) {
        auto face = engine::RoundedRect::create(&g, w / 2, h / 2, w - 8, h - 8, h * 0.1);
        face->setFill(engine::LinearGradient{top, bottom});
        face->setStroke(kGold, kRimWidth);
    };
}

// Light enough that the unlit card reads as resting, not as disabled: the
// two cards light up in turn.
void dimmer(Group& g, double w, double h) {
    auto shade = engine::RoundedRect::create(&g, w / 2, h / 2, w - 8, h - 8, h * 0.1);
    shade->setFillColor(0, 0, 0, 0.15);
}

Paint corner(bool top) {
    return [top](Group& g, double, double h) {
        const double inset = 4, r = h * 0.1, reach = 30, sign = top ? 1 : -1, edgeY = top ? inset : h - inset;
        const double cx = inset + r, cy = edgeY + sign * r;
        std::vector<engine::Point> line{{inset, cy + sign * reach}};
        for (int i = 0; i <= 8; ++i) {
            const double a = std::numbers::pi / 2 * i / 8;
            line.push_back({cx - r * std::cos(a), cy - sign * r * std::sin(a)});
        }
        line.push_back({cx + reach, edgeY});
        strokes(g, line, rgb(255, 225, 120), kRimWidth);
    };
}

void frame(Group& g, double w, double h) {
    auto rim = engine::RoundedRect::create(&g, w / 2, h / 2, w - 8, h - 8, h * 0.1);
    rim->setFillColor(0, 0, 0, 0);
    rim->setStroke(kGold, kRimWidth);
}

// A light input box the native field lies over.
void inputBox(Group& g, double w, double h) {
    auto face = engine::RoundedRect::create(&g, w / 2, h / 2, w - 4, h - 4, h * 0.25);
    face->setFill(engine::LinearGradient{rgb(250, 250, 250), rgb(220, 220, 228)});
    face->setStroke(rgb(150, 120, 60), 3);
}

}  // namespace

bool drawRealPrizeArtwork(const std::filesystem::path& res) {
    return drawAll(res, {
                            {"realprizewon/backglow", 200, 100, backglow},
                            {"realprizewon/rays", 300, 300, rays},
                            {"realprizewon/bg_chips", 380, 360, cardFace(rgb(40, 120, 70), rgb(10, 50, 30))},
                            {"realprizewon/lightsoff_L", 380, 360, dimmer},
                            {"realprizewon/left_top", 380, 360, corner(true)},
                            {"realprizewon/left_bottom", 380, 360, corner(false)},
                            {"realprizewon/frame", 380, 360, frame},
                            {"realprizewon/w_name", 220, 48, inputBox},
                            {"realprizewon/w_stadt", 300, 48, inputBox},
                            {"realprizewon/w_plz", 140, 48, inputBox},
                            {"realprizewon/w_email", 340, 48, inputBox},
                            {"realprizewon/w_day", 100, 48, inputBox},
                            {"realprizewon/w_send_btn", 240, 68,
                             gradientPlate(rgb(90, 210, 90), rgb(20, 130, 40), kWhite)},
                        });
}

}  // namespace artwork

// The card sets' own pictures in the packs "magiccard1pack" and
// "magiccard2pack": the card front and its paytable side, the seven symbols,
// their highlights and the big symbols of the win. Sizes are in pixels,
// twice the units the overlay places them in: the card holds its 3 x 3 grid
// of 95 x 60 fields 48 below its centre, and the paytable side lists symbol
// i at y 154 - 25 i with its amount at x 65.
#include <functional>
#include <string>
#include <vector>

#include "tools/testserver/artwork/packAdditions.h"
#include "tools/testserver/artwork/packAdditionsKit.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"

namespace artwork {
namespace {

using namespace additions;
using engine::Color;
using engine::Group;

constexpr double kCardW = 660, kCardH = 620;

// Symbol n (1 to 7), drawn into a w x h box.
void symbol(int n, Group& g, double w, double h) {
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2;
    switch (n) {
        case 1: {  // cherries
            strokes(g, {{cx - r * 0.35, cy + r * 0.2}, {cx + r * 0.1, cy - r * 0.7}, {cx + r * 0.35, cy + r * 0.2}},
                    rgb(40, 140, 40), r * 0.1);
            for (double dx : {-0.35, 0.35}) {
                auto berry = engine::Circle::create(&g, cx + dx * r, cy + r * 0.4, r * 0.38);
                berry->setFill(engine::LinearGradient{rgb(255, 80, 90), rgb(170, 0, 20)});
            }
            break;
        }
        case 2: {  // bell
            auto bell = polygon(g, {{cx, cy - r * 0.85}, {cx + r * 0.45, cy - r * 0.4}, {cx + r * 0.55, cy + r * 0.45},
                                    {cx + r * 0.8, cy + r * 0.6}, {cx - r * 0.8, cy + r * 0.6},
                                    {cx - r * 0.55, cy + r * 0.45}, {cx - r * 0.45, cy - r * 0.4}});
            bell->setFill(engine::LinearGradient{kGold, kDeepGold});
            bell->setStroke(rgb(120, 60, 0), r * 0.06);
            engine::Circle::create(&g, cx, cy + r * 0.75, r * 0.16)->setFill(kDeepGold);
            break;
        }
        case 3: {  // seven
            auto disc = engine::Circle::create(&g, cx, cy, r * 0.92);
            disc->setFill(engine::LinearGradient{kWhite, rgb(220, 220, 235)});
            letter(g, "7", cx, cy, r * 1.5, rgb(220, 20, 40));
            break;
        }
        case 4: {  // diamond
            auto gem = polygon(g, {{cx - r * 0.85, cy - r * 0.25}, {cx - r * 0.45, cy - r * 0.7},
                                   {cx + r * 0.45, cy - r * 0.7}, {cx + r * 0.85, cy - r * 0.25}, {cx, cy + r * 0.85}});
            gem->setFill(engine::LinearGradient{rgb(150, 230, 255), rgb(30, 110, 220)});
            gem->setStroke(kWhite, r * 0.06);
            break;
        }
        case 5: {  // star
            auto star = polygon(g, starPoints(cx, cy, r * 0.92, r * 0.4));
            star->setFill(engine::LinearGradient{rgb(255, 240, 150), kDeepGold});
            star->setStroke(rgb(120, 60, 0), r * 0.05);
            break;
        }
        case 6: {  // clover
            for (int leaf = 0; leaf < 4; ++leaf) {
                const double dx = (leaf % 2 ? 1 : -1) * r * 0.32, dy = (leaf < 2 ? -1 : 1) * r * 0.32;
                engine::Circle::create(&g, cx + dx, cy + dy, r * 0.36)
                    ->setFill(engine::LinearGradient{rgb(120, 230, 110), rgb(20, 130, 40)});
            }
            break;
        }
        default: {  // crown
            auto body = polygon(g, {{cx - r * 0.85, cy + r * 0.6}, {cx - r * 0.85, cy - r * 0.4},
                                    {cx - r * 0.4, cy}, {cx, cy - r * 0.8}, {cx + r * 0.4, cy},
                                    {cx + r * 0.85, cy - r * 0.4}, {cx + r * 0.85, cy + r * 0.6}});
            body->setFill(engine::LinearGradient{kGold, kDeepGold});
            body->setStroke(rgb(120, 60, 0), r * 0.06);
            break;
        }
    }
}

Paint symbolPaint(int n) {
    return [n](Group& g, double w, double h) { symbol(n, g, w, h); };
}

// The front: a night-blue card with a gold rim and a lighter band above the
// grid, which covers the lower part. The band shows the card's rule without
// words, in every language alike: three equal sevens win.
Paint front(Color top, Color bottom) {
    return [=](Group& g, double w, double h) {
        gradientPlate(top, bottom, kGold, 0.05)(g, w, h);
        // The band runs out to just inside the rim, so the show-all control
        // at its right end stands on it, not over its edge.
        auto band = engine::RoundedRect::create(&g, w / 2, h * 0.17, w * 0.94, h * 0.2, h * 0.05);
        band->setFill(engine::LinearGradient{rgb(255, 255, 255, 0.25), rgb(255, 255, 255, 0.05)});
        // The symbols keep the band's right end free for the show-all control.
        const double size = h * 0.11;
        for (int i = 0; i < 3; ++i) {
            auto seven = engine::Group::create(&g);
            seven->setPosition(w * (0.16 + 0.12 * i) - size / 2, h * 0.17 - size / 2);
            symbol(3, *seven, size, size);
        }
        letter(g, "=", w * 0.5, h * 0.17, h * 0.09, kWhite);
        polygon(g, starPoints(w * 0.59, h * 0.17, h * 0.06, h * 0.025))
            ->setFill(engine::LinearGradient{rgb(255, 240, 150), kDeepGold});
    };
}

// The paytable side: the card's plate with one row per symbol, the symbol
// left of the place its amount is written at. The amount stands 65 units
// right of the middle, the symbol as far left of it, so each row sits
// centred on the card; a chip at the row's right end, clear of the longest
// amount, says the amounts are chips.
Paint back(Color top, Color bottom) {
    return [=](Group& g, double w, double h) {
        gradientPlate(top, bottom, kGold, 0.05)(g, w, h);
        for (int i = 1; i <= 7; ++i) {
            const double y = h / 2 + 2 * (154 - 25 * i);
            auto row = engine::RoundedRect::create(&g, w / 2, y, w * 0.7, 40, 12);
            row->setFill(rgb(255, 255, 255, i % 2 ? 0.14 : 0.07));
            auto icon = engine::Group::create(&g);
            icon->setPosition(w / 2 - 130 - 22, y - 22);
            symbol(i, *icon, 44, 44);
            auto chip = engine::Group::create(&g);
            chip->setPosition(w / 2 + 196 - 14, y - 14);
            casinoChip(*chip, 28, 28);
        }
    };
}

std::vector<Picture> cardSet(const std::string& pack, Color top, Color bottom) {
    const std::string p = pack + "/";
    std::vector<Picture> list = {
        {p + "bg", static_cast<int>(kCardW), static_cast<int>(kCardH), front(top, bottom)},
        {p + "back", static_cast<int>(kCardW), static_cast<int>(kCardH), back(top, bottom)},
    };
    for (int n = 1; n <= 7; ++n) {
        const std::string sym = p + "sym" + std::to_string(n);
        // In the field the amount stands under the symbol's middle: the
        // symbol keeps to the picture's upper part, clear of it.
        list.push_back({sym, 80, 80, [n](Group& g, double w, double h) {
                            auto upper = engine::Group::create(&g);
                            upper->setPosition(w * 0.125, 0);
                            symbol(n, *upper, w * 0.75, h * 0.75);
                        }});
        list.push_back({sym + "_single", 140, 140, symbolPaint(n)});
        list.push_back({sym + "_win", 180, 112, glow(rgb(255, 230, 120))});
    }
    return list;
}

}  // namespace

std::vector<PackAddition> scratchCardPackAdditions() {
    return {{"magiccard1pack", cardSet("magiccard1pack", rgb(40, 70, 160), rgb(14, 22, 70)), {}},
            {"magiccard2pack", cardSet("magiccard2pack", rgb(120, 40, 150), rgb(45, 12, 70)), {}}};
}

}  // namespace artwork

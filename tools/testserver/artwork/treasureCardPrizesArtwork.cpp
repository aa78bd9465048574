#include "tools/testserver/artwork/treasureCardPrizesArtwork.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "tools/artwork/ArtworkKit.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"

namespace artwork {
namespace {

using engine::Group;

// A gold crown with three points and jewels.
void crown(Group& g, double w, double h) {
    auto body = polygon(g, {{w * 0.1, h * 0.85}, {w * 0.1, h * 0.3}, {w * 0.3, h * 0.55}, {w * 0.5, h * 0.15},
                            {w * 0.7, h * 0.55}, {w * 0.9, h * 0.3}, {w * 0.9, h * 0.85}});
    body->setFill(engine::LinearGradient{kGold, kDeepGold});
    body->setStroke(rgb(120, 60, 0), std::max(2.0, w * 0.03));
    for (double x : {0.3, 0.5, 0.7}) {
        engine::Circle::create(&g, w * x, h * 0.72, std::min(w, h) * 0.06)->setFill(rgb(220, 30, 60));
    }
}

// A silver ring with a blue stone.
void ring(Group& g, double w, double h) {
    const double r = std::min(w, h) * 0.3;
    auto band = engine::Circle::create(&g, w / 2, h * 0.6, r);
    band->setFillColor(1, 1, 1, 0);
    band->setStroke(rgb(200, 205, 220), r * 0.35);
    auto stone = engine::Circle::create(&g, w / 2, h * 0.6 - r, r * 0.4);
    stone->setFill(engine::LinearGradient{rgb(150, 220, 255), rgb(30, 100, 210)});
}

// Headphones: a silver arch over two ear cups. The arch stays open below,
// as a closed dark circle read as a picture still loading.
void headphones(Group& g, double w, double h) {
    const double r = w * 0.34;
    std::vector<engine::Point> arch;
    for (int step = 0; step <= 16; ++step) {
        const double angle = std::numbers::pi * (1 + step / 16.0);
        arch.push_back({w / 2 + r * std::cos(angle), h * 0.62 + r * 1.1 * std::sin(angle)});
    }
    strokes(g, arch, rgb(215, 220, 235), std::max(3.0, w * 0.08));
    for (double x : {0.5 - 0.34, 0.5 + 0.34}) {
        auto cup = engine::Ellipse::create(&g, w * x, h * 0.65, w * 0.16, h * 0.36);
        cup->setFill(engine::LinearGradient{rgb(230, 60, 70), rgb(140, 20, 30)});
    }
}

}  // namespace

bool drawTreasureCardPrizesContent(const std::filesystem::path& contentFolder) {
    const auto prizes = contentFolder / "treasure-card";
    // The prize card and the delivery form stretch "prize_box" over a large
    // box on a wide screen: drawn large, it stays sharp there.
    bool ok = drawAll(prizes / "golden-crown",
                      {{"prize_thumb", 72, 64, crown},
                       // The card game's win shows this alone under "your prize": it names itself.
                       {"prize_big", 200, 180, [](Group& g, double w, double h) {
                            crown(g, w, h * 0.74);
                            fitWidth(*letter(g, "Kaiserkrone", w / 2, h * 0.83, h * 0.13, kWhite), w * 0.95);
                        }},
                       {"prize_box", 400, 400, crown}});
    // The prize pot's lobby icon shows the crown itself over its display.
    // Above the picture's lower part: the prize's title is written there and
    // must stay clear. Below its top too: the older boards show it at half
    // size beside a rank in a row 38 high, where it must stay inside the row.
    ok &= drawAll(contentFolder / "prizes" / "golden-crown",
                  {{"prize_small", 105, 105, [](Group& g, double w, double h) {
                        auto place = Group::create(&g);
                        place->setY(h * 0.16);
                        crown(*place, w, h * 0.52);
                    }}});
    ok &= drawAll(prizes / "silver-ring", {{"prize_thumb", 72, 64, ring}});
    // The leaderboard's prize for its top places.
    ok &= drawAll(prizes / "headphones", {{"prize_thumb", 72, 64, headphones}});
    // The same prize beside its rank in the older boards, at half size in a
    // row 38 high: the headphones themselves, no word too small to read.
    ok &= drawAll(contentFolder / "prizes" / "headphones", {{"prize_small", 72, 72, headphones}});
    return ok;
}

}  // namespace artwork

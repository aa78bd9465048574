// The personal jackpot's bottom-bar entry and winner banner. Sizes are in pixels, twice the
// units the bar places them in.
#include "app/artwork/pjpBarsArtwork.h"

#include <algorithm>
#include <cmath>

#include "tools/artwork/ArtworkKit.h"
#include "tools/artwork/dbcSpringArtwork.h"

namespace artwork {
namespace {

using engine::Color;
using engine::Group;

const Color kPink = rgb(231, 132, 239);
const Color kDeepPink = rgb(121, 18, 127);

Paint bar(Color top, Color bottom) {
    return [=](Group& g, double w, double h) {
        auto p = engine::RoundedRect::create(&g, w / 2, h / 2, w, h, h / 2);
        p->setFill(engine::LinearGradient{top, bottom});
    };
}

// The jackpot's fill runs behind the amount: a square-ended, see-through tint
// over the plate's dark track, so a part-filled bar reads as progress (not as
// a slider's knob) and the amount over it keeps its contrast. The mask rounds
// its left end.
Paint tint(Color top, Color bottom) {
    return [=](Group& g, double w, double h) {
        engine::Rect::create(&g, w / 2, h / 2, w, h)->setFill(engine::LinearGradient{top, bottom});
    };
}

// The plate, with the dark tracks of both bars sunk into it, so an empty or
// part-filled bar still shows its whole length. It is wide enough to hold the
// info button at its right end; the count ball sits over its left end.
void plate(Group& g, double w, double h) {
    gradientPlate(rgb(90, 20, 110), rgb(40, 8, 60), kPink)(g, w, h);
    const double barW = 240, barH = 60;
    engine::RoundedRect::create(&g, w / 2, h / 2, barW - 2, barH - 2, barH / 2 - 1)->setFill(rgb(25, 4, 40, 0.9));
    engine::RoundedRect::create(&g, w / 2, h / 2 + 32, barW - 2, 10, 5)->setFill(rgb(25, 4, 40, 0.9));
}

// The in-game plate, with the dark tracks of its two bars sunk into it where
// the bar places them: the jackpot's band behind the amount and the thin
// lucky-number bar under it, so an empty or part-filled bar still shows its
// whole length.
void ingamePlate(Group& g, double w, double h) {
    gradientPlate(rgb(90, 20, 110), rgb(40, 8, 60), kPink)(g, w, h);
    const Color track = rgb(25, 4, 40, 0.9);
    engine::RoundedRect::create(&g, w / 2, 20, 118, 22, 11)->setFill(track);
    engine::RoundedRect::create(&g, w / 2, 44, 118, 6, 3)->setFill(track);
}

// A soft warm light at the fill's end, fading out before its rim, so a text
// over it keeps its contrast.
void glow(Group& g, double w, double h) {
    engine::Ellipse::create(&g, w / 2, h / 2, w, h)
        ->setFill(engine::RadialGradient{rgb(255, 235, 170, 0.45), rgb(255, 235, 170, 0)});
}

// Small chevrons in the bar's bottom band, under the line where the jackpot
// amount, the booster's time and the next increase stand: they slide along
// the bar while a booster runs and never cross those texts. The picture is as
// high as the bar, so the band keeps its place whatever the bar's centre.
void arrows(Group& g, double w, double h) {
    const double top = h * 0.77, foot = h * 0.93, t = 3, d = (foot - top) * 0.6;
    for (double x : {w * 0.2, w * 0.55}) {
        polygon(g, {{x, top}, {x + t, top}, {x + t + d, (top + foot) / 2}, {x + t, foot}, {x, foot}, {x + d, (top + foot) / 2}})
            ->setFill(rgb(255, 200, 140, 0.35));
    }
}

void countBall(Group& g, double w, double h) {
    auto d = engine::Circle::create(&g, w / 2, h / 2, std::min(w, h) / 2 - 2);
    d->setFill(engine::LinearGradient{kPink, kDeepPink});
    d->setStroke(kWhite, 3);
}

// A mask: white shows, black hides; a rounded white band inside a black edge.
void mask(Group& g, double w, double h) {
    engine::Rect::create(&g, w / 2, h / 2, w, h)->setFill(Color{0, 0, 0, 1});
    const double r = std::min(w, h) / 2 - 1;
    engine::RoundedRect::create(&g, w / 2, h / 2, w - 2, h - 2, r)->setFill(kWhite);
}

// The burst of a lucky number won by playing, over the in-game bar at a
// quarter of its size: a crown of sparkles arching over the bar's plate,
// raised clear of its top edge, so the plate's rim, the band and the amount
// or timer in it stay untouched while it plays.
void collectBurst(Group& g, double w, double h) {
    constexpr double kPi = 3.14159265358979, kStep = 23 * kPi / 180, kStar = 11;
    for (int i = -3; i <= 3; ++i) {
        const double a = i * kStep;
        const double x = w / 2 + std::sin(a) * (w / 2 - kStar - 2), y = h - kStar - 2 - std::cos(a) * (h - 2 * kStar - 4) / 2;
        polygon(g, starPoints(x, y, kStar, 6))->setFill(i % 2 ? kPink : rgb(255, 225, 90));
    }
}

// The in-game jackpot band's leading edge: a thin upright light, so a fill
// of a few percent reads as a bar's start rather than as a round coin.
void edgeLight(Group& g, double w, double h) {
    engine::RoundedRect::create(&g, w / 2, h / 2, w * 0.3, h, w * 0.15)
        ->setFill(engine::LinearGradient{rgb(255, 235, 170, 0.7), rgb(255, 235, 170, 0.2)});
}

}  // namespace

bool drawPJPBarsMasksAndSkeleton(const std::filesystem::path& root) {
    const auto res = root / "assets" / "res";
    bool ok = drawAll(root / "assets" / "masks" / "mainbar-v3", {{"wallet_bgmask", 300, 84, mask}});
    ok &= drawAll(res, {
                           {"personaljackpotslobby/topbar_mask", 240, 60, mask},
                           {"personaljackpotslobby/jackpotbar_mask", 240, 12, mask},
                           {"personaljackpotslobby/ingame_status/topbar_fill_mask", 120, 24, mask},
                           {"personaljackpotslobby/ingame_status/bar_mask", 120, 8, mask},
                       });
    ok &= drawStandInRig(root / "spine-assets", "luckynumber_collect.atlas", "luckynumber_collect.png",
                         {{"luckynumber_collect.json", {{"burst", "collect_burst", 260, 80, 0, 71}}}},
                         {{"collect_burst", 260, 80, collectBurst}}, {"animation"});
    return ok;
}

bool drawPJPBarsArtwork(const std::filesystem::path& res) {
    const auto sevenBall = [](Group& g, double w, double h) {
        countBall(g, w, h);
        letter(g, "7", w / 2, h / 2, h * 0.6, kWhite);
    };
    return drawAll(res, {
                            {"personaljackpotslobby/main", 360, 84, plate},
                            {"personaljackpotslobby/topbar_fill", 240, 60, tint(rgb(200, 90, 220, 0.45), rgb(121, 18, 127, 0.45))},
                            {"personaljackpotslobby/topbar_boosted", 240, 60, tint(rgb(240, 130, 40, 0.4), rgb(180, 60, 10, 0.4))},
                            {"personaljackpotslobby/topbar_glow", 24, 60, glow},
                            {"personaljackpotslobby/topbar_arrows", 120, 60, arrows},
                            {"personaljackpotslobby/jackpotbar_fill", 240, 12, bar(rgb(120, 220, 90), rgb(30, 140, 40))},
                            {"personaljackpotslobby/jackpotbar_glow", 16, 12, glow},
                            {"personaljackpotslobby/lucky_numbers", 64, 64, countBall},
                            // The feature's icon (the bottom bar's info button, the wheel's top
                            // prize marker): the ball with the feature's lucky seven on it.
                            {"personaljackpotslobby/icon", 120, 120, sevenBall},
                            // The winner banner, centred at the top: narrow enough that it stays
                            // clear of the top bar's back button at the screen's left edge.
                            {"personaljackpotslobby/dropdown_notification/dropdown_notification", 960, 120,
                             gradientPlate(rgb(120, 30, 140), rgb(50, 8, 70), kGold)},
                            // The in-game bar: a plate with the count at its left, the logo at its right,
                            // the jackpot's band behind the amount and the lucky-number bar under it, as
                            // wide as their masks. The jackpot's fill is a see-through tint, as in the
                            // bottom bar, so the amount over it keeps its contrast.
                            {"personaljackpotslobby/ingame_status/bg", 250, 56, ingamePlate},
                            {"personaljackpotslobby/ingame_status/topbar_fill", 120, 24, tint(rgb(200, 90, 220, 0.5), rgb(121, 18, 127, 0.5))},
                            {"personaljackpotslobby/ingame_status/bar_fill_boosted", 120, 24, tint(rgb(240, 130, 40, 0.45), rgb(180, 60, 10, 0.45))},
                            {"personaljackpotslobby/ingame_status/topbar_bar_glow", 12, 24, edgeLight},
                            {"personaljackpotslobby/ingame_status/bar_fill", 120, 8, bar(rgb(120, 220, 90), rgb(30, 140, 40))},
                            {"personaljackpotslobby/ingame_status/bar_glow", 12, 8, glow},
                            {"personaljackpotslobby/ingame_status/luckyball", 50, 50, countBall},
                            // The in-game bar's logo: the feature's seven ball, as its icon.
                            {"personaljackpotslobby/ingame_status/logo_icon", 40, 40, sevenBall},
                        });
}

}  // namespace artwork

// The personal jackpot's lobby pictures. Sizes are in pixels, twice the
// units the screens place them in.
#include "app/artwork/personalJackpotArtwork.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "tools/artwork/ArtworkKit.h"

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

// A ball not drawn yet: a hollow ring with a dim centre.
void emptyBall(Group& g, double w, double h) {
    auto ring = engine::Circle::create(&g, w / 2, h / 2, std::min(w, h) / 2 - 4);
    ring->setFill(rgb(60, 10, 70, 0.6));
    ring->setStroke(rgb(255, 255, 255, 0.6), 5);
    letter(g, "?", w / 2, h / 2, h * 0.4, rgb(255, 255, 255, 0.5));
}

void glow(Group& g, double w, double h) {
    engine::Ellipse::create(&g, w / 2, h / 2, w, h)
        ->setFill(engine::RadialGradient{rgb(255, 240, 160, 0.8), rgb(255, 200, 60, 0)});
}

void checkmark(Group& g, double w, double h) {
    strokes(g, {{w * 0.18, h * 0.52}, {w * 0.42, h * 0.76}, {w * 0.84, h * 0.26}}, rgb(90, 230, 90), h * 0.16);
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
                            // Wide enough for the longest caption at size 14
                            // ("Auszahlung anfordern") with a margin at both ends.
                            {"personaljackpotslobby/cta_button", 340, 84, button(rgb(120, 220, 90), rgb(30, 140, 40))},
                            {"personaljackpotslobby/close_button", 64, 64, closeButton},
                            {"personaljackpotslobby/luckyball_empty", 200, 200, emptyBall},
                            // The lucky numbers' layer above the bottom bar. The layer stands with
                            // its foot behind the bar's jackpot plate; the frame is drawn above a
                            // clear strip as high as that overlap, so its rim rests just above the
                            // plate's rim instead of running behind it.
                            {"personaljackpotslobby/status_numbers/frame", 520, 440,
                             [](Group& g, double w, double h) {
                                 constexpr double kFoot = 12;
                                 gradientPlate(rgb(120, 30, 130), rgb(50, 5, 60), kPink, 0.08)(g, w, h - kFoot);
                             }},
                            {"personaljackpotslobby/status_numbers/status", 480, 60,
                             gradientPlate(rgb(70, 10, 80), rgb(40, 0, 50), kPink, 0.5)},
                            // Slim: under the balls it shares the frame's foot with
                            // the next-number line above it.
                            {"personaljackpotslobby/status_numbers/play_button", 300, 50,
                             button(rgb(255, 225, 90), rgb(220, 140, 10))},
                            // No taller than the gap between the screen's top and the
                            // draw wheel's rim, where the wheel drops it in, and narrow
                            // enough to stay clear of the logo in the top left corner.
                            {"personaljackpotslobby/event_notification", 460, 72,
                             gradientPlate(rgb(160, 40, 170), rgb(70, 10, 80), kWhite, 0.3)},
                            // The event's pointer ball, as big as the plain one it replaces;
                            // shown small, so its three sevens keep a wide margin inside the ring.
                            {"personaljackpotslobby/icon_event", 120, 120,
                             [](Group& g, double w, double h) {
                                 wordedDisc(kPink, kDeepPink, "")(g, w, h);
                                 fitWidth(*letter(g, "777", w / 2, h / 2, h * 0.36, kWhite), w * 0.56);
                             }},
                            {"personaljackpotslobby/cta_button_glow", 320, 100, glow},
                            // The buttons' sparkle travels over their label: a faint small glint,
                            // so the label stays readable while it passes.
                            {"personaljackpotslobby/cta_button_sparkle", 60, 60,
                             [](Group& g, double w, double h) {
                                 engine::Ellipse::create(&g, w / 2, h / 2, w * 0.7, h * 0.7)
                                     ->setFill(engine::RadialGradient{rgb(255, 255, 255, 0.2), rgb(255, 255, 255, 0)});
                                 const double c = w / 2, r = w * 0.3, t = w * 0.03;
                                 polygon(g, {{c, c - r}, {c + t, c - t}, {c + r, c}, {c + t, c + t}, {c, c + r},
                                             {c - t, c + t}, {c - r, c}, {c - t, c - t}})
                                     ->setFill(rgb(255, 255, 255, 0.3));
                             }},
                            // The profile's personal jackpot tab: each plate is the
                            // backdrop of a whole row, so no column's text runs into
                            // it; the header's ball fits inside its plate.
                            {"personaljackpots/profile/top_cell", 920, 76,
                             gradientPlate(rgb(200, 80, 210), rgb(110, 20, 120), kWhite, 0.3)},
                            {"personaljackpots/profile/cell", 920, 76,
                             gradientPlate(rgb(90, 30, 100), rgb(50, 10, 60), kPink, 0.3)},
                            {"personaljackpots/profile/checkmark", 40, 40, checkmark},
                            // A row's currency disc, like the header's ball,
                            // stays inside its 76-high plate.
                            {"personaljackpots/profile/jackpot_chips", 64, 64, withChipMark(wordedDisc(rgb(255, 230, 130), kDeepGold, ""), kWhite)},
                            {"personaljackpots/profile/jackpot_euros", 64, 64,
                             wordedDisc(rgb(150, 240, 150), rgb(20, 120, 40), "EUR")},
                            {"personaljackpots/profile/jackpot_icon", 64, 64, wordedDisc(kPink, kDeepPink, "7")},
                        });
}

}  // namespace artwork

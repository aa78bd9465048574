// The pictures of the jackpot wheel and of the jackpot win screens. Sizes are
// in pixels, twice the units the views place them in: the wheel's amounts
// stand 100 units from its centre, so the disc is 250 units across.
#include "app/artwork/jackpotWinsArtwork.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "tools/artwork/ArtworkKit.h"

namespace artwork {
namespace {

using engine::Color;
using engine::Group;
using engine::Point;

constexpr double kPi = std::numbers::pi;

Point onCircle(double cx, double cy, double r, double degrees) {
    const double a = (degrees - 90) * kPi / 180;
    return {cx + r * std::cos(a), cy + r * std::sin(a)};
}

Paint plate(Color top, Color bottom, Color rim, double cornerShare = 0.3) {
    return [=](Group& g, double w, double h) {
        auto shape = engine::RoundedRect::create(&g, w / 2, h / 2, w - 6, h - 6, h * cornerShare);
        shape->setFill(engine::LinearGradient{top, bottom});
        shape->setStroke(rim, 4);
    };
}

// The wheel's header plate lies behind the wheel's top: its lower edge
// curves up around the wheel's rim (the wheel 280 units across, its middle
// 158 units under the plate's top edge), so that its gold line follows the
// rim instead of vanishing behind it. Sizes in pixels, twice the units.
Paint cradle(Color top, Color bottom, Color rim) {
    return [=](Group& g, double w, double h) {
        const double inset = 3, corner = h * 0.3, cx = w / 2, cy = 316, r = 292;
        std::vector<Point> points;
        auto corner_arc = [&](double x, double y, double from) {
            for (int i = 0; i <= 6; ++i) points.push_back(onCircle(x, y, corner, from + i * 15));
        };
        const double left = inset, right = w - inset, topY = inset, bottomY = h - inset;
        corner_arc(left + corner, topY + corner, 270);
        corner_arc(right - corner, topY + corner, 0);
        corner_arc(right - corner, bottomY - corner, 90);
        // Along the bottom to the rim, over the wheel, and on to the left corner.
        const double reach = std::sqrt(r * r - (cy - bottomY) * (cy - bottomY));
        const double side = std::asin(reach / r) * 180 / kPi;
        for (int i = 0; i <= 24; ++i) points.push_back(onCircle(cx, cy, r, side - i * side / 12));
        corner_arc(left + corner, bottomY - corner, 180);
        auto shape = polygon(g, points);
        shape->setFill(engine::LinearGradient{top, bottom});
        shape->setStroke(rim, 4);
    };
}

Paint worded(Paint base, std::string text, Color colour, double share = 0.5) {
    return [=](Group& g, double w, double h) {
        if (base) base(g, w, h);
        letter(g, text, w / 2, h / 2, h * share, colour);
    };
}

Paint ring(Color colour, double width, double inset = 0) {
    return [=](Group& g, double w, double h) {
        auto c = engine::Circle::create(&g, w / 2, h / 2, std::min(w, h) / 2 - width / 2 - inset);
        c->setFillColor(0, 0, 0, 0);
        c->setStroke(colour, width);
    };
}

Paint softDisc(Color colour) {
    return [=](Group& g, double w, double h) {
        for (int i = 0; i < 5; ++i) {
            auto c = engine::Circle::create(&g, w / 2, h / 2, std::min(w, h) / 2 * (1 - i * 0.18));
            c->setFill(Color{colour.r, colour.g, colour.b, colour.a * 0.25});
        }
    };
}

// Six segments in two colours with a gold hub, one per value the test
// server sends for the wheel.
void wheelFields(Group& g, double w, double h) {
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 2;
    for (int i = 0; i < 6; ++i) {
        std::vector<Point> points{{cx, cy}};
        for (int k = 0; k <= 12; ++k) points.push_back(onCircle(cx, cy, r, i * 60 - 30 + k * 5));
        polygon(g, points)->setFill(i % 2 ? rgb(120, 30, 160) : rgb(60, 20, 110));
    }
    engine::Circle::create(&g, cx, cy, r * 0.18)->setFill(engine::LinearGradient{kGold, kDeepGold});
}

// A zigzag along a circle, as an electric arc.
Paint arcs(Color colour, double share) {
    return [=](Group& g, double w, double h) {
        const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 * share;
        std::vector<Point> points;
        for (int i = 0; i <= 72; ++i) points.push_back(onCircle(cx, cy, r + (i % 2 ? 8 : -8), i * 5));
        strokes(g, points, colour, 4);
    };
}

// Small lamps around the frame; `odd` picks the other half of them.
Paint lamps(bool odd) {
    return [=](Group& g, double w, double h) {
        for (int i = 0; i < 24; ++i) {
            if ((i % 2 == 1) != odd) continue;
            const Point p = onCircle(w / 2, h / 2, std::min(w, h) / 2 - 16, i * 15);
            engine::Circle::create(&g, p.x, p.y, 9)->setFill(rgb(255, 250, 200));
        }
    };
}

// A cone of light from a narrow top.
void spotlight(Group& g, double w, double h) {
    polygon(g, {{w * 0.42, 0}, {w * 0.58, 0}, {w, h}, {0, h}})
        ->setFill(engine::LinearGradient{rgb(255, 250, 210, 0.9), rgb(255, 250, 210, 0)});
}

// Rays fanning out from the bottom centre.
void rays(Group& g, double w, double h) {
    for (int i = 0; i < 9; ++i) {
        const double a = -80 + i * 20;
        const Point tip1 = onCircle(w / 2, h, h, a - 5), tip2 = onCircle(w / 2, h, h, a + 5);
        polygon(g, {{w / 2, h}, tip1, tip2})->setFill(rgb(255, 230, 150, 0.35));
    }
}

// Chip piles at both ends of a wide strip.
void sideStacks(Group& g, double w, double h) {
    for (double side : {0.08, 0.92}) {
        for (int i = 0; i < 3; ++i) {
            const double x = w * side + (i - 1) * 56 * (side < 0.5 ? 1 : -1);
            for (int j = 0; j < 4 + i; ++j) {
                auto chip = engine::Ellipse::create(&g, x, h * 0.88 - j * 26, 50, 24);
                chip->setFill((i + j) % 2 ? kGold : rgb(200, 40, 60));
                chip->setStroke(kDeepGold, 2);
            }
        }
    }
}

void burst(Group& g, double w, double h) {
    for (int i = 0; i < 14; ++i) {
        const double x = w * (0.08 + 0.84 * std::fmod(i * 0.37, 1.0)), y = h * (0.1 + 0.8 * std::fmod(i * 0.61, 1.0));
        polygon(g, starPoints(x, y, 14 + (i % 3) * 8, 6 + (i % 3) * 3))->setFill(rgb(255, 240, 170));
    }
}

void spark(Group& g, double w, double h) {
    polygon(g, starPoints(w / 2, h / 2, std::min(w, h) / 2, std::min(w, h) / 8))->setFill(kWhite);
}

// White where the gloss may shine.
Paint maskOf(Paint shape) {
    return [=](Group& g, double w, double h) {
        box(g, w / 2, h / 2, w, h, Color{0, 0, 0, 1});
        shape(g, w, h);
    };
}

void whiteHalf(Group& g, double w, double h) { box(g, w / 2, h / 4, w, h / 2, kWhite); }

void whitePlate(Group& g, double w, double h) {
    engine::RoundedRect::create(&g, w / 2, h / 2, w - 6, h - 6, h * 0.3)->setFill(kWhite);
}

std::vector<Picture> wheelPictures() {
    const Color purple = rgb(70, 20, 110), deep = rgb(25, 6, 45);
    std::vector<Picture> list = {
        {"jackpotwheel/bg", 1400, 760, [=](Group& g, double w, double h) { box(g, w / 2, h / 2, w, h, engine::LinearGradient{purple, deep}); }},
        {"jackpotwheel/sidechipstacks", 1100, 240, sideStacks},
        {"jackpotwheel/spotlight", 140, 620, spotlight},
        {"jackpotwheel/wheel_fields", 500, 500, wheelFields},
        {"jackpotwheel/fx/jackpotfield_fx", 90, 90, softDisc(kWhite)},
        {"jackpotwheel/jackpot_text_en", 110, 36, worded(plate(kGold, kDeepGold, kWhite, 0.4), "JACKPOT", rgb(120, 20, 20))},
        {"jackpotwheel/wheel_frame", 560, 560, ring(kGold, 26)},
        {"jackpotwheel/wheelfields_gloss", 500, 500, [](Group& g, double w, double h) {
             engine::Ellipse::create(&g, w / 2, h * 0.32, w * 0.8, h * 0.45)->setFill(rgb(255, 255, 255, 0.18));
         }},
        {"jackpotwheel/wheelframe_lights/01", 560, 560, lamps(false)},
        {"jackpotwheel/wheelframe_lights/02", 560, 560, lamps(true)},
        {"jackpotwheel/spin_button", 120, 120, [](Group& g, double w, double h) {
             auto disc = engine::Circle::create(&g, w / 2, h / 2, w / 2 - 4);
             disc->setFill(engine::LinearGradient{rgb(240, 80, 80), rgb(150, 20, 30)});
             disc->setStroke(kGold, 6);
             letter(g, "DREHEN", w / 2, h / 2, h * 0.19, kWhite);
         }},
        {"jackpotwheel/fx/electro_button", 140, 140, arcs(rgb(150, 230, 255), 0.42)},
        {"jackpotwheel/wheel_glow", 640, 640, ring(rgb(255, 120, 220, 0.35), 40)},
        {"jackpotwheel/neon_ring", 580, 580, ring(rgb(255, 90, 210), 10, 6)},
        {"jackpotwheel/fx/electro_circle", 600, 600, arcs(rgb(150, 230, 255), 0.46)},
        {"jackpotwheel/jackpotshine", 720, 300, rays},
        {"jackpotwheel/jackpotheader_bg", 560, 120, cradle(rgb(130, 40, 170), rgb(50, 10, 80), kGold)},
        // The amount box, the heading and the badge share the header's 60 units of
        // height, which stays inside the screen's top edge.
        {"jackpotwheel/jackpot_display", 300, 52, plate(rgb(30, 10, 50), rgb(10, 2, 20), kGold, 0.5)},
    };
    for (const char* locale : {"de", "en"}) {
        const std::string l = locale;
        // The heading's letters keep clear of the header plate's top rim.
        list.push_back({"jackpotwheel/header_text_" + l, 320, 44, worded(nullptr, "JACKPOT", kGold, 0.62)});
        // Narrow enough to stand between the heading and the plate's right rim.
        list.push_back({"jackpotwheel/badge_" + l, 110, 44,
                        worded(plate(rgb(255, 80, 120), rgb(170, 20, 60), kWhite, 0.5), l == "de" ? "GEWONNEN" : "YOU WON", kWhite, 0.34)});
    }
    return list;
}

// The joker look of the wheel: the same shapes in green and gold, with
// confetti in place of the neon ring.
void confetti(Group& g, double w, double h) {
    const Color colours[] = {kGold, rgb(80, 220, 120), rgb(255, 90, 150), rgb(110, 180, 255)};
    for (int i = 0; i < 48; ++i) {
        const double x = w * ((i * 37) % 100) / 100.0, y = h * ((i * 53) % 100) / 100.0;
        box(g, x, y, w * 0.012 + 4, h * 0.012 + 6, colours[i % 4]);
    }
}

Paint confettiRing(double width) {
    return [width](Group& g, double w, double h) {
        ring(rgb(60, 170, 90), width, 4)(g, w, h);
        const Color colours[] = {kGold, rgb(255, 90, 150), rgb(110, 180, 255), kWhite};
        for (int i = 0; i < 36; ++i) {
            const Point at = onCircle(w / 2, h / 2, w / 2 - width / 2 - 4, i * 10);
            engine::Circle::create(&g, at.x, at.y, width * 0.22)->setFill(colours[i % 4]);
        }
    };
}

std::vector<Picture> jokerWheelPictures() {
    const Color green = rgb(20, 110, 60), deep = rgb(5, 35, 20);
    std::vector<Picture> list = {
        {"jackpotwheel-joker/bg", 1400, 760, [=](Group& g, double w, double h) { box(g, w / 2, h / 2, w, h, engine::LinearGradient{green, deep}); }},
        {"jackpotwheel-joker/wheel_confetti", 580, 580, confettiRing(22)},
        {"jackpotwheel-joker/confetti_rain", 720, 300, confetti},
        {"jackpotwheel-joker/jackpotheader_bg", 560, 120, cradle(rgb(40, 160, 80), rgb(10, 60, 30), kGold)},
        // The amount box points down at the wheel's top field, the one that
        // wins when the wheel stops; the picture keeps the box in its middle.
        {"jackpotwheel-joker/jackpot_display", 300, 100, [](Group& g, double w, double h) {
             const double boxH = 52, top = (h - boxH) / 2;
             polygon(g, {{w / 2 - 18, top + boxH - 6}, {w / 2 + 18, top + boxH - 6}, {w / 2, h - 2}})->setFill(kGold);
             auto box = Group::create(&g);
             box->setY(top);
             plate(rgb(10, 40, 20), rgb(2, 15, 8), kGold, 0.5)(*box, w, boxH);
         }},
        {"jackpotwheel-joker/wheel_frame", 560, 560, ring(rgb(60, 200, 110), 26)},
        {"jackpotwheel-joker/spin_button", 120, 120, [](Group& g, double w, double h) {
             auto disc = engine::Circle::create(&g, w / 2, h / 2, w / 2 - 4);
             disc->setFill(engine::LinearGradient{rgb(90, 210, 110), rgb(20, 110, 40)});
             disc->setStroke(kGold, 6);
             letter(g, "DREHEN", w / 2, h / 2, h * 0.19, kWhite);
         }},
    };
    for (const char* locale : {"de", "en"}) {
        const std::string l = locale;
        // The badge pops up beside the heading as soon as the wheel opens,
        // before any spin: it praises the prize, it does not claim a win.
        list.push_back({"jackpotwheel-joker/badge_" + l, 110, 44,
                        worded(plate(kGold, kDeepGold, kWhite, 0.5), "MEGA", rgb(20, 80, 40), 0.4)});
    }
    return list;
}

std::vector<Picture> winPictures() {
    return {
        {"jackpot-v2/win/bg_stars", 700, 420, burst},
        {"jackpot-v2/win/amount_display", 420, 90, plate(rgb(30, 10, 50), rgb(10, 2, 20), kGold, 0.5)},
        // The joker win's own stars and amount plate, green where the plain one is purple.
        {"jackpot-v2/win-joker/bg_stars", 700, 420, burst},
        // The joker wheel's win lies over the still bright wheel: its amount plate
        // stands on a dark stage that reaches up behind the headline, so headline
        // and amount read as one panel. The picture's middle is the plate's middle
        // (the amount stands there), the stage above it, clear space below it.
        {"jackpot-v2/win-joker/amount_display", 480, 420,
         [](Group& g, double w, double h) {
             constexpr double kStageHeight = 280, kPlateWidth = 420, kPlateHeight = 90;
             auto stage = Group::create(&g);
             plate(rgb(16, 72, 38, 0.95), rgb(4, 28, 14, 0.95), kGold, 0.14)(*stage, w, kStageHeight);
             auto front = Group::create(&g);
             front->setPosition((w - kPlateWidth) / 2, (h - kPlateHeight) / 2);
             plate(rgb(10, 50, 25), rgb(2, 18, 8), kGold, 0.5)(*front, kPlateWidth, kPlateHeight);
         }},
        {"jackpot-v2/win/ico_chip", 56, 56, [](Group& g, double w, double h) {
             auto chip = engine::Circle::create(&g, w / 2, h / 2, w / 2 - 3);
             chip->setFill(engine::LinearGradient{kGold, kDeepGold});
             chip->setStroke(kWhite, 3);
         }},
        {"jackpot-v2/win/spark", 60, 60, spark},
        {"jackpot-v2/win/jp_headline", 520, 120, worded(nullptr, "JACKPOT", kGold, 0.8)},
        {"jackpot-v2/win/jp_headline_glow", 560, 150, softDisc(rgb(255, 200, 80))},
        {"jackpot-v2/win/btn", 260, 70, plate(rgb(90, 200, 90), rgb(30, 120, 40), kWhite, 0.5)},
    };
}

}  // namespace

bool drawJackpotWinsArtwork(const std::filesystem::path& res, const std::filesystem::path& masks) {
    bool ok = drawAll(res, wheelPictures());
    ok &= drawAll(res, jokerWheelPictures());
    ok &= drawAll(res, winPictures());
    // Two soft bands that fade out to both sides: a sheen where it crosses
    // a plate, never a hard-edged strip where it passes beside one.
    ok &= drawAll(res, {{"common-v2/fx/big_doublegloss", 120, 240, [](Group& g, double w, double h) {
                           const engine::Color clear = rgb(255, 255, 255, 0), light = rgb(255, 255, 255, 0.45);
                           for (const auto& [middle, half] : {std::pair{0.36, 0.2}, std::pair{0.72, 0.1}}) {
                               box(g, w * (middle - half / 2), h / 2, w * half, h,
                                   engine::LinearGradient{clear, light, engine::GradientDirection::Right});
                               box(g, w * (middle + half / 2), h / 2, w * half, h,
                                   engine::LinearGradient{light, clear, engine::GradientDirection::Right});
                           }
                       }}});
    ok &= drawAll(masks, {{"jackpotwheel/fx/electro_button_mask", 140, 140, maskOf(whiteHalf)},
                          {"jackpotwheel/fx/electro_circle_mask", 600, 600, maskOf(whiteHalf)},
                          // Shown at mask scale 0.25 and 0.26 over the headline and the button.
                          // The headline's own letters, at twice its size: the shine
                          // lights the word, not a block around it.
                          {"jackpot-v2/mask_jp_headline", 1040, 240, maskOf(worded(nullptr, "JACKPOT", kWhite, 0.8))},
                          {"jackpot-v2/mask_btn", 500, 135, maskOf(whitePlate)}});
    return ok;
}

}  // namespace artwork

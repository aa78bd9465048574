// Plain stand-ins for the easter race: a meadow strip, coloured eggs, a
// wicker basket, orange carrots, and a grey rabbit in idle, run and talk
// poses. Pictures are drawn at twice their shown size.
#include "app/artwork/easterArtwork.h"

#include <cmath>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/artwork/ArtworkKit.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"

namespace artwork {
namespace {

const engine::Color kMeadow = rgb(120, 200, 90), kDeepMeadow = rgb(50, 130, 50), kWicker = rgb(190, 130, 60);
const engine::Color kFur = rgb(200, 200, 210), kPink = rgb(250, 170, 200), kOrange = rgb(250, 140, 30);
constexpr int kFrame = 60, kFrames = 24;

void fill(const std::shared_ptr<engine::Shape>& shape, engine::Color c) { shape->setFillColor(c.r, c.g, c.b, c.a); }

Paint ellipse(engine::Color colour) {
    return [colour](engine::Group& g, double w, double h) {
        fill(engine::Ellipse::create(&g, w / 2, h / 2, w - 2, h - 2), colour);
    };
}

// A painted egg, narrower at its top, with a zigzag band and dots: a plain
// straight band across it read as a "minus" sign at the race's small size.
Paint egg(engine::Color colour) {
    return [colour](engine::Group& g, double w, double h) {
        std::vector<engine::Point> outline;
        for (int i = 0; i < 32; ++i) {
            const double a = 2 * std::numbers::pi * i / 32;
            const double rx = (w / 2 - 1) * (1 - 0.14 * std::cos(a));
            outline.push_back({w / 2 + rx * std::sin(a), h * 0.53 - (h * 0.53 - 1) * std::cos(a)});
        }
        fill(polygon(g, outline), colour);
        std::vector<engine::Point> zigzag;
        for (int i = 0; i <= 6; ++i) zigzag.push_back({w * (0.14 + 0.12 * i), h * (i % 2 == 0 ? 0.5 : 0.6)});
        strokes(g, zigzag, kWhite, h * 0.06);
        for (const double x : {0.35, 0.65}) fill(engine::Circle::create(&g, w * x, h * 0.3, h * 0.045), kWhite);
        for (const double x : {0.3, 0.5, 0.7}) fill(engine::Circle::create(&g, w * x, h * 0.8, h * 0.04), kWhite);
    };
}

void basket(engine::Group& g, double w, double h) {
    fill(engine::Ellipse::create(&g, w / 2, h * 0.62, w - 4, h * 0.7), kWicker);
    box(g, w / 2, h * 0.45, w - 6, h * 0.1, rgb(140, 90, 40));
    fill(engine::Circle::create(&g, w * 0.3, h * 0.35, h * 0.12), rgb(240, 120, 180));
    fill(engine::Circle::create(&g, w * 0.62, h * 0.33, h * 0.12), rgb(120, 180, 250));
}

// The race's basket: the same basket with a pale tag across its front,
// where the strip writes its countdown in black.
void stripBasket(engine::Group& g, double w, double h) {
    basket(g, w, h);
    box(g, w / 2, h * 0.7, w * 0.84, h * 0.26, rgb(255, 244, 214));
}

void carrot(engine::Group& g, double w, double h) {
    polygon(g, {{w * 0.2, h * 0.25}, {w * 0.8, h * 0.25}, {w / 2, h}})->setFillColor(kOrange.r, kOrange.g, kOrange.b, 1);
    box(g, w / 2, h * 0.12, w * 0.5, h * 0.24, kDeepMeadow);
}

// A bunch of three flowers on green stems, beside the win layer's rabbit.
void flowers(engine::Group& g, double w, double h) {
    const engine::Color blossoms[] = {rgb(250, 120, 170), rgb(250, 210, 60), rgb(170, 120, 240)};
    for (int i = 0; i < 3; ++i) {
        const double x = w * (0.25 + 0.25 * i), y = h * (i == 1 ? 0.28 : 0.42);
        strokes(g, {{x, y}, {w * 0.5, h * 0.96}}, kDeepMeadow, 3);
        for (int petal = 0; petal < 5; ++petal) {
            const double a = petal * 1.2566;
            fill(engine::Circle::create(&g, x + std::cos(a) * w * 0.07, y + std::sin(a) * w * 0.07, w * 0.06), blossoms[i]);
        }
        fill(engine::Circle::create(&g, x, y, w * 0.045), rgb(255, 240, 170));
    }
    fill(engine::Ellipse::create(&g, w * 0.4, h * 0.78, w * 0.12, h * 0.24), kMeadow);
    fill(engine::Ellipse::create(&g, w * 0.6, h * 0.78, w * 0.12, h * 0.24), kMeadow);
}

// A butterfly seen from above: two pairs of wings round a dark body.
Paint butterfly(engine::Color colour) {
    return [colour](engine::Group& g, double w, double h) {
        for (const double side : {-1.0, 1.0}) {
            fill(engine::Ellipse::create(&g, w * (0.5 + side * 0.22), h * 0.36, w * 0.4, h * 0.5), colour);
            fill(engine::Ellipse::create(&g, w * (0.5 + side * 0.18), h * 0.74, w * 0.28, h * 0.36), colour);
        }
        fill(engine::Ellipse::create(&g, w / 2, h / 2, w * 0.08, h * 0.8), rgb(70, 50, 40));
    };
}

// The win layer's rabbit head: fur with eyes, a pink nose and whiskers.
void rabbitHead(engine::Group& g, double w, double h) {
    fill(engine::Ellipse::create(&g, w / 2, h / 2, w - 2, h - 2), kFur);
    for (const double side : {-1.0, 1.0}) {
        fill(engine::Circle::create(&g, w * (0.5 + side * 0.17), h * 0.42, w * 0.055), rgb(30, 30, 40));
        fill(engine::Circle::create(&g, w * (0.5 + side * 0.16), h * 0.4, w * 0.018), kWhite);
        strokes(g, {{w * (0.5 + side * 0.1), h * 0.62}, {w * (0.5 + side * 0.36), h * 0.58}}, rgb(120, 120, 130), 1.5);
    }
    fill(engine::Ellipse::create(&g, w / 2, h * 0.58, w * 0.12, h * 0.08), kPink);
}

// One pose of the rabbit in a frame at (x, 0): `lift` raises the body,
// `stride` spreads the feet, `mouth` opens the mouth.
void rabbit(engine::Group& g, double x, double lift, double stride, bool mouth) {
    const double s = kFrame;
    fill(engine::Ellipse::create(&g, x + s * 0.5, s * 0.62 - lift, s * 0.5, s * 0.42), kFur);
    fill(engine::Circle::create(&g, x + s * 0.7, s * 0.36 - lift, s * 0.16), kFur);
    fill(engine::Ellipse::create(&g, x + s * 0.66, s * 0.12 - lift, s * 0.1, s * 0.3), kFur);
    fill(engine::Ellipse::create(&g, x + s * 0.78, s * 0.12 - lift, s * 0.1, s * 0.3), kFur);
    fill(engine::Ellipse::create(&g, x + s * 0.66, s * 0.12 - lift, s * 0.05, s * 0.2), kPink);
    fill(engine::Circle::create(&g, x + s * 0.76, s * 0.33 - lift, s * 0.03), rgb(20, 20, 20));
    if (mouth) fill(engine::Circle::create(&g, x + s * 0.82, s * 0.43 - lift, s * 0.04), rgb(150, 30, 40));
    fill(engine::Ellipse::create(&g, x + s * (0.4 - stride), s * 0.86, s * 0.2, s * 0.1), kFur);
    fill(engine::Ellipse::create(&g, x + s * (0.6 + stride), s * 0.86, s * 0.2, s * 0.1), kFur);
}

void rabbitSheet(engine::Group& g, double, double) {
    for (int i = 0; i < kFrames; ++i) {
        const int phase = i % 8;
        const double x = i * kFrame;
        if (i < 8) rabbit(g, x, phase % 4 == 0 ? 1 : 0, 0, false);             // idle
        else if (i < 16) rabbit(g, x, (phase % 4) * 3.0, phase * 0.02, false);  // run
        else rabbit(g, x, 0, 0, phase % 2 == 0);                                // talk
    }
}

bool writeFrameTable(const std::filesystem::path& file) {
    nlohmann::json frames = nlohmann::json::array();
    for (int i = 0; i < kFrames; ++i) frames.push_back({{"x", i * kFrame}, {"y", 0}, {"width", kFrame}, {"height", kFrame}});
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file);
    out << nlohmann::json{{"frames", frames}, {"sheetContentWidth", kFrames * kFrame}, {"sheetContentHeight", kFrame}}.dump(1);
    return static_cast<bool>(out);
}

}  // namespace

bool drawEasterArtwork(const std::filesystem::path& root) {
    const auto res = root / "assets" / "res";
    std::vector<Picture> pictures = {
        {"easter/easter_bg", 568, 84, gradientPlate(kMeadow, kDeepMeadow, rgb(250, 240, 200), 0.3)},
        // Narrow enough to stand inside the strip's end margin at the path's end.
        {"easter/easter_basket", 52, 52, stripBasket},
        {"easter/carrot", 16, 28, carrot},
        // Its ends rounder than the meadow's would leave green corners showing
        // where it covers the strip's right end.
        {"easter/easter_bubble", 480, 80, gradientPlate(kWhite, rgb(235, 235, 235), rgb(120, 120, 120), 0.2)},
        {"levelup/level_up_coin_big", 70, 72, withChipMark(wordedDisc(kGold, kDeepGold, ""), kWhite)},
        // The win layer's rabbit, in parts.
        {"easter/flowers_win", 120, 100, flowers},
        {"easter/foot_left", 60, 30, ellipse(kFur)},
        {"easter/foot_right", 60, 30, ellipse(kFur)},
        {"easter/body", 140, 160, ellipse(kFur)},
        {"easter/head", 110, 100, rabbitHead},
        {"easter/ear_left", 30, 90, ellipse(kPink)},
        {"easter/ear_right", 30, 90, ellipse(kPink)},
        {"easter/basket", 120, 100, basket},
        {"easter/butterfly_yellow", 40, 30, butterfly(rgb(250, 230, 60))},
        {"easter/butterfly_pink", 40, 30, butterfly(rgb(250, 130, 200))},
        // The race's win counts chips in this box: a chip at either end says
        // so, clear of the centred count.
        {"easter/display", 520, 100, withEndChips(gradientPlate(rgb(60, 40, 20), rgb(30, 20, 10), kGold, 0.35), 24, 0.5)},
    };
    const engine::Color eggs[] = {rgb(240, 90, 90), rgb(90, 160, 240), rgb(250, 210, 60), rgb(180, 90, 230), kGold};
    for (int i = 0; i < 5; ++i) pictures.push_back({"easter/egg_0" + std::to_string(i + 1), 32, 40, egg(eggs[i])});
    bool ok = drawAll(res, pictures);
    const auto custom = root / "assets" / "custom" / "easter";
    std::filesystem::create_directories(custom / "atlas");
    ok &= draw(custom / "atlas" / "texpack0.png", kFrames * kFrame, kFrame,
               [](engine::Group& g) { rabbitSheet(g, kFrames * kFrame, kFrame); });
    ok &= writeFrameTable(custom / "pack" / "texpack0.json");
    return ok;
}

}  // namespace artwork

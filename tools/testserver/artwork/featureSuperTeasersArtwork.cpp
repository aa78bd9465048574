#include "tools/testserver/artwork/featureSuperTeasersArtwork.h"

#include <algorithm>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "tools/artwork/ArtworkKit.h"

namespace artwork {

namespace {

Paint cardPlate(engine::Color top, engine::Color bottom, const char* word) {
    return wordedOn(gradientPlate(top, bottom, kGold, 0.06), word, kWhite, 0.05);
}

// The biggest win's trophy: a gold cup with handles on a stem and base,
// a star on its bowl; `r` is half the bowl's width.
void trophy(engine::Group& g, double cx, double cy, double r) {
    for (const double side : {-1.0, 1.0}) {
        auto handle = engine::Circle::create(&g, cx + side * r * 0.95, cy - r * 0.45, r * 0.38);
        handle->setFill(engine::Paint{});
        handle->setStroke(kDeepGold, r * 0.14);
    }
    polygon(g, {{cx - r, cy - r}, {cx + r, cy - r}, {cx + r * 0.55, cy + r * 0.35}, {cx - r * 0.55, cy + r * 0.35}})
        ->setFill(engine::LinearGradient{kGold, kDeepGold});
    box(g, cx, cy + r * 0.6, r * 0.26, r * 0.5, kDeepGold);
    box(g, cx, cy + r * 0.95, r * 1.1, r * 0.24, kGold);
    polygon(g, starPoints(cx, cy - r * 0.4, r * 0.36, r * 0.15))->setFill(kWhite);
}

// A ball of the ball drop: a glossy sphere with a highlight.
void ball(engine::Group& g, double w, double h) {
    const double r = std::min(w, h) * 0.46;
    auto sphere = engine::Circle::create(&g, w / 2, h / 2, r);
    sphere->setFill(engine::RadialGradient{.color1 = rgb(255, 255, 255), .color2 = rgb(70, 110, 200),
                                           .centerX = 0.35, .centerY = 0.3, .outerRadius = 0.75});
    sphere->setStroke(rgb(30, 50, 120), std::max(1.0, r * 0.06));
}

// The ball drop's board: rows of pegs under a falling ball, prize slots below.
void pegBoard(engine::Group& g, double w, double h) {
    for (int row = 0; row < 4; ++row) {
        for (int i = 0; i <= row + 2; ++i) {
            const double x = w / 2 + (i - (row + 2) / 2.0) * w * 0.16, y = h * (0.32 + row * 0.14);
            engine::Circle::create(&g, x, y, w * 0.03)->setFill(kWhite);
        }
    }
    for (int i = 0; i < 5; ++i) {
        box(g, w * (0.18 + i * 0.16), h * 0.9, w * 0.13, h * 0.1, i % 2 ? kGold : rgb(230, 60, 120));
    }
    auto falling = engine::Group::create(&g);
    falling->setPosition(w * 0.42, 0);
    ball(*falling, w * 0.18, w * 0.18);
}

// The risky bar's gauge: a half dial from green to red with its needle.
void riskGauge(engine::Group& g, double w, double h) {
    const double cx = w / 2, cy = h * 0.68, r = w * 0.44;
    const engine::Color zones[] = {rgb(80, 200, 80), rgb(250, 210, 60), rgb(240, 130, 40), rgb(220, 40, 40)};
    for (int i = 0; i < 4; ++i) {
        std::vector<engine::Point> wedge{{cx, cy}};
        for (int k = 0; k <= 6; ++k) {
            const double a = std::numbers::pi * (1 + (i + k / 6.0) / 4);
            wedge.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
        }
        polygon(g, wedge)->setFill(zones[i]);
    }
    engine::Circle::create(&g, cx, cy, r * 0.55)->setFill(rgb(20, 50, 80));
    const double a = std::numbers::pi * 1.8;
    strokes(g, {{cx, cy}, {cx + r * 0.9 * std::cos(a), cy + r * 0.9 * std::sin(a)}}, kWhite, w * 0.04);
    engine::Circle::create(&g, cx, cy, w * 0.06)->setFill(kGold);
}

// The risky bar's field symbols: fruits and a bell on a dark token, read as
// symbols and not as counts beside the collected items.
void barSymbol(engine::Group& g, double w, double h, int field) {
    wordedDisc(rgb(40, 70, 110), rgb(15, 30, 55), "")(g, w, h);
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.3;
    switch (field % 4) {
        case 0:
            for (const double dx : {-0.45, 0.45}) engine::Circle::create(&g, cx + dx * r, cy + r * 0.35, r * 0.45)->setFill(rgb(220, 30, 50));
            strokes(g, {{cx - 0.45 * r, cy}, {cx, cy - r * 0.8}, {cx + 0.45 * r, cy}}, rgb(60, 150, 50), std::max(1.0, r * 0.15));
            break;
        case 1: engine::Ellipse::create(&g, cx, cy, r * 2, r * 1.4)->setFill(rgb(250, 220, 50)); break;
        case 2:
            polygon(g, {{cx, cy - r}, {cx + r * 0.5, cy - r * 0.5}, {cx + r * 0.8, cy + r * 0.6}, {cx - r * 0.8, cy + r * 0.6},
                        {cx - r * 0.5, cy - r * 0.5}})
                ->setFill(kGold);
            engine::Circle::create(&g, cx, cy + r * 0.75, r * 0.2)->setFill(kGold);
            break;
        default: polygon(g, starPoints(cx, cy, r, r * 0.42))->setFill(kGold); break;
    }
}

// The Halloween fields' symbols on a light violet token: pumpkin, ghost, bat,
// moon, candy, witch's hat and star.
void halloweenSymbol(engine::Group& g, double w, double h, int field) {
    wordedDisc(rgb(200, 160, 240), rgb(120, 70, 180), "")(g, w, h);
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.28;
    switch (field % 7) {
        case 0:
            engine::Ellipse::create(&g, cx, cy + r * 0.1, r * 2.1, r * 1.7)->setFill(rgb(250, 140, 30));
            box(g, cx, cy - r * 0.85, r * 0.3, r * 0.4, rgb(70, 120, 30));
            break;
        case 1:
            engine::RoundedRect::create(&g, cx, cy + r * 0.1, r * 1.5, r * 1.9, r * 0.7)->setFill(kWhite);
            for (const double dx : {-0.3, 0.3}) engine::Circle::create(&g, cx + dx * r, cy - r * 0.2, r * 0.14)->setFill(rgb(30, 20, 40));
            break;
        case 2:
            polygon(g, {{cx - r * 1.1, cy - r * 0.4}, {cx - r * 0.3, cy - r * 0.1}, {cx, cy - r * 0.5}, {cx + r * 0.3, cy - r * 0.1},
                        {cx + r * 1.1, cy - r * 0.4}, {cx + r * 0.7, cy + r * 0.5}, {cx, cy + r * 0.2}, {cx - r * 0.7, cy + r * 0.5}})
                ->setFill(rgb(20, 15, 25));
            break;
        case 3:
            engine::Circle::create(&g, cx, cy, r)->setFill(rgb(250, 220, 90));
            engine::Circle::create(&g, cx + r * 0.5, cy - r * 0.3, r * 0.8)->setFill(rgb(165, 120, 212));
            break;
        case 4:
            for (const double side : {-1.0, 1.0}) {
                polygon(g, {{cx + side * r * 0.5, cy}, {cx + side * r * 1.15, cy - r * 0.45}, {cx + side * r * 1.15, cy + r * 0.45}})
                    ->setFill(rgb(240, 80, 150));
            }
            engine::Circle::create(&g, cx, cy, r * 0.6)->setFill(rgb(240, 80, 150));
            break;
        case 5:
            polygon(g, {{cx, cy - r * 1.1}, {cx + r * 0.55, cy + r * 0.45}, {cx - r * 0.55, cy + r * 0.45}})->setFill(rgb(20, 15, 25));
            box(g, cx, cy + r * 0.55, r * 2, r * 0.3, rgb(20, 15, 25));
            break;
        default: polygon(g, starPoints(cx, cy, r, r * 0.42))->setFill(kGold); break;
    }
}

}  // namespace

bool drawFeatureSuperTeasersContent(const std::filesystem::path& contentFolder) {
    const auto events = contentFolder / "events2";
    bool ok = true;
    // Pixels twice the cards' units.
    for (const auto& [locale, name] : {std::pair{"_de", "GRÖSSTER GEWINNER"}, std::pair{"_en", "BIGGEST WINNER"}}) {
        ok &= drawAll(events / "are-you-a-big-winner",
                      {{std::string("super_bg") + locale, 365, 720,
                        // The trophy in the upper part, clear of the name in the middle;
                        // the unit stands under the place where the win amount is written.
                        [plate = cardPlate(rgb(40, 20, 90), rgb(120, 20, 60), name)](engine::Group& g, double w, double h) {
                            plate(g, w, h);
                            trophy(g, w / 2, h * 0.26, w * 0.2);
                            letter(g, "CHIPS", w / 2, h * 0.77, h * 0.04, kGold);
                        }}});
    }
    // The name on its plate and the event's emblem in the upper part: the
    // record lays the info button just below the middle.
    ok &= drawAll(events / "vivudadar",
                  {{"super_bg", 425, 720, titledCard(rgb(200, 150, 60), rgb(90, 50, 20), "BALLFALL", 0.14, pegBoard, 0.36, 0.42)},
                   {"super_infobutton", 118, 122, teaserInfoButton()},
                   {"super_bug", 66, 70, ball}});
    ok &= drawAll(events / "risky-bar",
                  {{"super_bg", 212, 320, titledCard(rgb(30, 110, 160), rgb(10, 40, 70), "RISIKO-BAR", 0.14, riskGauge, 0.38, 0.5)},
                   {"super_infobutton", 60, 60, teaserInfoButton()}});
    for (int field = 0; field <= 3; ++field) {
        ok &= drawAll(events / "risky-bar", {{"symbol_" + std::to_string(field), 36, 36,
                                              [field](engine::Group& g, double w, double h) { barSymbol(g, w, h, field); }}});
    }
    // The Halloween scrapbook card: translated background, button and header.
    const auto halloween = events / "halloween2017-sb-noprizes";
    for (const char* locale : {"_de", "_en"}) {
        const std::string l = locale;
        // The record's countdowns (the event's end 70, the round's 88 below
        // the middle) get their words.
        ok &= drawAll(halloween, {{"super_bg" + l, 212, 320,
                                   withSideWords(cardPlate(rgb(60, 20, 90), rgb(20, 10, 30), ""),
                                                 {{l == "_en" ? "END" : "ENDE", 70, kWhite},
                                                  {l == "_en" ? "ROUND" : "RUNDE", 88, rgb(255, 179, 71)}})},
                                  {"super_infobutton" + l, 60, 60, teaserInfoButton()},
                                  {"header" + l, 180, 60,
                                   wordedOn(bannerPlate(rgb(240, 120, 20), rgb(140, 50, 10)), "HALLOWEEN", kWhite, 0.4)}});
    }
    // The field's symbol: in the top teaser it stands 6 points above the
    // centre at 0.8, above the parts counter of a tile 41.5 high.
    for (int field = 0; field <= 6; ++field) {
        ok &= drawAll(halloween, {{"symbol_" + std::to_string(field), 26, 26,
                                   [field](engine::Group& g, double w, double h) { halloweenSymbol(g, w, h, field); }}});
    }
    return ok;
}

}  // namespace artwork

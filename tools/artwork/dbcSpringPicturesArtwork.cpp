#include "tools/artwork/dbcSpringPicturesArtwork.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "tools/artwork/ArtworkKit.h"

using engine::Group;

namespace artwork {
namespace {

const engine::Color kSky = rgb(120, 190, 240);
const engine::Color kHaze = rgb(225, 240, 250);
const engine::Color kLeaf = rgb(90, 170, 60);
const engine::Color kDeepLeaf = rgb(40, 110, 40);
const engine::Color kWood = rgb(150, 95, 50);
const engine::Color kDeepWood = rgb(90, 50, 25);
const engine::Color kBlossom = rgb(240, 120, 170);
const engine::Color kInk = rgb(30, 40, 60);
const engine::Color kPanel = rgb(250, 245, 225);

// Shown size in points; the picture has twice as many pixels.
Picture at(std::string name, int w, int h, Paint paint) { return {std::move(name), 2 * w, 2 * h, std::move(paint)}; }

// Text with a dark outline, so it reads on any ground.
void outlinedWord(Group& g, const std::string& text, double x, double y, double size, engine::Color colour) {
    const double d = std::max(1.0, size * 0.06);
    for (const auto& [dx, dy] : std::vector<std::pair<double, double>>{{-d, 0}, {d, 0}, {0, -d}, {0, d}}) {
        letter(g, text, x + dx, y + dy, size, kInk);
    }
    letter(g, text, x, y, size, colour);
}

Paint disc(engine::Color top, engine::Color bottom, engine::Color rim) {
    return [=](Group& g, double w, double h) {
        // The rim is stroked on the circle's edge: half of it lies outside,
        // so the circle shrinks by that much to keep the rim inside the picture.
        const double rimWidth = std::max(2.0, w * 0.05);
        auto c = engine::Circle::create(&g, w / 2, h / 2, std::min(w, h) / 2 - rimWidth / 2 - 1);
        c->setFill(engine::LinearGradient{top, bottom});
        c->setStroke(rim, rimWidth);
    };
}

Paint with(Paint base, Paint more) {
    return [=](Group& g, double w, double h) {
        base(g, w, h);
        more(g, w, h);
    };
}

Paint word(Paint base, std::string text, double share = 0.45, engine::Color colour = kWhite) {
    return [=](Group& g, double w, double h) {
        if (base) base(g, w, h);
        outlinedWord(g, text, w / 2, h / 2, h * share, colour);
    };
}

Paint plate(engine::Color top, engine::Color bottom, engine::Color rim = kDeepGold, double corner = 0.3) {
    return gradientPlate(top, bottom, rim, corner);
}

// The calendar's texts are white: its panels are a deep leaf green.
// Opaque: a popup hides whatever panel it stands in front of.
Paint panel() { return plate(rgb(70, 130, 75), rgb(30, 75, 45), rgb(250, 225, 140), 0.06); }

// A popup the side panels stay shown beside and under: wholly opaque, so
// nothing of them shows through it.
Paint solidPanel() { return plate(rgb(70, 130, 75), rgb(30, 75, 45), rgb(250, 225, 140), 0.06); }

Paint star(engine::Color fill, engine::Color rim) {
    return [=](Group& g, double w, double h) {
        auto s = polygon(g, starPoints(w / 2, h * 0.53, std::min(w, h) * 0.47, std::min(w, h) * 0.2));
        s->setFill(engine::LinearGradient{fill, kDeepGold});
        s->setStroke(rim, std::max(1.5, w * 0.03));
    };
}

// --- Scenery ----------------------------------------------------------------------

void sky(Group& g, double w, double h) {
    box(g, w / 2, h / 2, w, h, engine::LinearGradient{kSky, kHaze});
    // The sun stands clear of the sky's left end, which the calendar's side
    // menu covers, and high, above the buttons beside that menu.
    auto sun = engine::Circle::create(&g, w * 0.208, h * 0.15, h * 0.056);
    sun->setFill(engine::RadialGradient{rgb(255, 250, 200), rgb(255, 220, 90)});
    // The clouds keep to the sky's top band: the screens write white titles
    // across the sky just below it.
    for (int i = 0; i < 6; ++i) {
        const double x = w * (0.3 + 0.12 * i), y = h * (0.04 + 0.03 * (i % 3));
        for (int k = 0; k < 3; ++k) {
            engine::Ellipse::create(&g, x + (k - 1) * h * 0.06, y - (k == 1 ? h * 0.02 : 0), h * 0.12, h * 0.06)
                ->setFill(rgb(255, 255, 255, 0.9));
        }
    }
}

void hills(Group& g, double w, double h) {
    std::vector<engine::Point> ridge = {{0, h}};
    for (int i = 0; i <= 24; ++i) {
        const double x = w * i / 24.0;
        const double top = h * (0.35 + 0.25 * std::sin(x / w * 2 * std::numbers::pi) * 0.8 + 0.05 * std::sin(x / w * 9));
        // The ridge runs down to the ground at both ends, so a hill shown on
        // its own (the buy scene) ends in slopes, not cut edges.
        const double edge = std::min(1.0, std::min(x, w - x) / (w * 0.18));
        const double rise = edge * edge * (3 - 2 * edge);
        ridge.push_back({x, h - (h - top) * rise});
    }
    ridge.push_back({w, h});
    polygon(g, ridge)->setFill(engine::LinearGradient{rgb(130, 200, 100), rgb(70, 140, 60)});
}

// The strip stands in front of the doors: its blades stay short and its
// turf low, so a door's foot stands in the grass and the door shows whole.
void grass(Group& g, double w, double h) {
    const double turf = h * 0.45;
    box(g, w / 2, (turf + h) / 2, w, h - turf, engine::LinearGradient{kLeaf, kDeepLeaf});
    const auto bladeHeight = [h](double x) { return h * (0.12 + 0.06 * std::sin(x * 0.7)); };
    // A darker back row joins the blades' tips, so where the hills behind
    // dip to the ground no sky shows between the blades.
    std::vector<engine::Point> backRow = {{0, turf + 1}, {0, turf - bladeHeight(0)}};
    for (double x = 0; x < w; x += h * 0.08) backRow.push_back({x + h * 0.04, turf - bladeHeight(x)});
    backRow.push_back({w, backRow.back().y});
    backRow.push_back({w, turf + 1});
    polygon(g, backRow)->setFill(rgb(65, 140, 50));
    for (double x = 0; x < w; x += h * 0.08) {
        const double tall = bladeHeight(x);
        polygon(g, {{x, turf + 1}, {x + h * 0.04, turf - tall}, {x + h * 0.08, turf + 1}})->setFill(kLeaf);
    }
    const double bloom = h * 0.62;
    for (double x = h * 0.3; x < w; x += h * 0.9) {
        const auto colour = std::fmod(x, 3 * h) < h ? kBlossom : rgb(255, 230, 90);
        for (int p = 0; p < 5; ++p) {
            const double a = p * 2 * std::numbers::pi / 5;
            engine::Circle::create(&g, x + std::cos(a) * h * 0.05, bloom + std::sin(a) * h * 0.05, h * 0.04)
                ->setFill(colour);
        }
        engine::Circle::create(&g, x, bloom, h * 0.03)->setFill(rgb(255, 200, 40));
    }
}

void seed(Group& g, double w, double h) {
    // A pale stalk: with the fluff outside the screen or behind a counter,
    // a dark one would read as a stray line.
    strokes(g, {{w / 2, h * 0.4}, {w / 2, h}}, rgb(235, 228, 205, 0.9), 2);
    for (int i = 0; i < 9; ++i) {
        const double a = std::numbers::pi * (1.1 + 0.8 * i / 8.0);
        strokes(g, {{w / 2, h * 0.4}, {w / 2 + std::cos(a) * w * 0.45, h * 0.4 + std::sin(a) * h * 0.35}},
                rgb(255, 255, 255, 0.9), 1.5);
    }
}

void swoosh(Group& g, double w, double h) {
    polygon(g, {{0, h * 0.7}, {w * 0.5, h * 0.1}, {w, h * 0.7}, {w * 0.5, h * 0.45}})
        ->setFill(engine::LinearGradient{kGold, rgb(255, 240, 180, 0.2), engine::GradientDirection::Right});
}

void tree(Group& g, double w, double h) {
    box(g, w / 2, h * 0.82, w * 0.16, h * 0.36, engine::LinearGradient{kWood, kDeepWood});
    for (int i = 0; i < 3; ++i) {
        engine::Circle::create(&g, w * (0.3 + 0.2 * i), h * (0.42 - 0.1 * (i % 2)), w * 0.28)
            ->setFill(engine::LinearGradient{rgb(120, 200, 90), kDeepLeaf});
    }
    for (int i = 0; i < 7; ++i) {
        engine::Circle::create(&g, w * (0.2 + 0.1 * i), h * (0.25 + 0.06 * (i % 3)), w * 0.03)->setFill(kBlossom);
    }
}

// --- Buttons and badges --------------------------------------------------------------

void cross(Group& g, double w, double h) {
    strokes(g, {{w * 0.32, h * 0.32}, {w * 0.68, h * 0.68}}, kWhite, w * 0.1);
    strokes(g, {{w * 0.68, h * 0.32}, {w * 0.32, h * 0.68}}, kWhite, w * 0.1);
}

Paint speaker(bool on) {
    return [on](Group& g, double w, double h) {
        disc(rgb(90, 180, 240), rgb(30, 100, 180), kWhite)(g, w, h);
        polygon(g, {{w * 0.28, h * 0.4}, {w * 0.4, h * 0.4}, {w * 0.55, h * 0.26}, {w * 0.55, h * 0.74},
                    {w * 0.4, h * 0.6}, {w * 0.28, h * 0.6}})
            ->setFill(kWhite);
        if (on) {
            strokes(g, {{w * 0.63, h * 0.38}, {w * 0.68, h * 0.5}, {w * 0.63, h * 0.62}}, kWhite, w * 0.05);
            strokes(g, {{w * 0.72, h * 0.3}, {w * 0.79, h * 0.5}, {w * 0.72, h * 0.7}}, kWhite, w * 0.05);
        } else {
            strokes(g, {{w * 0.62, h * 0.38}, {w * 0.8, h * 0.62}}, rgb(230, 60, 60), w * 0.07);
            strokes(g, {{w * 0.8, h * 0.38}, {w * 0.62, h * 0.62}}, rgb(230, 60, 60), w * 0.07);
        }
    };
}

void checkMark(Group& g, double w, double h) {
    disc(rgb(120, 220, 100), rgb(40, 140, 40), kWhite)(g, w, h);
    strokes(g, {{w * 0.27, h * 0.52}, {w * 0.44, h * 0.7}, {w * 0.74, h * 0.32}}, kWhite, w * 0.1);
}

// The lock is put on 30 left of and 20 under the badge star's centre, where
// the star's left arms reach: drawn small in the picture's lower-left corner,
// it sits in the gap under the left arm and beside the lower one.
void lock(Group& g, double w, double h) {
    const double lw = w * 0.62, lh = h * 0.66, top = h - lh;
    auto shackle = engine::RoundedRect::create(&g, lw / 2, top + lh * 0.35, lw * 0.5, lh * 0.5, lw * 0.25);
    shackle->setFill(rgb(0, 0, 0, 0));
    shackle->setStroke(rgb(170, 170, 185), lw * 0.1);
    auto body = engine::RoundedRect::create(&g, lw / 2, top + lh * 0.68, lw * 0.8, lh * 0.55, lw * 0.1);
    body->setFill(engine::LinearGradient{kGold, kDeepGold});
    body->setStroke(kDeepWood, 2);
    engine::Circle::create(&g, lw / 2, top + lh * 0.66, lw * 0.08)->setFill(kDeepWood);
}

void cookie(Group& g, double w, double h) {
    // The rim's outer half stays inside the picture, so no side shows cut.
    const double rim = std::max(1.5, w * 0.04);
    auto c = engine::Circle::create(&g, w / 2, h / 2, std::min(w, h) / 2 - rim / 2 - 1);
    c->setFill(engine::RadialGradient{rgb(230, 180, 110), rgb(180, 120, 60)});
    c->setStroke(rgb(120, 70, 30), rim);
    for (const auto& [x, y] : std::vector<std::pair<double, double>>{{0.35, 0.35}, {0.62, 0.4}, {0.45, 0.62}, {0.68, 0.66}}) {
        engine::Circle::create(&g, w * x, h * y, w * 0.06)->setFill(rgb(90, 50, 25));
    }
}

void giftBox(Group& g, double w, double h, engine::Color colour, const std::string& mark) {
    box(g, w / 2, h * 0.62, w * 0.8, h * 0.62, engine::LinearGradient{colour, rgb(60, 30, 90)});
    box(g, w / 2, h * 0.33, w * 0.9, h * 0.16, engine::LinearGradient{colour, rgb(90, 40, 120)});
    box(g, w / 2, h * 0.6, w * 0.14, h * 0.7, kGold);
    engine::Ellipse::create(&g, w * 0.38, h * 0.2, w * 0.26, h * 0.16)->setFill(kGold);
    engine::Ellipse::create(&g, w * 0.62, h * 0.2, w * 0.26, h * 0.16)->setFill(kGold);
    if (!mark.empty()) outlinedWord(g, mark, w / 2, h * 0.65, h * 0.38, kWhite);
}

Paint mysteryBox(engine::Color colour) {
    return [colour](Group& g, double w, double h) { giftBox(g, w, h, colour, "?"); };
}

// The stack keeps a strip of room under it: a bought door's stack stands
// on the screen's foot, and its lowest chip stays whole above the edge.
void chips(Group& g, double w, double h) {
    for (int i = 0; i < 4; ++i) {
        auto chip = engine::Ellipse::create(&g, w / 2, h * (0.66 - 0.13 * i), w * 0.7, h * 0.28);
        chip->setFill(engine::LinearGradient{rgb(250, 90, 90), rgb(170, 30, 40)});
        chip->setStroke(kWhite, 3);
    }
    chipMark(g, w / 2, h * 0.27, h * 0.09, kGold);
}

void ticket(Group& g, double w, double h) {
    // As tall as a flat ticket allows, so it reads beside the stacks and
    // boxes even where the pictures are shown small.
    auto t = engine::RoundedRect::create(&g, w / 2, h / 2, w * 0.94, h * 0.72, h * 0.09);
    t->setFill(engine::LinearGradient{rgb(255, 220, 110), rgb(240, 150, 50)});
    t->setStroke(kDeepWood, 3);
    strokes(g, {{w * 0.7, h * 0.18}, {w * 0.7, h * 0.82}}, kDeepWood, 2);
    outlinedWord(g, "LOS", w * 0.4, h / 2, h * 0.22, kWhite);
}

// The Plus page's door-reward panel: above each of its four tally figures
// (a quarter of the panel apart, 30 units above its bottom) the picture of
// what it counts: chips, mystery boxes, raffle tickets and boosters.
void firstRewardPanel(Group& g, double w, double h) {
    panel()(g, w, h);
    const double size = h * 0.18, y = h * 0.63;
    const std::vector<Paint> icons = {
        chips, mysteryBox(rgb(150, 70, 200)), ticket, [](Group& c, double cw, double ch) {
            auto flask = engine::Circle::create(&c, cw / 2, ch * 0.62, cw * 0.34);
            flask->setFill(engine::LinearGradient{rgb(120, 220, 255), rgb(40, 110, 210)});
            flask->setStroke(kWhite, 3);
            box(c, cw / 2, ch * 0.2, cw * 0.24, ch * 0.2, rgb(200, 240, 255));
            // Bubbles, not a count: the page writes the count under it.
            engine::Circle::create(&c, cw * 0.42, ch * 0.56, cw * 0.07)->setFill(rgb(230, 250, 255));
            engine::Circle::create(&c, cw * 0.58, ch * 0.7, cw * 0.05)->setFill(rgb(230, 250, 255));
        }};
    // What each picture is, where the page writes "Chips" under the chips
    // figure: the page gives the others a bare count ("x8"), so each caption
    // names one of its kind and reads right under "x1" as under "x8".
    const char* captions[] = {"", "Geschenk", "Los", "Booster"};
    for (std::size_t i = 0; i < icons.size(); ++i) {
        auto cell = engine::Group::create(&g);
        const double x = w * (0.125 + 0.25 * static_cast<double>(i));
        cell->setPosition(x - size / 2, y - size / 2);
        icons[i](*cell, size, size);
        if (*captions[i]) letter(g, captions[i], x, h * 0.9, h * 0.0625, kWhite);
    }
}

// A worded badge a little smaller than its picture, with room on every
// side, so the amount over it and the screen's foot under it stay clear.
Paint rewardWord(engine::Color top, engine::Color bottom, std::string text) {
    return [=](Group& g, double w, double h) {
        constexpr double kShare = 0.8;
        auto inner = Group::create(&g);
        inner->setScale(kShare, kShare);
        inner->setPosition(w * (1 - kShare) / 2, h * (1 - kShare) / 2);
        disc(top, bottom, kGold)(*inner, w, h);
        outlinedWord(*inner, text, w / 2, h / 2, h * 0.22, kWhite);
    };
}

void rays(Group& g, double w, double h) {
    for (int i = 0; i < 12; ++i) {
        const double a = i * std::numbers::pi / 6, b = a + std::numbers::pi / 14;
        polygon(g, {{w / 2, h / 2},
                    {w / 2 + std::cos(a) * w / 2, h / 2 + std::sin(a) * h / 2},
                    {w / 2 + std::cos(b) * w / 2, h / 2 + std::sin(b) * h / 2}})
            ->setFill(rgb(255, 240, 150, 0.45));
    }
}

// The Plus in its glow: the rays behind a pink disc carrying the plus.
void plusInRays(Group& g, double w, double h) {
    rays(g, w, h);
    auto badge = engine::Circle::create(&g, w / 2, h / 2, w * 0.24);
    badge->setFill(engine::LinearGradient{rgb(240, 110, 170), rgb(170, 30, 100)});
    badge->setStroke(kGold, std::max(2.0, w * 0.03));
    letter(g, "+", w / 2, h / 2, h * 0.34, kWhite);
}

// A plain band: the page writes its own line on it.
void ribbon(Group& g, double w, double h) {
    polygon(g, {{0, h * 0.2}, {w * 0.1, h * 0.5}, {0, h * 0.8}, {w, h * 0.8}, {w * 0.9, h * 0.5}, {w, h * 0.2}})
        ->setFill(engine::LinearGradient{rgb(240, 90, 140), rgb(170, 30, 90)});
}

void whiteMask(Group& g, double w, double h) {
    box(g, w / 2, h / 2, w, h, rgb(0, 0, 0));
    engine::RoundedRect::create(&g, w / 2, h / 2, w - 8, h - 8, h * 0.12)->setFill(kWhite);
}

void barMask(Group& g, double w, double h) {
    box(g, w / 2, h / 2, w, h, rgb(0, 0, 0));
    engine::RoundedRect::create(&g, w / 2, h / 2, w - 16, h - 16, (h - 16) / 2)->setFill(kWhite);
}

void bar(Group& g, double w, double h) {
    auto b = engine::RoundedRect::create(&g, w / 2, h / 2, w - 4, h - 4, (h - 4) / 2);
    b->setFill(engine::LinearGradient{rgb(70, 45, 25), rgb(110, 70, 40)});
    b->setStroke(kGold, 2);
}

void fill(Group& g, double w, double h) {
    box(g, w / 2, h / 2, w, h, engine::LinearGradient{rgb(255, 220, 120), rgb(230, 140, 40)});
}

void dot(Group& g, double w, double h, engine::Color colour) {
    engine::Circle::create(&g, w / 2, h / 2, std::min(w, h) / 2 - 1)->setFill(colour);
}

void arrow(Group& g, double w, double h) {
    polygon(g, {{w * 0.15, h * 0.1}, {w * 0.9, h * 0.5}, {w * 0.15, h * 0.9}})
        ->setFill(engine::LinearGradient{kGold, kDeepGold});
}

// A door of the elf's wooden hut.
void woodPanel(Group& g, double w, double h) {
    auto p = engine::RoundedRect::create(&g, w / 2, h / 2, w - 4, h - 4, h * 0.1);
    p->setFill(engine::LinearGradient{kWood, kDeepWood});
    p->setStroke(kGold, 3);
    // Two plank seams behind the cookie box, clear of the caption above it
    // and the fill bar below it.
    for (double y : {h * 0.36, h * 0.62}) strokes(g, {{w * 0.05, y}, {w * 0.95, y}}, kDeepWood, 2);
}

void elf(Group& g, double w, double h) {
    panel()(g, w, h);
    // The elf: a green hat and a face, above the wooden board that covers
    // the panel from a quarter of its height down (chin clear of the board).
    polygon(g, {{w * 0.37, h * 0.11}, {w * 0.5, h * 0.015}, {w * 0.63, h * 0.11}})->setFill(kLeaf);
    engine::Circle::create(&g, w / 2, h * 0.15, w * 0.1)->setFill(rgb(250, 210, 180));
    engine::Circle::create(&g, w * 0.46, h * 0.145, w * 0.018)->setFill(kInk);
    engine::Circle::create(&g, w * 0.54, h * 0.145, w * 0.018)->setFill(kInk);
}

void cookieBox(Group& g, double w, double h) {
    // The cookies lie heaped high in it, most of each showing over the rim
    // (drawn small, a pile sunk into the box reads as hidden behind it):
    // the box's front stays bare for the count written across it.
    for (int i = 0; i < 3; ++i) {
        const double x = w * (0.29 + 0.21 * i), y = h * (i == 1 ? 0.17 : 0.22);
        auto c = engine::Circle::create(&g, x, y, w * 0.125);
        c->setFill(rgb(220, 160, 90));
        c->setStroke(rgb(120, 70, 30), 2);
        // Chocolate chips scattered unevenly (a level pair would read as eyes).
        const double flip = i == 1 ? -1 : 1;
        for (const auto& [dx, dy] : {std::pair{-0.05, -0.03}, {0.0, -0.1}, {0.05, -0.07}}) {
            engine::Circle::create(&g, x + flip * w * dx, y + h * dy, w * 0.014)
                ->setFill(rgb(90, 50, 25));
        }
    }
    // A low box: its top edge stays just above the count written across
    // its middle, so the heap over it shows nearly whole.
    auto b = engine::RoundedRect::create(&g, w / 2, h * 0.625, w * 0.9, h * 0.65, h * 0.08);
    b->setFill(engine::LinearGradient{rgb(250, 200, 120), rgb(200, 130, 60)});
    b->setStroke(kDeepWood, 4);
}

void factory(Group& g, double w, double h) {
    box(g, w * 0.5, h * 0.65, w * 0.8, h * 0.6, engine::LinearGradient{rgb(210, 120, 80), rgb(150, 70, 40)});
    box(g, w * 0.25, h * 0.25, w * 0.12, h * 0.3, rgb(120, 120, 130));
    polygon(g, {{w * 0.1, h * 0.35}, {w * 0.5, h * 0.2}, {w * 0.9, h * 0.35}})->setFill(kDeepWood);
    outlinedWord(g, "+", w * 0.6, h * 0.62, h * 0.4, kGold);
}

std::vector<Picture> scenery() {
    return {at("background/main_bg", 960, 360, sky),
            at("background/main_hills_1", 400, 170, hills),
            at("background/main_grass", 740, 90, grass),
            at("bg_anim/spring_dandylion-seed3", 40, 60, seed),
            // A painted egg drifting under a small parachute: scenery behind
            // the doors, unlike the reward boxes it must not be taken for.
            at("bg_anim/easter_parachute", 50, 70,
               [](Group& g, double w, double h) {
                   std::vector<engine::Point> canopy;
                   for (int i = 0; i <= 12; ++i) {
                       const double a = std::numbers::pi * (1 + i / 12.0);
                       canopy.push_back({w / 2 + std::cos(a) * w * 0.46, h * 0.3 + std::sin(a) * h * 0.26});
                   }
                   polygon(g, canopy)->setFill(engine::LinearGradient{rgb(255, 130, 100, 0.85), rgb(230, 70, 70, 0.85)});
                   strokes(g, {{w * 0.05, h * 0.3}, {w * 0.5, h * 0.62}, {w * 0.95, h * 0.3}}, rgb(120, 90, 60, 0.7), 1);
                   // A painted egg, pink with a yellow band: a pale blue one
                   // on the sky read as a drop.
                   auto egg = engine::RoundedRect::create(&g, w / 2, h * 0.79, w * 0.34, h * 0.36, w * 0.17);
                   egg->setFill(engine::LinearGradient{rgb(255, 170, 210, 0.9), rgb(220, 80, 150, 0.9)});
                   egg->setStroke(rgb(150, 40, 100), 1);
                   strokes(g, {{w * 0.35, h * 0.79}, {w * 0.65, h * 0.79}}, rgb(255, 230, 90), 2.5);
               }),
            // The carnival sub-theme's fireworks and highlights.
            // A burst of sparks, not a star: the calendar's stars are its
            // currency and its milestone rewards.
            at("bg_anim/firework", 60, 60,
               [](Group& g, double w, double h) {
                   for (int i = 0; i < 10; ++i) {
                       const double a = i * 2 * std::numbers::pi / 10;
                       const engine::Color spark = i % 2 ? rgb(255, 120, 170, 0.85) : rgb(255, 220, 90, 0.85);
                       strokes(g, {{w / 2 + std::cos(a) * w * 0.12, h / 2 + std::sin(a) * h * 0.12},
                                   {w / 2 + std::cos(a) * w * 0.36, h / 2 + std::sin(a) * h * 0.36}},
                               spark, 2);
                       engine::Circle::create(&g, w / 2 + std::cos(a) * w * 0.42, h / 2 + std::sin(a) * h * 0.42, w * 0.035)
                           ->setFill(spark);
                   }
               }),
            at("bg_anim/global-highlights", 30, 30, star(rgb(255, 255, 255), rgb(255, 240, 170))),
            at("plus_swoosh", 320, 40, swoosh),
            at("meteor2", 30, 120, [](Group& g, double w, double h) {
                polygon(g, {{w / 2, h}, {0, 0}, {w, 0}})->setFill(engine::LinearGradient{rgb(255, 255, 255, 0), kWhite});
            }),
            at("tree", 260, 300, tree)};
}

std::vector<Picture> buttons() {
    return {at("btn_close", 44, 44, with(disc(rgb(240, 90, 80), rgb(170, 30, 30), kWhite), cross)),
            at("btn_info", 44, 44, word(disc(rgb(90, 180, 240), rgb(30, 100, 180), kWhite), "i", 0.6)),
            at("btn_sound_on", 44, 44, speaker(true)),
            at("btn_sound_off", 44, 44, speaker(false)),
            // Light enough that the confirm button's dark label reads on it.
            at("btn_cta", 120, 40, plate(rgb(175, 238, 130), rgb(100, 190, 75), kWhite, 0.45)),
            at("btn_cancel", 120, 40, plate(rgb(150, 170, 200), rgb(80, 100, 140), kWhite, 0.45)),
            at("ico_currency", 28, 28, star(rgb(255, 230, 90), kWhite)),
            at("ico_star", 24, 24, star(rgb(255, 230, 90), kWhite)),
            at("star_small", 16, 16, star(rgb(255, 240, 150), kWhite)),
            // A small star the popups pin in a corner, not a backdrop behind
            // their buttons: small enough for the band below the buy popup's scene.
            at("layer_bg_star", 36, 36, star(rgb(255, 250, 210), rgb(255, 255, 255, 0.6))),
            at("checkmark", 30, 30, checkMark),
            // Opaque: the meadow's flowers would show through behind the count.
            // Taller than the currency star the counter enlarges on it, so the
            // star's points stay inside the rim.
            at("bg_present_counter", 110, 40, plate(rgb(60, 90, 50), rgb(30, 60, 25), kGold, 0.5)),
            at("bg_cookie_counter", 110, 40, plate(rgb(110, 70, 40), rgb(70, 40, 20), kGold, 0.5))};
}

// The side menu: its wooden board and its four entries. The board stands
// centred 28 points beyond the screen's left edge, so its right 60 points
// show; each entry is a tab with the entry's sign and its name, which the
// menu sets along the edge.
Paint menuTab(bool active, Paint sign, std::string name) {
    return [=](Group& g, double w, double h) {
        const double left = 2, tab = w - 4;
        auto plate = engine::RoundedRect::create(&g, left + tab / 2, h / 2, tab, h - 4, tab * 0.25);
        plate->setFill(active ? engine::LinearGradient{rgb(255, 225, 120), rgb(235, 150, 40)}
                              : engine::LinearGradient{rgb(130, 200, 95), rgb(55, 125, 45)});
        plate->setStroke(active ? kWhite : kPanel, 3);
        auto icon = engine::Group::create(&g);
        icon->setPosition(left + tab * 0.2, h * 0.08);
        sign(*icon, tab * 0.6, h * 0.5);
        if (!name.empty()) outlinedWord(g, name, left + tab / 2, h * 0.78, h * 0.17, kWhite);
    };
}

std::vector<Picture> menu() {
    std::vector<Picture> pictures = {at("navigation/bg_menu", 176, 330, woodPanel)};
    const std::vector<Paint> signs = {calendarDoor(rgb(200, 90, 70)), cookie, mysteryBox(rgb(160, 90, 210)), ticket,
                                      [](Group& g, double w, double h) { outlinedWord(g, "?", w / 2, h / 2, h * 0.8, kWhite); }};
    const std::vector<std::pair<std::string, std::vector<std::string>>> names = {
        {"de", {"Kalender", "Kekse", "Preise", "Lose", "Hilfe"}}, {"en", {"Calendar", "Cookies", "Prizes", "Raffle", "Help"}}};
    for (std::size_t i = 0; i < signs.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        for (const auto& [locale, words] : names) {
            pictures.push_back(at("navigation/navi" + n + "_norm_" + locale, 58, 68, menuTab(false, signs[i], words[i])));
            pictures.push_back(at("navigation/navi" + n + "_active_" + locale, 58, 68, menuTab(true, signs[i], words[i])));
        }
        // The plain entries, for a theme that writes the names over them.
        pictures.push_back(at("navigation/navi" + n + "_norm", 58, 68, menuTab(false, signs[i], "")));
        pictures.push_back(at("navigation/navi" + n + "_active", 58, 68, menuTab(true, signs[i], "")));
    }
    return pictures;
}

// What a door carries: its day number, the milestone signs, the raffle badge
// and the rewards shown at the foot of a bought door.
std::vector<Picture> doors() {
    std::vector<Picture> pictures;
    for (int d = 0; d <= 9; ++d) {
        pictures.push_back(at("calendar/numbers/number_" + std::to_string(d), 34, 48, [d](Group& g, double w, double h) {
            outlinedWord(g, std::to_string(d), w / 2, h / 2, h * 0.9, rgb(255, 235, 120));
        }));
    }
    for (const std::string m : {"2", "3", "4", "5", "10"}) {
        pictures.push_back(at("calendar/milestone-" + m + "x", 70, 70,
                              word(star(rgb(255, 200, 60), kWhite), m + "x", 0.3)));
    }
    // A round badge, so the ticket reads as pinned on its door and not as
    // the menu's loose ticket.
    pictures.push_back(at("calendar/door_badge_raffle", 44, 44, ticketDisc(rgb(250, 220, 90), rgb(200, 150, 30))));
    pictures.push_back(at("calendar/door_line", 400, 8, [](Group& g, double w, double h) {
        box(g, w / 2, h / 2, w, h / 2, rgb(255, 255, 255, 0.5));
    }));
    const std::string buy = "calendar/buy_layer/";
    // A bought door shows its reward at 0.55, its middle 20 above the
    // screen's foot: no taller than 72, so it stays on the screen.
    constexpr double reward = 72;
    pictures.push_back(at(buy + "reward_chips", reward, reward, chips));
    pictures.push_back(at(buy + "reward_raffle", reward, reward, ticket));
    pictures.push_back(at(buy + "reward_dbcmysterybox", reward, reward, mysteryBox(rgb(160, 90, 210))));
    for (const auto& [type, text] : std::vector<std::pair<std::string, std::string>>{
             {"loyaltypoints", "VIP"}, {"loyaltypoints_zk", "VIP"}, {"loyaltypoints_tolvane", "VIP"},
             {"stars", "STARS"}, {"cookies", "COOKIES"}, {"joker", "JOKER"}, {"elixir", "ELIXIR"},
             {"freespins", "SPINS"}, {"personaljackpotbooster1", "BOOST"}, {"personaljackpotbooster2", "BOOST"},
             {"personaljackpotbooster3", "BOOST"}, {"booster", "BOOST"}, {"matchthree", "M3"}}) {
        pictures.push_back(at(buy + "reward_" + type, reward, reward, rewardWord(rgb(120, 170, 240), rgb(50, 80, 170), text)));
    }
    // Turned behind the Plus box, within the popup's right border; no wider
    // than the small Plus picture it shines around needs.
    pictures.push_back(at(buy + "plus_ray", 120, 120, rays));
    pictures.push_back(at(buy + "plus_ribbon", 160, 40, ribbon));
    // The Plus star shows the box enlarged by 1.4: the gift keeps to the
    // picture's middle, so it stays inside the star's points there.
    for (int i = 1; i <= 3; ++i) {
        const Paint gift = mysteryBox(i == 1 ? rgb(160, 90, 210) : i == 2 ? rgb(90, 150, 230) : rgb(240, 170, 40));
        pictures.push_back(at("mistery_box" + std::to_string(i), 100, 100, [gift](Group& g, double w, double h) {
            auto inner = Group::create(&g);
            inner->setPosition(w * 0.2, h * 0.22);
            gift(*inner, w * 0.6, h * 0.6);
        }));
    }
    return pictures;
}

std::vector<Picture> plusPictures() {
    // The reward's two text lines start just below the picture: the star
    // keeps to its upper part, so its lower points stay clear of them.
    return {at("plus_feature/reward_star", 78, 78,
               [](Group& g, double w, double h) {
                   auto upper = Group::create(&g);
                   upper->setPosition(w * 0.04, 0);
                   star(rgb(255, 240, 170), rgb(255, 255, 255))(*upper, w * 0.92, h * 0.92);
               }),
            at("plus_feature/lock", 30, 38, lock),
            at("plus_feature/plus_btn", 120, 34, plate(rgb(240, 110, 160), rgb(170, 30, 90), kGold, 0.45)),
            // On the Plus offer's top-left corner: small enough that, turned,
            // it stays clear of the side menu's tabs beside the full-screen page.
            at("plus_feature/plus_star", 44, 44, word(star(rgb(240, 110, 160), kGold), "+", 0.5)),
            // A little narrower than the screen beside the menu, so the Plus
            // star on the upper panel's corner stays clear of the menu, and
            // low enough to leave the headline a band above it.
            at("layer_plus_buy/bg_first_reward", 400, 160, firstRewardPanel),
            at("layer_plus_buy/bg_second_reward", 400, 90, panel()),
            at("layer_plus_buy/icon_plus", 44, 44, word(disc(rgb(240, 110, 160), rgb(170, 30, 90), kGold), "+", 0.6)),
            at("layer_plus_buy/img_cookiebox", 70, 60, cookieBox),
            // A ribbon run behind the extra box: only its notched tails show
            // beside the box, so they read as a ribbon's ends, not as stray plates.
            at("layer_plus_buy/img_plus_stream", 420, 30, [](Group& g, double w, double h) {
                const double notch = h * 0.4;
                polygon(g, {{0, h * 0.2}, {w, h * 0.2}, {w - notch, h * 0.5}, {w, h * 0.8}, {0, h * 0.8}, {notch, h * 0.5}})
                    ->setFill(engine::LinearGradient{rgb(240, 110, 160), rgb(170, 30, 90)});
            })};
}

std::vector<Picture> elfAndFactory() {
    return {at("calendar/elf/bg", 136, 244, elf),
            at("calendar/elf/bg_wood", 130, 125, woodPanel),
            at("calendar/elf/cookie_box", 120, 90, cookieBox),
            at("calendar/elf/shop_btn", 70, 30, plate(rgb(130, 215, 90), rgb(50, 140, 40), kWhite, 0.45)),
            // Small enough that, enlarged on the door row's Plus button, it
            // stays clear of the "+PLUS" plate set 30 below its centre.
            at("cookiefactory/icon_plus", 26, 26, word(disc(rgb(240, 110, 160), rgb(170, 30, 90), kGold), "+", 0.6)),
            at("cookiefactory/cookie", 30, 30, cookie),
            at("cookiefactory/cookie_small", 20, 20, cookie),
            at("cookiefactory/cookie_big", 40, 40, cookie),
            at("cookiefactory/bar_bg", 176, 22, bar),
            // Under the robot's lines and bar: the meadow's flowers and blades
            // stay out of the bar, and the lines read on a dark ground.
            at("cookiefactory/lines_plate", 216, 104, [](Group& g, double w, double h) {
                auto p = engine::RoundedRect::create(&g, w / 2, h / 2, w - 4, h - 4, h * 0.14);
                p->setFill(engine::LinearGradient{rgb(110, 65, 35), rgb(70, 38, 18)});
                p->setStroke(kGold, 2);
            }),
            at("cookiefactory/bar_fill", 11, 16, fill),
            // Put on at a quarter of its pixel size over the elf's bar.
            {"cookiefactory/bar_mask", 704, 88, barMask},
            at("cookiefactory/upgrade", 120, 80, factory),
            at("cookiefactory/btn_shop", 80, 36, plate(rgb(130, 215, 90), rgb(50, 140, 40), kWhite, 0.45)),
            at("cookiefactory/btn_upgrade", 80, 36, plate(rgb(255, 210, 90), rgb(220, 140, 30), kWhite, 0.45)),
            at("cookiefactory/btn_plus", 80, 36, word(plate(rgb(240, 110, 160), rgb(170, 30, 90), kGold, 0.45), "PLUS", 0.4))};
}

std::vector<Picture> layers() {
    std::vector<Picture> pictures = {
        // Wide enough to hide the star counter at the screen's lower right
        // end behind it at 16:9, which would else show past its right edge.
        at("popup/bg_big", 470, 290, panel()),
        at("popup/bg_medium", 340, 220, solidPanel()),
        at("popup/bg_small", 290, 170, panel()),
        at("popup/alpha_bg_big", 400, 200, whiteMask),
        at("popup/raffle_ticket", 120, 60, ticket),
        // Faint empty stars the popups lay below their text: one at each end,
        // beside the button and clear of the lines above it.
        at("popup/not_enough_stars", 220, 60, [](Group& g, double w, double h) {
            for (int i = 0; i < 5; i += 4) {
                const double cx = w * (0.1 + 0.2 * i), cy = h * 0.6, r = h * 0.32;
                auto outline = polygon(g, starPoints(cx, cy, r, r * 0.45));
                outline->setFill(rgb(255, 255, 255, 0.08));
                outline->setStroke(rgb(255, 255, 255, 0.22), 2);
            }
        }),
        at("infolayer/infolayer_bg", 300, 160, panel()),
        at("how_to_layer/bg", 520, 300, panel()),
        at("how_to_layer/bg_panel", 140, 190, plate(rgb(40, 95, 55), rgb(20, 55, 35), rgb(250, 225, 140), 0.08)),
        at("how_to_layer/badge", 70, 30, plate(rgb(240, 110, 160), rgb(170, 30, 90), kGold, 0.45)),
        at("how_to_layer/arrow", 36, 54, arrow),
        at("how_to_layer/pagination_bottom", 14, 14, [](Group& g, double w, double h) { dot(g, w, h, rgb(180, 170, 150)); }),
        at("how_to_layer/pagination_top", 14, 14, [](Group& g, double w, double h) { dot(g, w, h, kLeaf); }),
        at("joker/bg", 430, 290, panel()),
        // Wide enough that the price label keeps a readable size and a gap
        // to the joker coin at its right end.
        at("joker/btn", 132, 44, plate(rgb(130, 215, 90), rgb(50, 140, 40), kWhite, 0.45)),
        // Put on at 0.8 with its centre 18 inside the buy plate's right end:
        // small enough to stay inside the plate's rim.
        at("joker/joker", 32, 32, word(disc(rgb(160, 90, 210), rgb(80, 30, 130), kGold), "J", 0.55)),
        at("joker/elexier", 50, 50, word(disc(rgb(90, 200, 220), rgb(30, 110, 150), kWhite), "E", 0.5)),
        at("joker/elexier_booster", 50, 50, word(disc(rgb(255, 170, 60), rgb(200, 90, 20), kWhite), "E+", 0.4)),
    };
    // The draw's drum with its balls.
    const Paint drum = [](Group& g, double w, double h) {
        auto globe = engine::Circle::create(&g, w / 2, h / 2, w * 0.42);
        globe->setFill(rgb(200, 230, 255, 0.35));
        globe->setStroke(kWhite, 3);
        const engine::Color colours[] = {rgb(240, 60, 60), rgb(250, 200, 40), rgb(60, 160, 240), rgb(80, 200, 90)};
        const double spots[][2] = {{0.38, 0.6}, {0.55, 0.66}, {0.62, 0.48}, {0.45, 0.42}};
        for (int i = 0; i < 4; ++i) {
            engine::Circle::create(&g, w * spots[i][0], h * spots[i][1], w * 0.1)->setFill(colours[i]);
        }
    };
    // The info pages' panel pictures: what each rule is about. Page 1 tells
    // the doors and stars, page 2 the raffle (the raffle's help opens on
    // it), page 3 the cookies and the Plus (the cookie help opens on it).
    const std::vector<std::pair<std::string, Paint>> icons = {
        {"04", calendarDoor(rgb(200, 90, 70))}, {"05", mysteryBox(rgb(160, 90, 210))},
        {"06", slotReels(rgb(120, 60, 170), rgb(70, 30, 110), kGold)}, {"07", ticket}, {"08", drum},
        {"09", mysteryBox(kGold)}, {"10", cookie}, {"11", cookieBox}, {"12", plusInRays}};
    for (const auto& [n, paint] : icons) pictures.push_back(at("how_to_layer/icon_" + n, 80, 80, paint));
    return pictures;
}

// The donation teaser's board with the titles of its donator cards.
std::vector<Picture> donationTeaser() {
    std::vector<Picture> pictures = {
        // The avatar's frame: a ring round a dark hollow, so a card without
        // a donator shows an empty frame rather than a blank disc.
        at("donation/teaser/board", 150, 110, with(woodPanel, [](Group& g, double w, double h) {
               auto frame = engine::Circle::create(&g, w / 2, h * 0.55, h * 0.2);
               frame->setFill(kDeepWood);
               frame->setStroke(kBlossom, h * 0.04);
           })),
    };
    const std::vector<std::pair<std::string, std::pair<std::string, std::string>>> titles = {
        {"today", {"Heute", "Today"}}, {"yesterday", {"Gestern", "Yesterday"}}, {"last_hour", {"Letzte Stunde", "Last hour"}}};
    for (const auto& [kind, words] : titles) {
        pictures.push_back(at("donation/teaser/" + kind + "_de", 130, 24, word(plate(kLeaf, kDeepLeaf, kGold, 0.4), words.first, 0.5)));
        pictures.push_back(at("donation/teaser/" + kind + "_en", 130, 24, word(plate(kLeaf, kDeepLeaf, kGold, 0.4), words.second, 0.5)));
    }
    return pictures;
}

constexpr double kLogoGap = 6;

Paint charityLogo(engine::Color colour, std::string name) {
    return [=](Group& g, double w, double h) {
        const double cx = h / 2, cy = h / 2, r = h * 0.44;
        auto badge = engine::Circle::create(&g, cx, cy, r);
        badge->setFill(colour);
        badge->setStroke(kWhite, 2);
        for (const double side : {-1.0, 1.0}) engine::Circle::create(&g, cx + side * r * 0.27, cy - r * 0.12, r * 0.3)->setFill(kWhite);
        polygon(g, {{cx - r * 0.55, cy - r * 0.02}, {cx + r * 0.55, cy - r * 0.02}, {cx, cy + r * 0.58}})->setFill(kWhite);
        // The name starts the same clear gap after every badge, however long
        // it is, so the three names stand alike beside their hearts.
        auto label = letter(g, name, (h + kLogoGap + w) / 2, h / 2, h * 0.34, kWhite);
        fitWidth(*label, w - h - kLogoGap - 4);
        label->setX(h + kLogoGap + label->width() * label->xScale() / 2);
    };
}

// The donation page: its panel, the three charities, the slider, and the
// teaser's board.
std::vector<Picture> donation() {
    std::vector<Picture> pictures = {
        at("donation/layer/bg_layer", 480, 310, panel()),
        // Charity logos, not buttons: the stars go to all three, so each is
        // a heart badge beside its name, with no plate that could read as a
        // pressable or selectable pill.
        at("donation/layer/tasso", 130, 50, charityLogo(rgb(60, 130, 210), "Tiere")),
        at("donation/layer/krebs", 130, 50, charityLogo(rgb(215, 80, 140), "Krebshilfe")),
        at("donation/layer/kinder", 130, 50, charityLogo(rgb(240, 150, 40), "Kinder")),
        at("donation/layer/bg_layer_donation_slider", 300, 20, bar),
        at("donation/layer/bg_layer_donation_handle", 30, 30, disc(kGold, kDeepGold, kWhite)),
        at("donation/layer/bg_layer_donation_info", 74, 30, plate(rgb(60, 40, 25), rgb(30, 20, 10), kGold, 0.4)),
    };
    for (auto& picture : donationTeaser()) pictures.push_back(std::move(picture));
    return pictures;
}

}  // namespace

Paint calendarDoor(engine::Color colour) {
    return [colour](Group& g, double w, double h) {
        const double arch = w * 0.5;
        // The frame: a stone arch around the door.
        auto frame = engine::RoundedRect::create(&g, w / 2, h / 2 + arch * 0.1, w - 2, h - 2 - arch * 0.2, arch);
        frame->setFill(engine::LinearGradient{rgb(235, 225, 205), rgb(180, 165, 140)});
        frame->setStroke(kDeepWood, 3);
        auto door = engine::RoundedRect::create(&g, w / 2, h * 0.56, w * 0.78, h * 0.84, w * 0.39);
        door->setFill(engine::LinearGradient{colour, rgb(70, 40, 20)});
        door->setStroke(kDeepWood, 3);
        // Tall panels above and low ones near the foot, with a plain rail
        // between them, where the calendar lays its price tag over the door.
        for (const double x : {0.35, 0.65}) {
            for (const auto& [y, high] : {std::pair{0.42, 0.2}, std::pair{0.84, 0.09}}) {
                auto p = engine::RoundedRect::create(&g, w * x, h * y, w * 0.22, h * high, w * 0.03);
                p->setFill(rgb(0, 0, 0, 0.18));
                p->setStroke(rgb(255, 255, 255, 0.25), 2);
            }
        }
        // Beside the upper panels, clear above the price tag the calendar
        // lays over the door's lower half.
        auto knob = engine::Circle::create(&g, w * 0.82, h * 0.49, w * 0.045);
        knob->setFill(engine::RadialGradient{rgb(255, 245, 180), kDeepGold});
        // A wreath of blossoms over the arch.
        for (int i = 0; i < 9; ++i) {
            const double a = std::numbers::pi * (1.05 + 0.9 * i / 8.0);
            const double x = w / 2 + std::cos(a) * w * 0.38, y = h * 0.33 + std::sin(a) * w * 0.3;
            engine::Circle::create(&g, x, y, w * 0.06)->setFill(i % 2 ? kBlossom : rgb(255, 235, 110));
            engine::Circle::create(&g, x, y, w * 0.025)->setFill(kWhite);
        }
    };
}

bool drawDbcDonationTeaserPictures(const std::filesystem::path& folder) { return drawAll(folder, donationTeaser()); }

bool drawDbcSpringPictures(const std::filesystem::path& folder) {
    bool ok = true;
    for (const auto& table : {scenery(), buttons(), menu(), doors(), plusPictures(), elfAndFactory(), layers(), donation()}) {
        ok &= drawAll(folder, table);
    }
    return ok;
}

}  // namespace artwork

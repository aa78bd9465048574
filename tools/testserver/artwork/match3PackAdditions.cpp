// The match-three cards' pictures in the packs "match3" and "match3chips"
// that their committed files leave flat. Sizes are in pixels, twice the
// units the overlay places them in: the question marks stand on a 60 x 54
// tile, the hand sheet holds two frames of 277 x 382 drawn at 15 %, the win
// sheet two frames of 1350 x 810 drawn at 25 %.
#include <cmath>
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

const Color kViolet = rgb(122, 47, 176), kNight = rgb(42, 16, 70);

// A question mark in one colour: the tile cross-fades three of them.
Paint questionMark(Color colour) {
    return [=](Group& g, double w, double h) { letter(g, "?", w / 2, h / 2, h * 0.95, colour); };
}

// An arrow pointing down to the side column's rows.
void arrow(Group& g, double w, double h) {
    polygon(g, {{0, 0}, {w, 0}, {w / 2, h}})->setFill(engine::LinearGradient{kGold, kDeepGold});
}

// One pointing hand per frame, the finger up and then pressed down.
void hands(Group& g, double w, double h) {
    const Color skin = rgb(255, 214, 180), edge = rgb(190, 130, 100);
    for (int frame = 0; frame < 2; ++frame) {
        const double top = frame * h / 2, dip = frame * 30;
        auto palm = engine::RoundedRect::create(&g, w / 2, top + h * 0.32 + dip, w * 0.7, h * 0.2, 50);
        palm->setFill(skin);
        palm->setStroke(edge, 6);
        auto finger = engine::RoundedRect::create(&g, w * 0.42, top + h * 0.16 + dip, w * 0.22, h * 0.2, 28);
        finger->setFill(skin);
        finger->setStroke(edge, 6);
    }
}

// Two frames of rays round a light, the second turned half a ray on, over a
// dark plate: the won layer hides the card's tiles behind its win text.
void winRays(Group& g, double w, double h) {
    for (int frame = 0; frame < 2; ++frame) {
        // The plate fills the frame's height; the rays end inside it, and the
        // light at the middle stays soft enough for the won symbols on it.
        const double cx = w / 4 + frame * w / 2, cy = h / 2, r = h * 0.46;
        auto plate = engine::RoundedRect::create(&g, cx, cy, 1060, h - 20, 40);
        plate->setFill(engine::RadialGradient{rgb(90, 40, 140), rgb(35, 10, 60)});
        plate->setStroke(rgb(255, 200, 80), 6);
        for (int ray = 0; ray < 12; ++ray) {
            const double a = (ray + frame * 0.5) * 3.14159265 / 6, b = a + 0.16;
            polygon(g, {{cx, cy}, {cx + r * std::cos(a), cy + r * std::sin(a)}, {cx + r * std::cos(b), cy + r * std::sin(b)}})
                ->setFill(rgb(255, 230, 140, 0.3));
        }
        auto light = engine::Circle::create(&g, cx, cy, h * 0.22);
        light->setFill(engine::RadialGradient{rgb(255, 250, 210, 0.55), rgb(255, 200, 80, 0)});
    }
}

// A wrapped present: the example prize of the tutorial.
void present(Group& g, double w, double h) {
    box(g, w / 2, h * 0.62, w * 0.8, h * 0.6, engine::LinearGradient{rgb(240, 70, 110), rgb(160, 20, 60)});
    box(g, w / 2, h * 0.3, w * 0.9, h * 0.18, engine::LinearGradient{rgb(255, 100, 140), rgb(190, 30, 80)});
    box(g, w / 2, h * 0.58, w * 0.14, h * 0.72, kGold);
}

// A row of gold coins under the amount.
void coins(Group& g, double w, double h) {
    for (int i = 0; i < 5; ++i) {
        auto coin = engine::Circle::create(&g, w * (0.14 + 0.18 * i), h / 2, h * 0.42);
        coin->setFill(engine::LinearGradient{kGold, kDeepGold});
        coin->setStroke(rgb(150, 80, 0), 2);
    }
}

void seven(Group& g, double w, double h) {
    icon(rgb(255, 250, 240), rgb(225, 220, 230), "")(g, w, h);
    letter(g, "777", w / 2, h / 2, h * 0.42, rgb(220, 20, 40));
}

void clover(Group& g, double w, double h) {
    for (int leaf = 0; leaf < 4; ++leaf) {
        const double dx = (leaf % 2 ? 1 : -1) * w * 0.16, dy = (leaf < 2 ? -1 : 1) * h * 0.16;
        engine::Circle::create(&g, w / 2 + dx, h / 2 + dy, w * 0.19)
            ->setFill(engine::LinearGradient{rgb(120, 230, 110), rgb(20, 130, 40)});
    }
}

void horseshoe(Group& g, double w, double h) {
    strokes(g, {{w * 0.25, h * 0.2}, {w * 0.2, h * 0.55}, {w * 0.35, h * 0.82}, {w * 0.5, h * 0.88},
                {w * 0.65, h * 0.82}, {w * 0.8, h * 0.55}, {w * 0.75, h * 0.2}},
            rgb(180, 185, 200), w * 0.14);
}

// The chips card's panel: the three symbols stand right of their values,
// which the card writes down its left side (x -205 units, y -20, 14 and 48
// from the centre).
void chipsLayer(Group& g, double w, double h) {
    panel(kViolet, kNight)(g, w, h);
    const Paint symbols[] = {seven, clover, horseshoe};
    for (int i = 0; i < 3; ++i) {
        const double rowY = h / 2 + (-20 + 34 * i) * 2;
        // A chip after the amount the overlay writes on its left says that
        // three of the symbol beside it pay that many chips.
        auto chip = engine::Group::create(&g);
        chip->setPosition(w / 2 - 182 * 2, rowY - 15);
        casinoChip(*chip, 30, 30);
        auto cell = engine::Group::create(&g);
        cell->setPosition(w / 2 - 166 * 2, rowY - 28);
        symbols[i](*cell, 56, 56);
    }
}

// The tutorial's dark page with its gold rim: wide enough that, set 50
// left of the middle, it still covers the grid's right column.
void tutorialPage(Group& g, double w, double h) {
    auto page = engine::RoundedRect::create(&g, w / 2, h / 2, w - 6, h - 6, 4);
    page->setFill(rgb(32, 12, 52));
    page->setStroke(kGold, 6);
}

std::vector<Picture> shared(const std::string& pack) {
    const std::string p = pack + "/";
    return {
        {p + "bg-tutorial", 640, 400, tutorialPage},
        {p + "logo-de", 240, 56, headline("DREI GLEICHE", kViolet, kNight)},
        {p + "logo-en", 240, 56, headline("MATCH THREE", kViolet, kNight)},
        {p + "tile-questionmark", 32, 44, questionMark(kGold)},
        {p + "tile-questionmark-2", 32, 44, questionMark(kWhite)},
        {p + "tile-questionmark-3", 32, 44, questionMark(rgb(255, 150, 60))},
        {p + "hand-sprite", 277, 764, hands},
        {p + "bg-win-sprite", 2700, 810, winRays},
        {p + "prize-example", 60, 56, present},
    };
}

}  // namespace

std::vector<PackAddition> match3PackAdditions() {
    auto prize = shared("match3");
    // The same rounded panel as the chips card's: one game, one frame.
    prize.push_back({"match3/layer", 940, 540, panel(kViolet, kNight)});
    prize.push_back({"match3/bonus-arrow", 48, 28, arrow});
    prize.push_back({"match3/coins", 140, 44, coins});
    auto chips = shared("match3chips");
    // Drawn over the pack's own panel, which shows no symbols.
    chips.push_back({"match3chips/layer", 940, 540, chipsLayer});
    chips.push_back({"match3chips/icon_seven", 68, 68, seven});
    chips.push_back({"match3chips/icon_clover", 68, 68, clover});
    chips.push_back({"match3chips/icon_horseshoe", 68, 68, horseshoe});
    chips.push_back({"match3chips/bonus_de", 180, 48, headline("BONUS", rgb(255, 150, 40), rgb(170, 60, 0))});
    chips.push_back({"match3chips/bonus_en", 180, 48, headline("BONUS", rgb(255, 150, 40), rgb(170, 60, 0))});
    return {{"match3", prize, {}}, {"match3chips", chips, {}}};
}

}  // namespace artwork

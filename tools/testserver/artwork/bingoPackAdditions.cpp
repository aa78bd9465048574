// The bingo card's pictures and sounds in the pack "bingo" (its background is
// the pack's own file). Sizes are in
// pixels, twice the units the card places them in: the card is laid out
// 290 x 300 around its 5 by 5 grid of 51.4 x 51.7, the tank is 130 across
// with its rolling balls 16 across, a chute ball 30 and the hand hint's
// sheet two frames of 277 x 382 shown at 0.14.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "tools/testserver/artwork/packAdditions.h"
#include "tools/testserver/artwork/packAdditionsKit.h"

namespace artwork {
namespace {

using namespace additions;
using engine::Group;
using tones::Note;
using tones::Voice;

const engine::Color kViolet = rgb(122, 47, 176), kNight = rgb(42, 26, 110), kPale = rgb(246, 238, 255);
const engine::Color kColumns[] = {rgb(150, 150, 160), rgb(230, 60, 70),  rgb(250, 180, 40),
                                  rgb(70, 190, 90),   rgb(60, 140, 240), rgb(190, 80, 220)};

// A light card with the violet grid lines of its 25 cells.
void card(Group& g, double w, double h) {
    gradientPlate(kPale, rgb(220, 205, 245), kGold, 0.06)(g, w, h);
    const double cw = 102.8, ch = 103.4, left = w / 2 - 2.5 * cw, top = h / 2 - 2.5 * ch + 24;
    for (int i = 0; i <= 5; ++i) {
        strokes(g, {{left + i * cw, top}, {left + i * cw, top + 5 * ch}}, kViolet, 3);
        strokes(g, {{left, top + i * ch}, {left + 5 * cw, top + i * ch}}, kViolet, 3);
    }
}

// The tank: a glass circle, its front rim drawn over the balls.
Paint tank(bool front) {
    return [front](Group& g, double w, double h) {
        auto c = engine::Circle::create(&g, w / 2, h / 2, w / 2 - 4);
        c->setFillColor(0.6, 0.8, 1, front ? 0.12 : 0.35);
        c->setStroke(front ? kGold : rgb(80, 60, 160), front ? 6 : 3);
    };
}

// The hand hint: two frames, the finger up and pressed.
void hand(Group& g, double w, double h) {
    for (int frame = 0; frame < 2; ++frame) {
        const double cx = w / 4 + frame * w / 2, dip = frame * 30;
        engine::RoundedRect::create(&g, cx, h * 0.62 + dip, 170, 200, 60)->setFill(rgb(255, 214, 180));
        engine::RoundedRect::create(&g, cx - 30, h * 0.3 + dip, 60, 200, 30)->setFill(rgb(255, 214, 180));
    }
}

// The winter edition's badge: a blue disc with a white snowflake.
void snowflakeBadge(Group& g, double w, double h) {
    auto disc = engine::Circle::create(&g, w / 2, h / 2, w / 2 - 2);
    disc->setFill(engine::LinearGradient{rgb(120, 190, 255), rgb(40, 100, 200)});
    disc->setStroke(kWhite, 2);
    const double r = w * 0.32;
    for (int i = 0; i < 3; ++i) {
        const double a = std::numbers::pi * i / 3;
        strokes(g, {{w / 2 - r * std::cos(a), h / 2 - r * std::sin(a)}, {w / 2 + r * std::cos(a), h / 2 + r * std::sin(a)}},
                kWhite, 3);
    }
    engine::Circle::create(&g, w / 2, h / 2, w * 0.07)->setFill(kWhite);
}

std::vector<Picture> pictures() {
    const std::string p = "bingo/";
    std::vector<Picture> list = {
        {p + "card", 580, 600, card},
        {p + "bg_tank_ball_lightray", 300, 300, glow(rgb(255, 240, 180))},
        {p + "tank-2", 260, 260, tank(false)},
        {p + "bg_tank_ball_hole", 70, 70, icon(kNight, rgb(10, 6, 30), "")},
        {p + "tank-1", 260, 260, tank(true)},
        {p + "card_select", 96, 96, icon(rgb(255, 220, 90), rgb(240, 150, 20), "")},
        {p + "card_select_blitz", 80, 80, star()},
        {p + "card_prize_generic", 120, 120, withChipMark(icon(rgb(255, 220, 90), rgb(200, 120, 20), ""), kWhite)},
        {p + "winter_edition_badge", 40, 40, snowflakeBadge},
        {p + "logo_inline_en", 400, 80, headline("BINGO", kViolet, kNight)},
        {p + "logo_inline_de", 400, 80, headline("BINGO", kViolet, kNight)},
        {p + "countdown_3", 240, 240, icon(kViolet, kNight, "3")},
        {p + "countdown_2", 240, 240, icon(kViolet, kNight, "2")},
        {p + "countdown_1", 240, 240, icon(kViolet, kNight, "1")},
        {p + "countdown_go", 240, 240, icon(rgb(70, 190, 90), rgb(20, 110, 40), "")},
        {p + "hand-sprite", 554, 382, hand},
        // The welcome view: its panel, tank, close button and the two buttons.
        // Wide enough that the buttons 104 units either side keep clear of its rim.
        {p + "locked_layer_bg", 880, 560, panel(kViolet, kNight)},
        // The welcome view lays its balls 40 to 44 below the tank's centre and
        // up to 20 either side: 120 across, the tank holds them inside its rim.
        {p + "locked_layer_tank", 240, 240, tank(true)},
        // The welcome view keeps the close button's rim 10 units below the screen's top.
        {p + "close_btn", 64, 64, icon(rgb(230, 60, 70), rgb(140, 20, 30), "x")},
        // Its two buttons stand 104 units either side of the centre: 180 wide, they
        // stay on the dialog and hold the size-20 "play now" with room at its ends.
        {p + "btn_yellow", 360, 84, gradientPlate(rgb(255, 220, 90), rgb(230, 140, 20), kGold, 0.45)},
        {p + "btn_purple", 360, 84, gradientPlate(rgb(170, 90, 230), kNight, kGold, 0.45)},
        // The reward view: panels, prize, divider, titles, coins and the flash.
        {p + "bingo_bg", 760, 560, panel(kViolet, kNight)},
        // Shown 20 below the panel's middle under a headline 40 above it: the
        // plate starts 8 units into the picture, clear of the headline, and
        // reaches past the chips label 58 below the middle, ending 3 units
        // short of the picture's foot (72 below the middle): under it a
        // refused claim's word stands above the collect button.
        // Wide enough that the winter badge, 45 right of the middle, and the
        // prize picture beside it stay inside the plate's rim.
        {p + "bingo_box", 232, 220,
         [](Group& g, double w, double h) {
             auto plate = Group::create(&g);
             plate->setPosition(0, 16);
             gradientPlate(kNight, rgb(20, 10, 60), kGold, 0.1)(*plate, w, h - 22);
         }},
        {p + "bingo_prize_generic", 80, 80, withChipMark(icon(rgb(255, 220, 90), rgb(200, 120, 20), ""), kWhite)},
        {p + "divider", 500, 8, bar(kGold)},
        {p + "bingo_title_en", 400, 80, headline("BINGO!", kViolet, kNight)},
        {p + "bingo_title_de", 400, 80, headline("BINGO!", kViolet, kNight)},
        {p + "end_title_en", 400, 80, headline("WELL DONE", kViolet, kNight)},
        {p + "end_title_de", 400, 80, headline("GUT GEMACHT", kViolet, kNight)},
        // Violet, not gold: it stands on the pale glow between the panels.
        {p + "bingo_and", 60, 60, icon(rgb(150, 70, 210), rgb(80, 20, 130), "+")},
        // Coins scattered to both sides of the middle, where the plus sign
        // between the prizes stays clear to read.
        {p + "bingo_coins", 240, 120,
         [](Group& g, double w, double h) {
             const double spots[][2] = {{0.13, 0.3}, {0.16, 0.72}, {0.27, 0.2}, {0.3, 0.86},
                                        {0.87, 0.3}, {0.84, 0.72}, {0.73, 0.2}, {0.7, 0.86}};
             for (const auto& [x, y] : spots) {
                 auto coin = engine::Ellipse::create(&g, w * x, h * y, 26, 17);
                 coin->setFill(engine::LinearGradient{rgb(255, 230, 120), rgb(200, 140, 20)});
                 coin->setStroke(rgb(150, 100, 20), 1);
             }
         }},
        // The hit reward's coins: a glow behind the amount and a heap of
        // coins under the chips label, filling the panel down to the button's
        // upper rim (92 units below the middle).
        {p + "end_coins", 520, 400,
         [](Group& g, double w, double h) {
             engine::Ellipse::create(&g, w / 2, h / 2, w * 0.6, h * 0.3)
                 ->setFill(engine::RadialGradient{{1, 0.86, 0.35, 0.85}, {1, 0.86, 0.35, 0}});
             // A heap: rows of coins, each higher one narrower, the front row last.
             const struct {
                 int count;
                 double y;
             } rows[] = {{3, 0.75}, {5, 0.81}, {7, 0.87}};
             for (const auto& row : rows) {
                 for (int i = 0; i < row.count; ++i) {
                     const double x = 0.5 + (i - (row.count - 1) / 2.0) * 0.085;
                     auto coin = engine::Ellipse::create(&g, w * x, h * row.y, 46, 28);
                     coin->setFill(engine::LinearGradient{rgb(255, 230, 120), rgb(200, 140, 20)});
                     coin->setStroke(rgb(150, 100, 20), 1.5);
                 }
             }
         }},
        // The flash rests at full opacity over the prizes between its
        // flickers: a faint light, so the plus sign and the coins under it
        // keep their colours.
        {p + "bingo_flash", 500, 300,
         [](Group& g, double w, double h) {
             engine::Ellipse::create(&g, w / 2, h / 2, w, h)
                 ->setFill(engine::RadialGradient{{220 / 255.0, 230 / 255.0, 1, 0.3}, {220 / 255.0, 230 / 255.0, 1, 0}});
         }},
    };
    for (int colour = 1; colour <= 5; ++colour) {
        list.push_back({p + "locked_layer_ball_0" + std::to_string(colour), 48, 48,
                        icon(kColumns[colour], rgb(40, 30, 60), "")});
    }
    // A drawn ball carries its number in black on a white face, as bingo
    // balls do, so it reads on every column's colour; the face is wider
    // than a two-digit number, which keeps off the coloured rim (the ball's
    // height sets the chute's spacing, so it stays 30 units).
    for (int column = 0; column <= 5; ++column) {
        const Paint shell = icon(kColumns[column], rgb(40, 30, 60), "");
        list.push_back({p + "ball_number_" + std::to_string(column), 60, 60, [shell](Group& g, double w, double h) {
                            shell(g, w, h);
                            engine::Circle::create(&g, w / 2, h / 2, w * 0.42)->setFill(kWhite);
                        }});
    }
    for (int colour = 1; colour <= 5; ++colour) {
        list.push_back({p + "tank-ball-" + std::to_string(colour), 32, 32, icon(kColumns[colour], rgb(40, 30, 60), "")});
    }
    return list;
}

std::vector<tones::Tone> sounds() {
    const std::string s = "bingo/sounds/";
    return {
        {s + "background", Voice::Pad, {{262, 600}, {330, 600}, {392, 600}}},
        {s + "lightning01", Voice::Whoosh, {{1400, 120}}},
        {s + "lightning02", Voice::Whoosh, {{1100, 140}}},
        {s + "countdown_step", Voice::Blip, {{880, 120}}},
        {s + "countdown_end", Voice::Bell, {{1046, 120}, {1568, 200}}},
        {s + "release_ball", Voice::Blip, {{520, 80}}},
        {s + "release_ball_alternate", Voice::Blip, {{660, 80}}},
        {s + "auto-select_ball1", Voice::Bell, {{784, 90}}},
        {s + "auto-select_ball2", Voice::Bell, {{880, 90}}},
        {s + "auto-select_ball3", Voice::Bell, {{988, 90}}},
        {s + "auto-select_ball4", Voice::Bell, {{1046, 90}}},
        {s + "intro_door_open", Voice::Whoosh, {{700, 90}}},
    };
}

}  // namespace

std::vector<PackAddition> bingoPackAdditions() { return {{"bingo", pictures(), sounds()}}; }

}  // namespace artwork

/*
 * Builds the round picture of each collectable item kind and lists which six kinds each edition
 * collects. scrapbookSticker looks a kind up in one table of drawing and rim colour, and returns a
 * paint that draws the paper backing first and the item over it. The drawings place their points
 * as shares of the width and height passed in, with y growing downwards, while line thicknesses
 * are plain units except the pretzel's. Within a drawing the order of calls is the stacking order,
 * so later shapes cover the joints of earlier ones. The table and the edition list are built once
 * and shared by reference, and the kind strings link the two.
 */
#include "tools/testserver/artwork/scrapbookStickersArtwork.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>

namespace artwork {
// Their own namespace: the item names ("crown", "flag") are common ones
// among the pictures built with them.
namespace stickerdrawings {
namespace {

using engine::Group;
using Drawing = std::function<void(Group&, double w, double h)>;

// The radius is one length for both axes. The callers give it as a share of the width while the
// centre's y is a share of the height, so a disc stays round even where w and h differ.
void disc(Group& g, double x, double y, double r, engine::Paint fill) { engine::Circle::create(&g, x, y, r)->setFill(fill); }
// Takes the centre and the full width and height, not radii: the drum's skin at w / 2 with width w
// * 0.5 runs from 0.25 to 0.75, flush with the drum's body.
void oval(Group& g, double x, double y, double w, double h, engine::Paint fill) {
    engine::Ellipse::create(&g, x, y, w, h)->setFill(fill);
}
engine::Paint shade(engine::Color top, engine::Color bottom) { return engine::LinearGradient{top, bottom}; }

void backing(Group& g, double w, double h, engine::Color rim) {
    // The inset of 3 makes room for the 4 unit rim: at w = 100 the radius is 47, and a stroke
    // centred on that edge reaches 49, still inside the picture. Both numbers are fixed units, so
    // the rim takes a larger share of a smaller sticker.
    auto paper = engine::Circle::create(&g, w / 2, h / 2, w / 2 - 3);
    paper->setFill(engine::RadialGradient{kWhite, rgb(245, 235, 215)});
    paper->setStroke(rim, 4);
}

// --- carnival ---------------------------------------------------------------

void mask(Group& g, double w, double h) {
    polygon(g, {{w * 0.14, h * 0.42}, {w * 0.3, h * 0.34}, {w * 0.5, h * 0.4}, {w * 0.7, h * 0.34}, {w * 0.86, h * 0.42},
                {w * 0.8, h * 0.62}, {w * 0.62, h * 0.66}, {w * 0.5, h * 0.58}, {w * 0.38, h * 0.66}, {w * 0.2, h * 0.62}})
        ->setFill(shade(rgb(230, 70, 160), rgb(120, 20, 110)));
    // The eye holes are dark ovals laid over the mask, not gaps in it, so they have to follow the
    // mask's polygon.
    for (const double x : {0.34, 0.66}) oval(g, w * x, h * 0.5, w * 0.16, h * 0.1, rgb(40, 10, 40));
    polygon(g, {{w * 0.78, h * 0.36}, {w * 0.9, h * 0.12}, {w * 0.84, h * 0.38}})->setFill(rgb(250, 200, 60));
}

void confetti(Group& g, double w, double h) {
    const engine::Color colours[] = {rgb(230, 60, 90), rgb(60, 160, 230), rgb(250, 200, 40), rgb(90, 200, 90),
                                     rgb(170, 80, 220)};
    for (int i = 0; i < 18; ++i) {
        // Each piece turns 2.4 radians on from the last, close to the golden angle, so the 18
        // pieces spread without forming spokes. The distance cycles between 0.1 and just under
        // 0.38 of the width: piece 1 lies at 0.1 + 0.28 * 0.37 = 0.2036, and piece 3 wraps (1.11
        // becomes 0.11) back to 0.1308.
        const double a = i * 2.4, r = w * (0.1 + 0.28 * std::fmod(i * 0.37, 1.0));
        // The index also picks the colour and the tilt, so the scatter uses no random numbers and
        // comes out the same on every drawing.
        box(g, w / 2 + std::cos(a) * r, h / 2 + std::sin(a) * r, w * 0.07, h * 0.04, colours[i % 5])->setRotation(i * 37.0);
    }
}

void drum(Group& g, double w, double h) {
    box(g, w / 2, h * 0.58, w * 0.5, h * 0.3, shade(rgb(220, 50, 50), rgb(140, 20, 20)));
    strokes(g, {{w * 0.25, h * 0.46}, {w * 0.37, h * 0.7}, {w * 0.5, h * 0.46}, {w * 0.63, h * 0.7}, {w * 0.75, h * 0.46}},
            rgb(250, 220, 120), 3);
    // The skin follows the body and the zigzag cord because it covers the body's top edge at 0.43
    // and the cord's upper turns at 0.46. The sticks come last, to lie on the skin.
    oval(g, w / 2, h * 0.44, w * 0.5, h * 0.14, rgb(245, 230, 200));
    strokes(g, {{w * 0.32, h * 0.22}, {w * 0.48, h * 0.4}}, rgb(120, 70, 30), 4);
    strokes(g, {{w * 0.7, h * 0.22}, {w * 0.54, h * 0.4}}, rgb(120, 70, 30), 4);
}

void trumpet(Group& g, double w, double h) {
    const engine::Paint brass = shade(rgb(255, 225, 110), rgb(200, 140, 30));
    polygon(g, {{w * 0.62, h * 0.5}, {w * 0.84, h * 0.3}, {w * 0.84, h * 0.7}})->setFill(brass);
    box(g, w * 0.42, h * 0.5, w * 0.42, h * 0.08, brass);
    box(g, w * 0.18, h * 0.5, w * 0.06, h * 0.14, rgb(200, 140, 30));
    // The valves span 0.37 to 0.47 of the height and the tube starts at 0.46, so the small overlap
    // keeps them joined to it.
    for (const double x : {0.36, 0.44, 0.52}) box(g, w * x, h * 0.42, w * 0.04, h * 0.1, rgb(200, 140, 30));
}

void streamer(Group& g, double w, double h) {
    const engine::Color colours[] = {rgb(230, 60, 90), rgb(60, 160, 230), rgb(250, 200, 40)};
    // The bands run at 0.32, 0.5 and 0.68 of the height and swing 0.07 either way. The first
    // reaches down to 0.39 and the second up to 0.43, so neighbours keep apart.
    for (int band = 0; band < 3; ++band) {
        std::vector<engine::Point> wave;
        for (int i = 0; i <= 16; ++i) {
            const double t = i / 16.0;
            // Over t from 0 to 1 the sine passes one and a half waves and is zero at both ends, so
            // each streamer starts and stops on its own middle line, at x 0.18 and 0.82.
            wave.push_back({w * (0.18 + 0.64 * t), h * (0.32 + 0.18 * band) + std::sin(t * 3 * std::numbers::pi) * h * 0.07});
        }
        strokes(g, wave, colours[band], 4);
    }
}

void crown(Group& g, double w, double h) {
    polygon(g, {{w * 0.22, h * 0.68}, {w * 0.2, h * 0.34}, {w * 0.36, h * 0.5}, {w * 0.5, h * 0.28}, {w * 0.64, h * 0.5},
                {w * 0.8, h * 0.34}, {w * 0.78, h * 0.68}})
        ->setFill(shade(rgb(255, 225, 90), rgb(210, 150, 20)));
    const engine::Color jewels[] = {rgb(220, 40, 70), rgb(60, 140, 230), rgb(220, 40, 70)};
    // The jewels sit at x 0.34, 0.5 and 0.66, in the solid part of the crown below its notches,
    // which end at 0.5 of the height.
    for (int i = 0; i < 3; ++i) disc(g, w * (0.34 + 0.16 * i), h * 0.6, w * 0.04, jewels[i]);
}

// --- easter -----------------------------------------------------------------

void egg(Group& g, double w, double h) {
    oval(g, w / 2, h * 0.52, w * 0.44, h * 0.58, shade(rgb(250, 120, 170), rgb(200, 50, 110)));
    // The stripe's ends at x 0.3 and 0.7 stay just inside the shell, which at height 0.46 reaches
    // from about 0.285 to 0.715. A wider stripe would stick out of the egg.
    strokes(g, {{w * 0.3, h * 0.46}, {w * 0.4, h * 0.4}, {w * 0.5, h * 0.46}, {w * 0.6, h * 0.4}, {w * 0.7, h * 0.46}},
            rgb(255, 230, 90), 4);
    for (const double x : {0.38, 0.5, 0.62}) disc(g, w * x, h * 0.62, w * 0.035, kWhite);
}

void bunny(Group& g, double w, double h) {
    const engine::Color fur = rgb(235, 225, 215), pink = rgb(245, 160, 180);
    // The ears come before the head, which covers their lower ends: they reach down to 0.48 of the
    // height, and the head's disc begins at about 0.38 on a square sticker.
    for (const double x : {0.4, 0.6}) {
        oval(g, w * x, h * 0.3, w * 0.13, h * 0.36, fur);
        oval(g, w * x, h * 0.31, w * 0.06, h * 0.26, pink);
    }
    disc(g, w / 2, h * 0.6, w * 0.22, fur);
    for (const double x : {0.42, 0.58}) disc(g, w * x, h * 0.56, w * 0.03, rgb(50, 30, 30));
    disc(g, w / 2, h * 0.65, w * 0.035, pink);
}

void basket(Group& g, double w, double h) {
    const engine::Color wicker = rgb(190, 130, 60), dark = rgb(130, 80, 30);
    strokes(g, {{w * 0.24, h * 0.52}, {w * 0.3, h * 0.26}, {w * 0.5, h * 0.18}, {w * 0.7, h * 0.26}, {w * 0.76, h * 0.52}},
            dark, 5);
    // The eggs reach from 0.41 to 0.59 of the height, and the basket's front, drawn after them,
    // starts at 0.52 and hides their lower part. Testing x == 0.5 is exact here, since x holds
    // that very literal and no computed value; it makes the middle egg blue.
    for (const double x : {0.38, 0.5, 0.62}) oval(g, w * x, h * 0.5, w * 0.14, h * 0.18, x == 0.5 ? rgb(90, 170, 230) : rgb(250, 200, 60));
    polygon(g, {{w * 0.2, h * 0.52}, {w * 0.8, h * 0.52}, {w * 0.7, h * 0.8}, {w * 0.3, h * 0.8}})->setFill(wicker);
    for (const double y : {0.6, 0.7}) strokes(g, {{w * 0.25, h * y}, {w * 0.75, h * y}}, dark, 2);
}

void carrot(Group& g, double w, double h) {
    polygon(g, {{w * 0.34, h * 0.34}, {w * 0.66, h * 0.34}, {w * 0.52, h * 0.86}, {w * 0.48, h * 0.86}})
        ->setFill(shade(rgb(250, 150, 40), rgb(220, 90, 20)));
    for (const double y : {0.46, 0.58, 0.7}) strokes(g, {{w * 0.42, h * y}, {w * 0.5, h * y}}, rgb(180, 70, 10), 2);
    for (const double x : {0.4, 0.5, 0.6}) {
        // The three leaves share one base on the carrot's top, 0.46 to 0.54, and only their tips
        // move, to x 0.4, 0.5 and 0.6, which fans them out.
        polygon(g, {{w * 0.46, h * 0.34}, {w * x, h * 0.12}, {w * 0.54, h * 0.34}})->setFill(rgb(70, 170, 60));
    }
}

void chick(Group& g, double w, double h) {
    const engine::Color yellow = rgb(255, 215, 50);
    disc(g, w / 2, h * 0.62, w * 0.22, yellow);
    disc(g, w / 2, h * 0.36, w * 0.15, yellow);
    disc(g, w * 0.45, h * 0.33, w * 0.025, rgb(40, 30, 20));
    disc(g, w * 0.55, h * 0.33, w * 0.025, rgb(40, 30, 20));
    polygon(g, {{w * 0.46, h * 0.4}, {w * 0.54, h * 0.4}, {w * 0.5, h * 0.47}})->setFill(rgb(240, 120, 30));
    polygon(g, {{w * 0.3, h * 0.56}, {w * 0.44, h * 0.6}, {w * 0.34, h * 0.7}})->setFill(rgb(235, 180, 30));
}

void tulip(Group& g, double w, double h) {
    // The stem starts at the middle, under where the bloom will be. The bloom reaches down to 0.56
    // and is drawn last, so it hides the stem's upper end.
    strokes(g, {{w * 0.5, h * 0.5}, {w * 0.5, h * 0.86}}, rgb(60, 150, 60), 4);
    oval(g, w * 0.38, h * 0.72, w * 0.12, h * 0.26, rgb(70, 170, 60));
    polygon(g, {{w * 0.32, h * 0.24}, {w * 0.41, h * 0.34}, {w * 0.5, h * 0.2}, {w * 0.59, h * 0.34}, {w * 0.68, h * 0.24},
                {w * 0.66, h * 0.46}, {w * 0.5, h * 0.56}, {w * 0.34, h * 0.46}})
        ->setFill(shade(rgb(250, 90, 110), rgb(190, 30, 60)));
}

// --- halloween --------------------------------------------------------------

void pumpkin(Group& g, double w, double h) {
    box(g, w / 2, h * 0.26, w * 0.06, h * 0.12, rgb(90, 120, 40));
    // The middle rib is last in the list so that it overlaps both outer ones: it spans 0.35 to
    // 0.65, they span 0.19 to 0.49 and 0.51 to 0.81. The face then goes on top.
    for (const double x : {0.34, 0.66, 0.5}) oval(g, w * x, h * 0.55, w * 0.3, h * 0.44, shade(rgb(255, 150, 40), rgb(210, 90, 10)));
    const engine::Color face = rgb(70, 30, 10);
    // Each eye is a triangle 0.1 wide around its x, with its tip upwards: for x = 0.4 the base
    // runs from 0.35 to 0.45.
    for (const double x : {0.4, 0.6}) polygon(g, {{w * (x - 0.05), h * 0.52}, {w * (x + 0.05), h * 0.52}, {w * x, h * 0.44}})->setFill(face);
    polygon(g, {{w * 0.36, h * 0.6}, {w * 0.64, h * 0.6}, {w * 0.58, h * 0.68}, {w * 0.42, h * 0.68}})->setFill(face);
}

void ghost(Group& g, double w, double h) {
    // Head and sheet share one flat colour so that their seam disappears. The disc is 0.4 wide at
    // height 0.42, just where the polygon's top edge runs from 0.3 to 0.7; a separate gradient on
    // each could show the join.
    const engine::Color sheet = rgb(240, 240, 250);
    disc(g, w / 2, h * 0.42, w * 0.2, sheet);
    polygon(g, {{w * 0.3, h * 0.42}, {w * 0.7, h * 0.42}, {w * 0.72, h * 0.78}, {w * 0.63, h * 0.72}, {w * 0.56, h * 0.8},
                {w * 0.5, h * 0.72}, {w * 0.43, h * 0.8}, {w * 0.36, h * 0.72}, {w * 0.28, h * 0.78}})
        ->setFill(sheet);
    for (const double x : {0.43, 0.57}) oval(g, w * x, h * 0.42, w * 0.06, h * 0.09, rgb(40, 40, 60));
    oval(g, w / 2, h * 0.54, w * 0.08, h * 0.06, rgb(40, 40, 60));
}

void bat(Group& g, double w, double h) {
    const engine::Color wing = rgb(60, 40, 80);
    polygon(g, {{w * 0.5, h * 0.46}, {w * 0.14, h * 0.34}, {w * 0.2, h * 0.46}, {w * 0.16, h * 0.58}, {w * 0.28, h * 0.54},
                {w * 0.34, h * 0.64}, {w * 0.42, h * 0.56}, {w * 0.5, h * 0.62}, {w * 0.58, h * 0.56}, {w * 0.66, h * 0.64},
                {w * 0.72, h * 0.54}, {w * 0.84, h * 0.58}, {w * 0.8, h * 0.46}, {w * 0.86, h * 0.34}})
        ->setFill(wing);
    // The body has the wings' colour and covers the place where they meet, so bat and wings read
    // as one silhouette; the eyes must follow it.
    disc(g, w / 2, h * 0.48, w * 0.09, wing);
    for (const double x : {0.46, 0.54}) disc(g, w * x, h * 0.46, w * 0.02, rgb(255, 210, 60));
}

void candle(Group& g, double w, double h) {
    box(g, w / 2, h * 0.62, w * 0.2, h * 0.4, shade(rgb(250, 245, 230), rgb(220, 210, 190)));
    strokes(g, {{w * 0.5, h * 0.42}, {w * 0.5, h * 0.36}}, rgb(60, 40, 20), 2);
    // The flame reaches down to 0.37 and the wick up to 0.36, so the flame covers the wick's tip.
    // The dish after it hides the candle's foot, from 0.8 to the wax's lower end at 0.82.
    oval(g, w / 2, h * 0.28, w * 0.1, h * 0.18, shade(rgb(255, 240, 120), rgb(250, 140, 30)));
    oval(g, w / 2, h * 0.84, w * 0.4, h * 0.08, rgb(150, 110, 60));
}

void spider(Group& g, double w, double h) {
    const engine::Color ink = rgb(40, 30, 40);
    strokes(g, {{w * 0.5, h * 0.14}, {w * 0.5, h * 0.4}}, rgb(150, 150, 160), 1.5);
    // A side of -1 or 1 mirrors the legs about the middle: feet land at x 0.2 and 0.8.
    for (const double side : {-1.0, 1.0}) {
        for (int leg = 0; leg < 4; ++leg) {
            // Leg 0 leaves the body at 0.46 of the height and leg 3 at 0.67. Each rises 0.08 to
            // its knee and drops to 0.06 below its start. All start on the middle line, and the
            // body's disc, drawn afterwards, hides those starts.
            const double y = h * (0.46 + leg * 0.07);
            strokes(g, {{w * 0.5, y}, {w * (0.5 + side * 0.2), y - h * 0.08}, {w * (0.5 + side * 0.3), y + h * 0.06}}, ink, 2.5);
        }
    }
    disc(g, w / 2, h * 0.56, w * 0.13, ink);
    disc(g, w / 2, h * 0.42, w * 0.08, ink);
    for (const double x : {0.47, 0.53}) disc(g, w * x, h * 0.41, w * 0.018, rgb(230, 40, 40));
}

void witchHat(Group& g, double w, double h) {
    const engine::Color felt = rgb(70, 40, 100);
    oval(g, w / 2, h * 0.72, w * 0.7, h * 0.14, felt);
    polygon(g, {{w * 0.32, h * 0.72}, {w * 0.68, h * 0.72}, {w * 0.6, h * 0.36}, {w * 0.72, h * 0.18}, {w * 0.46, h * 0.34}})
        ->setFill(felt);
    box(g, w / 2, h * 0.66, w * 0.34, h * 0.06, rgb(250, 150, 30));
}

// --- new year ---------------------------------------------------------------

void rocket(Group& g, double w, double h) {
    strokes(g, {{w * 0.5, h * 0.62}, {w * 0.5, h * 0.88}}, rgb(150, 110, 60), 3);
    box(g, w / 2, h * 0.46, w * 0.16, h * 0.34, shade(rgb(240, 70, 70), rgb(170, 20, 30)));
    // The cone's base at 0.29 is the body's top edge, 0.46 - 0.34 / 2, and its width of 0.16 is
    // the body's. Moving or resizing one means adjusting the other.
    polygon(g, {{w * 0.42, h * 0.29}, {w * 0.58, h * 0.29}, {w * 0.5, h * 0.14}})->setFill(rgb(250, 200, 60));
    for (const double y : {0.4, 0.52}) box(g, w / 2, h * y, w * 0.16, h * 0.03, kWhite);
}

void glass(Group& g, double w, double h) {
    const engine::Color rim = rgb(170, 190, 210);
    polygon(g, {{w * 0.36, h * 0.2}, {w * 0.64, h * 0.2}, {w * 0.58, h * 0.54}, {w * 0.42, h * 0.54}})
        ->setFill(engine::Color{0.85, 0.92, 1, 0.8});
    // The drink begins at 0.3 while the glass begins at 0.2, which leaves the upper part empty. It
    // is drawn over the see-through bowl, so its colours are not veiled by it.
    polygon(g, {{w * 0.375, h * 0.3}, {w * 0.625, h * 0.3}, {w * 0.58, h * 0.53}, {w * 0.42, h * 0.53}})
        ->setFill(shade(rgb(255, 230, 130), rgb(240, 180, 50)));
    strokes(g, {{w * 0.5, h * 0.54}, {w * 0.5, h * 0.76}}, rim, 4);
    oval(g, w / 2, h * 0.78, w * 0.26, h * 0.06, rim);
    // One loop value gives both coordinates: the bubble at height 0.36 goes to x 0.46, the one at
    // 0.44 to x 0.54. The comparison is exact because y is the same literal.
    for (const double y : {0.36, 0.44}) disc(g, w * (y == 0.36 ? 0.46 : 0.54), h * y, w * 0.015, kWhite);
}

void clock(Group& g, double w, double h) {
    auto face = engine::Circle::create(&g, w / 2, h / 2, w * 0.3);
    face->setFill(rgb(255, 250, 235));
    face->setStroke(rgb(200, 150, 40), 4);
    for (int i = 0; i < 12; ++i) {
        const double a = i * std::numbers::pi / 6;
        // Both offsets use the width, as the face's radius does, so the twelve marks stay on a
        // circle inside the rim even in a picture that is not square: 0.24 against a radius of
        // 0.3.
        disc(g, w / 2 + std::cos(a) * w * 0.24, h / 2 + std::sin(a) * w * 0.24, w * 0.015, rgb(90, 70, 50));
    }
    // Five to midnight.
    strokes(g, {{w * 0.5, h * 0.5}, {w * 0.5, h * 0.3}}, rgb(40, 30, 20), 3);
    strokes(g, {{w * 0.5, h * 0.5}, {w * 0.44, h * 0.28}}, rgb(40, 30, 20), 2);
}

void clover(Group& g, double w, double h) {
    const engine::Paint leaf = shade(rgb(110, 200, 80), rgb(40, 130, 40));
    strokes(g, {{w * 0.5, h * 0.5}, {w * 0.6, h * 0.86}}, rgb(40, 130, 40), 4);
    // Four heart-shaped leaves meeting in the middle: each two round lobes
    // side by side, the pair's tip closed by a disc at the centre.
    for (const auto& [dx, dy] : {std::pair{0.0, -1.0}, {1.0, 0.0}, {0.0, 1.0}, {-1.0, 0.0}}) {
        for (const double side : {-1.0, 1.0}) {
            // Swapping dx and dy in the last term moves the lobes apart at right angles to the
            // leaf's direction. The upper leaf (0, -1) gets lobes at x 0.425 and 0.575, both at y
            // 0.33; the right one (1, 0) gets x 0.67 with y 0.425 and 0.575.
            const double x = 0.5 + dx * 0.17 + dy * side * 0.075, y = 0.5 + dy * 0.17 + dx * side * 0.075;
            disc(g, w * x, h * y, w * 0.11, leaf);
        }
    }
    disc(g, w * 0.5, h * 0.5, w * 0.1, leaf);
    // Dark clefts between the leaves and a pale vein down each leaf's middle
    // part the green into four hearts.
    for (const auto& [dx, dy] : {std::pair{1.0, 1.0}, {1.0, -1.0}, {-1.0, 1.0}, {-1.0, -1.0}}) {
        strokes(g, {{w * 0.5, h * 0.5}, {w * (0.5 + dx * 0.2), h * (0.5 + dy * 0.2)}}, rgb(30, 100, 30), 3);
    }
    for (const auto& [dx, dy] : {std::pair{0.0, -1.0}, {1.0, 0.0}, {0.0, 1.0}, {-1.0, 0.0}}) {
        // The veins reach 0.2 from the centre, short of the leaf's end at about 0.28, so they stay
        // within the green. Like the clefts, they must follow the leaves and the centre disc or be
        // painted over.
        strokes(g, {{w * 0.5, h * 0.5}, {w * (0.5 + dx * 0.2), h * (0.5 + dy * 0.2)}}, rgb(170, 230, 140), 1.5);
    }
}

void sparkler(Group& g, double w, double h) {
    strokes(g, {{w * 0.3, h * 0.8}, {w * 0.58, h * 0.42}}, rgb(120, 120, 130), 3);
    for (int i = 0; i < 12; ++i) {
        const double a = i * std::numbers::pi / 6;
        // Twelve rays stand 30 degrees apart, even ones orange and odd ones yellow. With a reach
        // of 0.2 around (0.62, 0.36) the burst ends at x 0.82 and y 0.16.
        strokes(g, {{w * 0.62, h * 0.36}, {w * 0.62 + std::cos(a) * w * 0.2, h * 0.36 + std::sin(a) * h * 0.2}},
                i % 2 ? rgb(255, 230, 120) : rgb(255, 170, 50), 2);
    }
    // Last, to cover the point where the twelve rays meet.
    disc(g, w * 0.62, h * 0.36, w * 0.06, rgb(255, 250, 210));
}

void luckyPig(Group& g, double w, double h) {
    const engine::Color pink = rgb(250, 170, 185), deep = rgb(220, 110, 135);
    // The ears' bases lie wholly under the head, which is drawn next: at height 0.36 the head
    // spans about 0.27 to 0.73, the bases 0.28 to 0.72. Only the tips show.
    for (const double x : {0.36, 0.64}) polygon(g, {{w * (x - 0.08), h * 0.36}, {w * (x + 0.08), h * 0.36}, {w * x, h * 0.2}})->setFill(deep);
    disc(g, w / 2, h * 0.52, w * 0.28, pink);
    oval(g, w / 2, h * 0.6, w * 0.2, h * 0.13, deep);
    for (const double x : {0.46, 0.54}) disc(g, w * x, h * 0.6, w * 0.02, rgb(120, 40, 60));
    for (const double x : {0.4, 0.6}) disc(g, w * x, h * 0.44, w * 0.025, rgb(40, 30, 30));
}

// --- oktoberfest ------------------------------------------------------------

void pretzel(Group& g, double w, double h) {
    const engine::Color dough = rgb(170, 95, 35);
    std::vector<engine::Point> loop;
    for (int i = 0; i <= 40; ++i) {
        const double t = i / 40.0 * 2 * std::numbers::pi;
        // The loop starts and ends at the top, y 0.246, as t runs a full turn. The factor |cos(t /
        // 2)| falls to zero at t = pi and draws the bottom up to y 0.48, giving the dent between
        // the two lobes; at t = 2 pi / 3 the curve hangs lower, at about 0.54.
        loop.push_back({w * (0.5 + 0.3 * std::sin(t)), h * (0.48 - 0.18 * std::cos(t) * std::abs(std::cos(t / 2)) * 1.3)});
    }
    // The dough's thickness grows with the sticker: a fixed one fills a small
    // sticker's loops and leaves a brown blob.
    const double thick = std::max(1.5, w * 0.075);
    // At w = 100 the thickness is 7.5; the floor of 1.5 takes over below w = 20, so the dough
    // keeps a visible line.
    strokes(g, loop, dough, thick);
    // The arms share the loop's colour and thickness, and their peak at 0.46 lies on the loop's
    // dent at 0.48, so the two strokes look like one piece of dough.
    strokes(g, {{w * 0.3, h * 0.72}, {w * 0.5, h * 0.46}, {w * 0.7, h * 0.72}}, dough, thick);
    for (const double x : {0.34, 0.5, 0.66}) disc(g, w * x, h * 0.36, w * 0.012, kWhite);
}

void alpineHat(Group& g, double w, double h) {
    const engine::Color felt = rgb(50, 110, 60);
    oval(g, w / 2, h * 0.62, w * 0.68, h * 0.14, felt);
    polygon(g, {{w * 0.32, h * 0.62}, {w * 0.68, h * 0.62}, {w * 0.62, h * 0.36}, {w * 0.5, h * 0.32}, {w * 0.38, h * 0.36}})
        ->setFill(felt);
    box(g, w / 2, h * 0.56, w * 0.34, h * 0.05, rgb(200, 40, 40));
    // The feather starts inside the crown, at x 0.62 where the felt reaches to about 0.65, so it
    // looks tucked in; it has to follow the felt.
    strokes(g, {{w * 0.62, h * 0.5}, {w * 0.78, h * 0.2}}, rgb(245, 245, 245), 3);
}

void mug(Group& g, double w, double h) {
    // The handle comes first, so the mug's body, whose right edge is at 0.64, covers the inner
    // half of the line's two ends.
    strokes(g, {{w * 0.64, h * 0.4}, {w * 0.78, h * 0.44}, {w * 0.78, h * 0.62}, {w * 0.64, h * 0.66}}, rgb(200, 200, 210), 5);
    box(g, w * 0.47, h * 0.56, w * 0.34, h * 0.42, shade(rgb(255, 210, 80), rgb(230, 150, 20)));
    for (const double x : {0.36, 0.47, 0.58}) box(g, w * x, h * 0.58, w * 0.02, h * 0.34, rgb(255, 235, 150));
    // The foam's discs are 0.16 wide and only 0.11 apart, so they merge into one head. They reach
    // down to 0.41 and hide the mug's top edge at 0.35.
    for (const double x : {0.36, 0.47, 0.58}) disc(g, w * x, h * 0.33, w * 0.08, kWhite);
}

void heart(Group& g, double w, double h) {
    const engine::Paint red = shade(rgb(240, 80, 90), rgb(180, 20, 40));
    for (const double x : {0.38, 0.62}) disc(g, w * x, h * 0.4, w * 0.14, red);
    // The triangle's upper corners are fitted to the lobes: at height 0.44 a lobe of radius 0.14
    // centred at (0.38, 0.4) is about 0.134 wide to either side, which puts its outer edge near
    // 0.246. Changing a lobe's place or radius calls for new corners here.
    polygon(g, {{w * 0.245, h * 0.44}, {w * 0.755, h * 0.44}, {w * 0.5, h * 0.78}})->setFill(red);
    strokes(g, {{w * 0.34, h * 0.48}, {w * 0.44, h * 0.54}, {w * 0.56, h * 0.54}, {w * 0.66, h * 0.48}}, kWhite, 2.5);
}

void ribbon(Group& g, double w, double h) {
    // The colour called white is a pale blue, which keeps its halves distinct from the near-white
    // paper behind them.
    const engine::Color blue = rgb(60, 130, 220), white = rgb(150, 200, 250);
    polygon(g, {{w * 0.5, h * 0.48}, {w * 0.2, h * 0.3}, {w * 0.2, h * 0.64}})->setFill(blue);
    polygon(g, {{w * 0.5, h * 0.48}, {w * 0.8, h * 0.3}, {w * 0.8, h * 0.64}})->setFill(white);
    polygon(g, {{w * 0.46, h * 0.5}, {w * 0.36, h * 0.82}, {w * 0.44, h * 0.78}})->setFill(white);
    polygon(g, {{w * 0.54, h * 0.5}, {w * 0.64, h * 0.82}, {w * 0.56, h * 0.78}})->setFill(blue);
    // The knot covers the points where both bows and both tails come together, so it must stay
    // last.
    disc(g, w / 2, h * 0.48, w * 0.07, rgb(40, 90, 180));
}

void flower(Group& g, double w, double h) {
    for (int i = 0; i < 6; ++i) {
        const double a = i * std::numbers::pi / 3;
        // Neighbouring petals' centres lie 0.16 apart and the petals are 0.22 wide, so they
        // overlap into a closed ring. Its hole, 0.05 in radius, is covered by the centre disc of
        // radius 0.1.
        disc(g, w / 2 + std::cos(a) * w * 0.16, h / 2 + std::sin(a) * h * 0.16, w * 0.11, rgb(240, 120, 170));
    }
    disc(g, w / 2, h / 2, w * 0.1, rgb(250, 200, 50));
}

// --- football ---------------------------------------------------------------

void ball(Group& g, double w, double h) {
    auto leather = engine::Circle::create(&g, w / 2, h / 2, w * 0.3);
    leather->setFill(kWhite);
    leather->setStroke(rgb(40, 40, 40), 2);
    const engine::Color ink = rgb(30, 30, 30);
    // With both radii equal the star's points all lie on one circle, so it becomes a nearly round
    // patch and not a star.
    polygon(g, starPoints(w / 2, h / 2, w * 0.1, w * 0.1))->setFill(ink);
    for (int i = 0; i < 5; ++i) {
        // Starting at -pi / 2 puts the first patch straight above the middle, at (0.5, 0.26), with
        // the others 72 degrees apart. A patch reaches 0.24 + 0.06 = 0.3 from the centre, just to
        // the ball's edge.
        const double a = -std::numbers::pi / 2 + i * 2 * std::numbers::pi / 5;
        disc(g, w / 2 + std::cos(a) * w * 0.24, h / 2 + std::sin(a) * w * 0.24, w * 0.06, ink);
    }
}

void jersey(Group& g, double w, double h) {
    polygon(g, {{w * 0.38, h * 0.22}, {w * 0.2, h * 0.32}, {w * 0.26, h * 0.46}, {w * 0.34, h * 0.42}, {w * 0.34, h * 0.8},
                {w * 0.66, h * 0.8}, {w * 0.66, h * 0.42}, {w * 0.74, h * 0.46}, {w * 0.8, h * 0.32}, {w * 0.62, h * 0.22},
                {w * 0.5, h * 0.3}})
        ->setFill(shade(rgb(60, 170, 90), rgb(20, 110, 50)));
    letter(g, "10", w / 2, h * 0.58, h * 0.18, kWhite);
}

void boot(Group& g, double w, double h) {
    polygon(g, {{w * 0.32, h * 0.26}, {w * 0.52, h * 0.26}, {w * 0.54, h * 0.5}, {w * 0.8, h * 0.6}, {w * 0.8, h * 0.7},
                {w * 0.24, h * 0.7}, {w * 0.26, h * 0.5}})
        ->setFill(shade(rgb(60, 60, 70), rgb(20, 20, 25)));
    strokes(g, {{w * 0.36, h * 0.4}, {w * 0.5, h * 0.44}, {w * 0.36, h * 0.5}, {w * 0.52, h * 0.54}}, kWhite, 2);
    for (const double x : {0.32, 0.48, 0.66}) box(g, w * x, h * 0.74, w * 0.05, h * 0.06, rgb(200, 200, 200));
}

void whistle(Group& g, double w, double h) {
    const engine::Paint metal = shade(rgb(230, 230, 240), rgb(150, 150, 170));
    disc(g, w * 0.44, h * 0.56, w * 0.2, metal);
    // The mouthpiece's upper edge, 0.42 - 0.06 = 0.36, is level with the top of the round body,
    // 0.56 - 0.2, which gives the whistle its straight top.
    box(g, w * 0.64, h * 0.42, w * 0.3, h * 0.12, metal);
    disc(g, w * 0.44, h * 0.56, w * 0.07, rgb(90, 90, 110));
    // The cord's loop keeps well inside the sticker's round rim.
    strokes(g, {{w * 0.3, h * 0.42}, {w * 0.28, h * 0.27}, {w * 0.5, h * 0.24}}, rgb(220, 40, 40), 3);
}

void trophy(Group& g, double w, double h) {
    const engine::Paint gold = shade(rgb(255, 225, 90), rgb(210, 150, 20));
    for (const double side : {-1.0, 1.0}) {
        // The side mirrors the handle: -1 gives x 0.32, 0.22, 0.32 and 1 gives 0.68, 0.78, 0.68.
        // The cup is drawn afterwards and covers the upper ends.
        strokes(g, {{w * (0.5 + side * 0.18), h * 0.26}, {w * (0.5 + side * 0.28), h * 0.32}, {w * (0.5 + side * 0.18), h * 0.46}},
                rgb(210, 150, 20), 4);
    }
    polygon(g, {{w * 0.3, h * 0.22}, {w * 0.7, h * 0.22}, {w * 0.62, h * 0.5}, {w * 0.38, h * 0.5}})->setFill(gold);
    box(g, w / 2, h * 0.6, w * 0.06, h * 0.16, rgb(210, 150, 20));
    box(g, w / 2, h * 0.74, w * 0.3, h * 0.1, gold);
}

void flag(Group& g, double w, double h) {
    strokes(g, {{w * 0.28, h * 0.18}, {w * 0.28, h * 0.84}}, rgb(120, 90, 50), 4);
    const engine::Color bands[] = {rgb(30, 30, 30), rgb(220, 30, 30), rgb(250, 200, 30)};
    // Each band is 0.1 high and centred 0.1 below the last, so they adjoin without gaps from 0.21
    // to 0.51 of the height.
    for (int i = 0; i < 3; ++i) box(g, w * 0.52, h * (0.26 + i * 0.1), w * 0.44, h * 0.1, bands[i]);
}

// Stands in for a kind that has no entry in the table; scrapbookSticker pairs it with a gold rim.
void unknown(Group& g, double w, double h) { polygon(g, starPoints(w / 2, h / 2, w * 0.28, w * 0.12))->setFill(kGold); }

// The drawing of each kind and the colour of its backing's rim.
const std::map<std::string, std::pair<Drawing, engine::Color>>& drawings() {
    // The six rim colours follow the order of an edition's groups, pink for the first to gold for
    // the sixth, so the stickers of one edition all differ in rim. A new set of six kinds should
    // keep that order.
    const engine::Color pink = rgb(200, 40, 110), blue = rgb(40, 130, 220), orange = rgb(230, 140, 30);
    const engine::Color green = rgb(60, 170, 70), violet = rgb(150, 70, 210), gold = rgb(230, 190, 30);
    // Filled on the first call only. The keys must equal the strings in stickerEditions to the
    // letter, including the space in "witch hats" and "lucky pigs": a mismatch raises no error and
    // yields the gold star.
    static const std::map<std::string, std::pair<Drawing, engine::Color>> table = {
        {"masks", {mask, pink}},        {"confetti", {confetti, blue}},     {"drums", {drum, orange}},
        {"trumpets", {trumpet, green}}, {"streamers", {streamer, violet}},  {"crowns", {crown, gold}},
        {"eggs", {egg, pink}},          {"bunnies", {bunny, blue}},         {"baskets", {basket, orange}},
        {"carrots", {carrot, green}},   {"chicks", {chick, violet}},        {"tulips", {tulip, gold}},
        {"pumpkins", {pumpkin, pink}},  {"ghosts", {ghost, blue}},          {"bats", {bat, orange}},
        {"candles", {candle, green}},   {"spiders", {spider, violet}},      {"witch hats", {witchHat, gold}},
        {"rockets", {rocket, pink}},    {"glasses", {glass, blue}},         {"clocks", {clock, orange}},
        {"clovers", {clover, green}},   {"sparklers", {sparkler, violet}},  {"lucky pigs", {luckyPig, gold}},
        {"pretzels", {pretzel, pink}},  {"hats", {alpineHat, blue}},        {"mugs", {mug, orange}},
        {"hearts", {heart, green}},     {"ribbons", {ribbon, violet}},      {"flowers", {flower, gold}},
        {"balls", {ball, pink}},        {"jerseys", {jersey, blue}},        {"boots", {boot, orange}},
        {"whistles", {whistle, green}}, {"trophies", {trophy, violet}},     {"flags", {flag, gold}},
    };
    return table;
}

}  // namespace
}  // namespace stickerdrawings

using stickerdrawings::Drawing;

Paint scrapbookSticker(const std::string& kind) {
    const auto& table = stickerdrawings::drawings();
    const auto found = table.find(kind);
    const Drawing drawing = found == table.end() ? Drawing(stickerdrawings::unknown) : found->second.first;
    const engine::Color rim = found == table.end() ? kGold : found->second.second;
    // The drawing and the rim are captured by value because the paint runs after this function has
    // returned. The lookup is already done by then, so drawing needs no access to the table.
    return [drawing, rim](engine::Group& g, double w, double h) {
        // The backing is an opaque disc, so it has to come before the drawing or it would hide the
        // item.
        stickerdrawings::backing(g, w, h, rim);
        drawing(g, w, h);
    };
}

const std::vector<StickerEdition>& stickerEditions() {
    static const std::array<const char*, 6> carnival{"masks", "confetti", "drums", "trumpets", "streamers", "crowns"};
    static const std::array<const char*, 6> halloween{"pumpkins", "ghosts", "bats", "candles", "spiders", "witch hats"};
    static const std::array<const char*, 6> wiesn{"pretzels", "hats", "mugs", "hearts", "ribbons", "flowers"};
    // The position of a kind matters: scrapbookPackAdditions names the pictures by index + 1, so
    // "bats", third in its list, becomes sticker_3, and reordering moves pictures to other names.
    // All six places need a string, since an omitted one would be a null pointer that is then
    // turned into a std::string. The slug "carnival2019-sb" is also compared there to add that
    // edition's own pack.
    static const std::vector<StickerEdition> list = {
        {"carnival2019-sb", carnival},
        {"karneval2017-sb", carnival},
        {"easter2017-sb", {"eggs", "bunnies", "baskets", "carrots", "chicks", "tulips"}},
        {"halloween2016", halloween},
        {"halloween2017-sb", halloween},
        {"zurizuvediv-sb", halloween},
        {"newyear2016-sb", {"rockets", "glasses", "clocks", "clovers", "sparklers", "lucky pigs"}},
        {"oktoberfest2017-sb", wiesn},
        {"oktoberfest2018-sb", wiesn},
        {"wm2018-sb", {"balls", "jerseys", "boots", "whistles", "trophies", "flags"}},
    };
    return list;
}

}  // namespace artwork

// The carnival scrapbook's pack "carnival2019sb": the album's stickers, one
// per group of the collection (masks, confetti, drums, trumpets, streamers,
// crowns), each on a round paper backing. 100 pixels a side, twice the 50
// units the album's cards show them at.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "app/artwork/packAdditions.h"
#include "app/artwork/packAdditionsKit.h"

namespace artwork {
namespace {

using engine::Group;

// Every sticker calls this first, since whatever is drawn before it would be covered by the paper.
// The radius stops 3 pixels short of the edge to leave room for the 4-pixel rim.
void backing(Group& g, double w, double h, engine::Color rim) {
    auto paper = engine::Circle::create(&g, w / 2, h / 2, w / 2 - 3);
    paper->setFill(engine::RadialGradient{kWhite, rgb(245, 235, 215)});
    paper->setStroke(rim, 4);
}

void mask(Group& g, double w, double h) {
    backing(g, w, h, rgb(200, 40, 110));
    // The outline mirrors around the middle, 0.14 with 0.86 and 0.38 with 0.62, so a point moved
    // on one side needs its partner moved too.
    polygon(g, {{w * 0.14, h * 0.42}, {w * 0.3, h * 0.34}, {w * 0.5, h * 0.4}, {w * 0.7, h * 0.34}, {w * 0.86, h * 0.42},
                {w * 0.8, h * 0.62}, {w * 0.62, h * 0.66}, {w * 0.5, h * 0.58}, {w * 0.38, h * 0.66}, {w * 0.2, h * 0.62}})
        ->setFill(engine::LinearGradient{rgb(230, 70, 160), rgb(120, 20, 110)});
    for (const double x : {0.34, 0.66}) engine::Ellipse::create(&g, w * x, h * 0.5, w * 0.16, h * 0.1)->setFill(rgb(40, 10, 40));
    polygon(g, {{w * 0.78, h * 0.36}, {w * 0.9, h * 0.12}, {w * 0.84, h * 0.38}})->setFill(rgb(250, 200, 60));
}

void confetti(Group& g, double w, double h) {
    backing(g, w, h, rgb(40, 130, 220));
    const engine::Color colours[] = {rgb(230, 60, 90), rgb(60, 160, 230), rgb(250, 200, 40), rgb(90, 200, 90),
                                     rgb(170, 80, 220)};
    for (int i = 0; i < 18; ++i) {
        // Each piece turns 2.4 radians, about 137.5 degrees, from the last, which spreads them
        // without visible spokes, and fmod scatters the distance. At a width of 100, piece 1 lies
        // 20.4 from the centre and piece 3 only 13.1. The distance stays below 38, inside the rim,
        // and with no random numbers the picture is the same on every run.
        const double a = i * 2.4, r = w * (0.1 + 0.28 * std::fmod(i * 0.37, 1.0));
        const double x = w / 2 + std::cos(a) * r, y = h / 2 + std::sin(a) * r;
        box(g, x, y, w * 0.07, h * 0.04, colours[i % 5])->setRotation(i * 37.0);
    }
}

void drum(Group& g, double w, double h) {
    backing(g, w, h, rgb(230, 140, 30));
    box(g, w / 2, h * 0.58, w * 0.5, h * 0.3, engine::LinearGradient{rgb(220, 50, 50), rgb(140, 20, 20)});
    strokes(g, {{w * 0.25, h * 0.46}, {w * 0.37, h * 0.7}, {w * 0.5, h * 0.46}, {w * 0.63, h * 0.7}, {w * 0.75, h * 0.46}},
            rgb(250, 220, 120), 3);
    // After the body and its zigzag cord, because the skin has to hide the body's top edge at 0.43
    // and the cord's upper ends at 0.46.
    engine::Ellipse::create(&g, w / 2, h * 0.44, w * 0.5, h * 0.14)->setFill(rgb(245, 230, 200));
    // The sticks come last and end at 0.4 of the height, on the skin.
    strokes(g, {{w * 0.32, h * 0.22}, {w * 0.48, h * 0.4}}, rgb(120, 70, 30), 4);
    strokes(g, {{w * 0.7, h * 0.22}, {w * 0.54, h * 0.4}}, rgb(120, 70, 30), 4);
}

void trumpet(Group& g, double w, double h) {
    backing(g, w, h, rgb(60, 170, 70));
    // engine::Paint is a fill, unlike the artwork Paint, which is a function that draws a whole
    // picture.
    const engine::Paint brass = engine::LinearGradient{rgb(255, 225, 110), rgb(200, 140, 30)};
    polygon(g, {{w * 0.62, h * 0.5}, {w * 0.84, h * 0.3}, {w * 0.84, h * 0.7}})->setFill(brass);
    // The tube runs from 0.21 to 0.63 of the width, so it reaches just into the bell, which starts
    // at 0.62, and touches the mouthpiece, which ends at 0.21.
    box(g, w * 0.42, h * 0.5, w * 0.42, h * 0.08, brass);
    box(g, w * 0.18, h * 0.5, w * 0.06, h * 0.14, rgb(200, 140, 30));
    for (const double x : {0.36, 0.44, 0.52}) box(g, w * x, h * 0.42, w * 0.04, h * 0.1, rgb(200, 140, 30));
}

void streamer(Group& g, double w, double h) {
    backing(g, w, h, rgb(150, 70, 210));
    const engine::Color colours[] = {rgb(230, 60, 90), rgb(60, 160, 230), rgb(250, 200, 40)};
    for (int band = 0; band < 3; ++band) {
        std::vector<engine::Point> wave;
        for (int i = 0; i <= 16; ++i) {
            const double t = i / 16.0;
            // Seventeen points trace one and a half waves from 0.18 to 0.82 of the width. The
            // bands swing together, 18 pixels apart at a height of 100, so they never cross.
            wave.push_back({w * (0.18 + 0.64 * t), h * (0.32 + 0.18 * band) + std::sin(t * 3 * std::numbers::pi) * h * 0.07});
        }
        strokes(g, wave, colours[band], 4);
    }
}

void crown(Group& g, double w, double h) {
    backing(g, w, h, rgb(230, 190, 30));
    polygon(g, {{w * 0.22, h * 0.68}, {w * 0.2, h * 0.34}, {w * 0.36, h * 0.5}, {w * 0.5, h * 0.28}, {w * 0.64, h * 0.5},
                {w * 0.8, h * 0.34}, {w * 0.78, h * 0.68}})
        ->setFill(engine::LinearGradient{rgb(255, 225, 90), rgb(210, 150, 20)});
    const engine::Color jewels[] = {rgb(220, 40, 70), rgb(60, 140, 230), rgb(220, 40, 70)};
    // The jewels sit at 0.34, 0.5 and 0.66 of the width, over the crown, so they are drawn after
    // it.
    for (int i = 0; i < 3; ++i) engine::Circle::create(&g, w * (0.34 + 0.16 * i), h * 0.6, w * 0.04)->setFill(jewels[i]);
}

}  // namespace

std::vector<PackAddition> scrapbookPackAdditions() {
    // The number ending each name is the sticker's group, so the rows below must keep their
    // pairing of number and painter.
    const std::string p = "carnival2019sb/album/sticker_";
    return {{"carnival2019sb",
             {{p + "1", 100, 100, mask},
              {p + "2", 100, 100, confetti},
              {p + "3", 100, 100, drum},
              {p + "4", 100, 100, trumpet},
              {p + "5", 100, 100, streamer},
              {p + "6", 100, 100, crown}},
             {}}};
}

}  // namespace artwork

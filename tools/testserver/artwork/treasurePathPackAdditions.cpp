// The treasure path's pictures in the pack "ftue" that its committed files
// leave as blank plates: the logos, the stage's lock and play buttons, the
// arrow button, the plus choice's scenes and buttons and the map's foreground
// foliage. Sizes are in pixels, twice the units the screens place them in.
#include <algorithm>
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

const Color kBrown = rgb(120, 72, 30), kDarkBrown = rgb(60, 34, 12), kLeaf = rgb(40, 110, 40);

// The foil body of a card pack: a glossy violet wrap with a gold rim, and
// on the foot a gold band with the emblem of the cards.
void packBody(Group& g, double w, double h, bool emblem) {
    auto wrap = engine::RoundedRect::create(&g, w / 2, h / 2, w - 8, h - 4, 18);
    wrap->setFill(engine::LinearGradient{rgb(150, 80, 220), rgb(60, 20, 120)});
    wrap->setStroke(kGold, 4);
    box(g, w * 0.3, h / 2, w * 0.06, h - 8, rgb(255, 255, 255, 0.18));
    if (!emblem) return;
    box(g, w / 2, h * 0.58, w - 8, h * 0.16, engine::LinearGradient{rgb(255, 220, 110), rgb(200, 130, 20)});
    auto seal = engine::Circle::create(&g, w / 2, h * 0.58, w * 0.2);
    seal->setFill(engine::RadialGradient{rgb(255, 240, 170), rgb(210, 140, 20)});
    seal->setStroke(rgb(120, 60, 0), 3);
    letter(g, "TC", w / 2, h * 0.58, w * 0.16, rgb(120, 40, 140));
}

// A card's face: a violet frame whose top and foot carry the card's title
// and count, and a gold-rimmed window with a jewel in it.
void cardFace(Group& g, double w, double h) {
    auto frame = engine::RoundedRect::create(&g, w / 2, h / 2, w - 2, h - 2, 10);
    frame->setFill(engine::LinearGradient{rgb(90, 40, 150), rgb(40, 15, 80)});
    frame->setStroke(kGold, 3);
    auto window = engine::RoundedRect::create(&g, w / 2, h / 2, w - 16, h - 52, 6);
    window->setFill(engine::RadialGradient{rgb(250, 240, 215), rgb(215, 190, 150)});
    window->setStroke(kGold, 2);
    const double cx = w / 2, cy = h / 2, r = w * 0.28;
    auto jewel = polygon(g, {{cx - r, cy - r * 0.35}, {cx - r * 0.5, cy - r * 0.85}, {cx + r * 0.5, cy - r * 0.85},
                             {cx + r, cy - r * 0.35}, {cx, cy + r}});
    jewel->setFill(engine::LinearGradient{rgb(120, 220, 255), rgb(30, 90, 200)});
    jewel->setStroke(rgb(20, 50, 120), 2);
    strokes(g, {{cx - r, cy - r * 0.35}, {cx + r, cy - r * 0.35}}, rgb(220, 245, 255), 2);
}

// The face every collection card is drawn on: the card writes its title in
// the band along the top and its count in the band along the foot, so the
// window between keeps clear of both, and its emblem, a treasure chest,
// suits a card of any collection without standing for one ("Sterne" or
// "Schiffe" alike).
void collectionFace(Group& g, double w, double h) {
    constexpr double kBand = 36;
    auto frame = engine::RoundedRect::create(&g, w / 2, h / 2, w - 2, h - 2, 10);
    frame->setFill(engine::LinearGradient{rgb(90, 40, 150), rgb(40, 15, 80)});
    frame->setStroke(kGold, 3);
    auto window = engine::RoundedRect::create(&g, w / 2, h / 2, w - 16, h - 2 * kBand, 6);
    window->setFill(engine::RadialGradient{rgb(250, 240, 215), rgb(215, 190, 150)});
    window->setStroke(kGold, 2);
    emblem(g, Emblem::Chest, w / 2, h / 2 + 2, w * 0.3);
}

// The explainer's first slide: a card turning round in 14 frames of one
// row, each frame a whole card (rim on all four sides) narrowed by the turn.
void turningCards(Group& g, double w, double h) {
    constexpr int kFrames = 14;
    const double frame = w / kFrames;
    for (int i = 0; i < kFrames; ++i) {
        const double turn = std::max(0.12, std::abs(std::cos(3.14159265 * i / (kFrames - 1))));
        auto card = Group::create(&g);
        card->setPosition(i * frame + frame * (1 - turn) / 2 + 2, 2);
        card->setScale(turn, 1);
        cardFace(*card, frame - 4, h - 4);
    }
}

// The green button of the map and its layers: a face over a darker base
// 14 pixels deep, so a label set a few units above the picture's centre
// (as the stage and the chest set theirs) stands in the face's middle.
void raisedButton(Group& g, double w, double h) {
    constexpr double kBase = 14;
    auto base = engine::RoundedRect::create(&g, w / 2, h / 2 + 1, w - 4, h - 4, (h - 4) * 0.45);
    base->setFill(rgb(20, 100, 30));
    base->setStroke(kWhite, 3);
    auto face = engine::RoundedRect::create(&g, w / 2, (h - kBase) / 2 + 1, w - 10, h - kBase - 6, (h - kBase) * 0.42);
    face->setFill(engine::LinearGradient{rgb(120, 220, 90), rgb(40, 160, 50)});
}

// A speech bubble whose body ends `bodyBottom` pixels down and whose tail
// points from there to the picture's foot, at the stage or chest below it.
Paint speechBubble(double bodyBottom) {
    return [bodyBottom](Group& g, double w, double h) {
        const Color cream = rgb(255, 250, 238), rim = rgb(131, 55, 240);
        auto tail = polygon(g, {{w / 2 - 16, bodyBottom - 6}, {w / 2 + 16, bodyBottom - 6}, {w / 2, h - 2}});
        tail->setFill(cream);
        tail->setStroke(rim, 4);
        auto body = engine::RoundedRect::create(&g, w / 2, (bodyBottom + 2) / 2, w - 4, bodyBottom - 2, 22);
        body->setFill(cream);
        body->setStroke(rim, 4);
        // The tail's join with the body carries no rim line.
        box(g, w / 2, bodyBottom - 3, 26, 6, cream);
    };
}

// The hint's pointing hand: a fist with the index finger up, outlined so it
// reads against the pack.
void pointingHand(Group& g, double w, double h) {
    const Color skin = rgb(250, 210, 170), edge = rgb(120, 70, 40);
    auto finger = engine::RoundedRect::create(&g, w * 0.42, h * 0.32, w * 0.22, h * 0.5, w * 0.11);
    finger->setFill(skin);
    finger->setStroke(edge, 3);
    auto fist = engine::RoundedRect::create(&g, w * 0.52, h * 0.7, w * 0.7, h * 0.44, w * 0.16);
    fist->setFill(skin);
    fist->setStroke(edge, 3);
    for (const double x : {0.5, 0.66}) strokes(g, {{w * x, h * 0.52}, {w * x, h * 0.66}}, edge, 2);
}

// The crimped seam across the pack where it tears open.
void packSeam(Group& g, double w, double y) {
    std::vector<engine::Point> teeth;
    for (int i = 0; i <= 12; ++i) teeth.push_back({4 + (w - 8) * i / 12.0, y + (i % 2 == 0 ? -6 : 6)});
    strokes(g, teeth, kGold, 3);
}

Paint logo(std::string word) { return headline(std::move(word), rgb(230, 150, 40), rgb(130, 60, 10)); }

// The scroll layers' header: a red ribbon with folded, notched tails that
// carries the title picture in its middle band, one header over the
// parchment's top edge.
void ribbon(Group& g, double w, double h) {
    const Color red = rgb(200, 40, 40), deep = rgb(130, 20, 25);
    for (const double side : {-1.0, 1.0}) {
        const double outer = w / 2 + side * w * 0.5, inner = w / 2 + side * w * 0.36;
        polygon(g, {{inner, h * 0.3}, {outer, h * 0.3}, {w / 2 + side * w * 0.44, h * 0.6}, {outer, h * 0.9},
                    {inner, h * 0.9}})
            ->setFill(deep);
    }
    auto band = engine::RoundedRect::create(&g, w / 2, h * 0.5, w * 0.78, h * 0.66, h * 0.08);
    band->setFill(engine::LinearGradient{rgb(230, 70, 60), red});
    band->setStroke(kGold, 4);
}

// A title word without a plate of its own, for a ribbon to carry.
Paint ribbonTitle(std::string word) {
    return [word](Group& g, double w, double h) {
        fitWidth(*letter(g, word, w / 2 + 2, h / 2 + 3, h * 0.5, rgb(90, 20, 20)), w * 0.9);
        fitWidth(*letter(g, word, w / 2, h / 2, h * 0.5, kWhite), w * 0.9);
    };
}

// A padlock: shackle and body with a keyhole. Drawn low and short in its
// picture, so on the locked plank, which is barely taller than the picture,
// the shackle's arch stays below the plank's top rim.
void padlock(Group& g, double w, double h) {
    strokes(g, {{w * 0.3, h * 0.56}, {w * 0.3, h * 0.38}, {w * 0.5, h * 0.24}, {w * 0.7, h * 0.38},
                {w * 0.7, h * 0.56}},
            rgb(200, 205, 215), w * 0.11);
    auto body = engine::RoundedRect::create(&g, w / 2, h * 0.72, w * 0.8, h * 0.38, w * 0.12);
    body->setFill(engine::LinearGradient{kGold, kDeepGold});
    body->setStroke(rgb(120, 60, 0), 2);
    engine::Circle::create(&g, w / 2, h * 0.7, w * 0.08)->setFill(kDarkBrown);
}

// The soft shadow a stage's card casts on the ground under it.
void groundShadow(Group& g, double w, double h) {
    engine::Ellipse::create(&g, w / 2, h * 0.86, w * 0.85, h * 0.22)->setFill(Color{0, 0, 0, 0.22});
}

// The locked socket's button: a wooden plank with a slot for the lock.
void lockedButton(Group& g, double w, double h) {
    gradientPlate(kBrown, kDarkBrown, rgb(190, 140, 70), 0.3)(g, w, h);
    for (double x : {0.2, 0.8}) engine::Circle::create(&g, w * x, h / 2, h * 0.1)->setFill(rgb(190, 140, 70));
}

// An arrow pointing left on a round orange plate.
void arrowButton(Group& g, double w, double h) {
    wordedDisc(rgb(255, 170, 40), rgb(200, 100, 10), "")(g, w, h);
    polygon(g, {{w * 0.25, h / 2}, {w * 0.6, h * 0.25}, {w * 0.6, h * 0.4}, {w * 0.78, h * 0.4}, {w * 0.78, h * 0.6},
                {w * 0.6, h * 0.6}, {w * 0.6, h * 0.75}})
        ->setFill(kWhite);
}

// The extend offer's clock: a white face in a wooden rim, with its ticks
// and two hands.
void clockIcon(Group& g, double w, double h) {
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 3;
    auto face = engine::Circle::create(&g, cx, cy, r);
    face->setFill(engine::RadialGradient{kWhite, rgb(235, 225, 200)});
    face->setStroke(kDarkBrown, r * 0.18);
    for (int i = 0; i < 12; i += 3) {
        const double a = i * 3.14159265 / 6;
        strokes(g, {{cx + std::sin(a) * r * 0.6, cy - std::cos(a) * r * 0.6}, {cx + std::sin(a) * r * 0.78, cy - std::cos(a) * r * 0.78}},
                kDarkBrown, 2);
    }
    strokes(g, {{cx, cy}, {cx, cy - r * 0.55}}, kDarkBrown, 3);
    strokes(g, {{cx, cy}, {cx + r * 0.4, cy + r * 0.15}}, rgb(200, 40, 40), 3);
    engine::Circle::create(&g, cx, cy, r * 0.1)->setFill(kDarkBrown);
}

// Bushes and a trunk along the map's edge, clear everywhere else.
// Two gold bullets, one before each line of the plus choice's benefits.
void bullets(Group& g, double w, double h) {
    for (double y : {h * 0.25, h * 0.75}) {
        auto dot = engine::Circle::create(&g, w / 2, y, w * 0.32);
        dot->setFill(engine::LinearGradient{rgb(255, 225, 120), rgb(200, 130, 20)});
        dot->setStroke(kWhite, 2);
    }
}

void foliage(Group& g, double w, double h) {
    // Narrow, so that the first stage's plate and bar stay clear of it.
    box(g, w * 0.14, h * 0.55, w * 0.06, h * 0.5, kDarkBrown);
    for (int i = 0; i < 7; ++i) {
        const double y = h * (0.06 + 0.145 * i), r = w * (0.12 + 0.03 * (i % 2));
        engine::Circle::create(&g, w * (0.06 + 0.05 * (i % 3)), y, r)
            ->setFill(engine::LinearGradient{rgb(70, 150, 60), kLeaf});
    }
}

// The path's route on the map, in map units (x from the map's start, y down
// from the screen's middle): the centre the map places each stretch's
// picture on, and the stations (stages and chests) the stretches run
// between. Stretch k runs from station k - 1 (the map's start for the
// first) to station k, so lit stretches meet end to end at the stations.
const engine::Point kTrailCentres[10] = {{85, 100},   {250, 85},   {460, 90},   {640, 102},  {890, 110},
                                         {1000, 117}, {1200, 100}, {1400, 75},  {1660, 70},  {1790, 105}};
const engine::Point kStations[11] = {{10, 104},  {150, 93},   {357, 88},   {530, 96},   {781, 106}, {940, 113},
                                     {1094, 109}, {1250, 94}, {1557, 72}, {1725, 88}, {1945, 112}};
constexpr double kBandUnits = 10, kRimUnits = 1.5;

// The route through the given stations, each stretch bent through its
// picture's centre, as points in map units.
std::vector<engine::Point> route(std::size_t firstStretch, std::size_t lastStretch) {
    std::vector<engine::Point> points{kStations[firstStretch]};
    for (std::size_t k = firstStretch; k < lastStretch; ++k) {
        points.push_back(kTrailCentres[k]);
        points.push_back(kStations[k + 1]);
    }
    return points;
}

// A band along the points: a rim line under a wider face, rounded at every
// bend. Its ends carry no rim across the way, so that a band drawn next to
// it at a station reads as the same way going on.
void band(Group& g, const std::vector<engine::Point>& points, double width, Color face, Color rim, double rimWidth) {
    if (rimWidth > 0) {
        strokes(g, points, rim, width + 2 * rimWidth);
        for (std::size_t i = 1; i + 1 < points.size(); ++i) {
            engine::Circle::create(&g, points[i].x, points[i].y, width / 2 + rimWidth)->setFill(rim);
        }
    }
    strokes(g, points, face, width);
    for (const auto& p : points) engine::Circle::create(&g, p.x, p.y, width / 2)->setFill(face);
}

// Footprints along the points, one every `step` of the way, left and right
// in turn.
void footprints(Group& g, const std::vector<engine::Point>& points, double step, double size) {
    int n = 0;
    double start = 0;  // the way walked before the current piece
    for (std::size_t i = 1; i < points.size(); ++i) {
        const double dx = points[i].x - points[i - 1].x, dy = points[i].y - points[i - 1].y;
        const double length = std::hypot(dx, dy);
        if (length <= 0) continue;
        const double nx = -dy / length, ny = dx / length;
        for (double at = step / 2 + n * step - start; at < length; at += step, ++n) {
            const double side = n % 2 == 0 ? -1 : 1;
            engine::Ellipse::create(&g, points[i - 1].x + dx * at / length + nx * side * size * 0.6,
                                    points[i - 1].y + dy * at / length + ny * side * size * 0.6, size * 1.6, size)
                ->setFill(kBrown);
        }
        start += length;
    }
}

// One stretch of the lit trail, a trodden sand band with footprints from
// its station to the next; the picture is centred where the map places it.
Picture trailStretch(std::size_t k) {
    const auto& c = kTrailCentres[k];
    const auto points = route(k, k + 1);
    double halfW = 0, halfH = 0;
    for (const auto& p : points) {
        halfW = std::max(halfW, std::abs(p.x - c.x));
        halfH = std::max(halfH, std::abs(p.y - c.y));
    }
    halfW += kBandUnits, halfH += kBandUnits;
    // Pixels are twice the units.
    std::vector<engine::Point> pixels;
    for (const auto& p : points) pixels.push_back({(p.x - c.x + halfW) * 2, (p.y - c.y + halfH) * 2});
    return {"ftue/map/trail/trail_" + std::to_string(k + 1), static_cast<int>(std::ceil(halfW * 4)),
            static_cast<int>(std::ceil(halfH * 4)), [pixels](Group& g, double, double) {
                band(g, pixels, kBandUnits * 2, rgb(220, 178, 108), rgb(150, 100, 45), kRimUnits * 2);
                footprints(g, pixels, 22, 7);
            }};
}

// The map's mid-ground: three grounds side by side, 750 units each (sand,
// jungle, cave), their bottoms on the screen's bottom and 260 high, so on a
// screen 320 units high a picture's top stands 100 above the middle. Each
// shows the route still to walk as a faint groove the lit trail covers.
// Where two grounds meet, each fades into the colour of the other over a
// stretch at its edge (`before` and `after`, the neighbours' fills; the
// picture's own where it has none), so the map shows no hard seam.
Picture ground(int piece, Color before, Color fill, Color after) {
    return {"ftue/map/map_mg_" + std::to_string(piece + 1), 1500, 520, [=](Group& g, double w, double h) {
                box(g, w / 2, h / 2, w, h, fill);
                constexpr double kFade = 400;  // a long, gentle blend: a short one reads as a dark band
                const auto mid = [](Color a, Color b) {
                    return Color{(a.r + b.r) / 2, (a.g + b.g) / 2, (a.b + b.b) / 2, 1};
                };
                box(g, kFade / 2, h / 2, kFade, h,
                    engine::LinearGradient{mid(before, fill), fill, engine::GradientDirection::Right});
                box(g, w - kFade / 2, h / 2, kFade, h,
                    engine::LinearGradient{mid(fill, after), fill, engine::GradientDirection::Left});
                // Only the top edge is rimmed, in one colour on every ground: a
                // rim at the sides, or one of the ground's own colour, would
                // mark the seam again.
                box(g, w / 2, 3, w, 6, rgb(150, 115, 65));
                std::vector<engine::Point> pixels;
                for (const auto& p : route(0, 10)) pixels.push_back({(p.x - 750.0 * piece) * 2, (p.y + 100) * 2});
                // Opaque, one trodden-earth colour on every ground, so it runs
                // on unbroken where two grounds meet: a see-through band would
                // darken where its bends overlap.
                const Color groove = rgb(200, 165, 110);
                band(g, pixels, kBandUnits * 2, groove, groove, 0);
            }};
}

// The choice cards' scenes behind "chips on the path": a meadow under a
// sky with the path winding to a chest; the plus card's path is paved with
// gold. The lower third darkens so the texts written there stay readable.
// The plus card writes its two benefits above the middle: its scene leaves
// the picture's upper quarter clear for them.
// A closed chest around (cx, cy), cw wide: a rounded lid over its box, a
// gold band where they meet and a lock plate.
void chest(Group& g, double cx, double cy, double cw) {
    engine::RoundedRect::create(&g, cx, cy - cw * 0.34, cw, cw * 0.36, cw * 0.16)
        ->setFill(engine::LinearGradient{rgb(170, 100, 45), kBrown});
    box(g, cx, cy + cw * 0.08, cw, cw * 0.44, engine::LinearGradient{kBrown, kDarkBrown});
    box(g, cx, cy - cw * 0.16, cw * 1.02, cw * 0.07, kGold);
    box(g, cx, cy - cw * 0.08, cw * 0.16, cw * 0.2, kGold);
}

// The plain unlock layer's panel: its right half holds the logo above and
// the buy button below, and the path's chest between them says what the
// jokers open.
void unlockPanel(Group& g, double w, double h) {
    auto plate = box(g, w / 2, h / 2, w - 10, h - 10, rgb(60, 30, 90));
    plate->setStroke(kGold, 10);
    chest(g, w * 0.75, h * 0.52, w * 0.14);
}

Paint pathScene(bool plus) {
    return [plus](Group& outer, double w, double fullH) {
        const double top = plus ? fullH * 0.26 : 0, h = fullH - top;
        auto scene = Group::create(&outer);
        scene->setY(top);
        Group& g = *scene;
        auto sky = engine::RoundedRect::create(&g, w / 2, h / 2, w - 4, h - 4, 16);
        sky->setFill(plus ? engine::LinearGradient{rgb(250, 200, 110), rgb(170, 90, 40)}
                          : engine::LinearGradient{rgb(130, 190, 240), rgb(70, 130, 200)});
        polygon(g, {{2, h * 0.55}, {w * 0.3, h * 0.4}, {w * 0.65, h * 0.48}, {w - 2, h * 0.38}, {w - 2, h - 2}, {2, h - 2}})
            ->setFill(engine::LinearGradient{rgb(110, 180, 80), rgb(50, 120, 50)});
        const Color way = plus ? kGold : rgb(225, 190, 120);
        polygon(g, {{w * 0.34, h - 2}, {w * 0.5, h * 0.62}, {w * 0.62, h * 0.46}, {w * 0.66, h * 0.46}, {w * 0.6, h * 0.62},
                    {w * 0.62, h - 2}})
            ->setFill(way);
        chest(g, w * 0.72, h * 0.36, w * (plus ? 0.16 : 0.11));
        box(g, w / 2, h * 0.82, w - 4, h * 0.36, rgb(20, 10, 40, 0.55));
    };
}

// A heap of gold coins, the plus card's bigger win.
// It keeps to the picture's upper part, clear of the text under it.
void coinHeap(Group& g, double w, double h) {
    const double r = h * 0.17;
    const double rows[][2] = {{0.64, 5}, {0.45, 4}, {0.26, 3}};
    for (const auto& row : rows) {
        const int n = static_cast<int>(row[1]);
        for (int i = 0; i < n; ++i) {
            auto coin = engine::Ellipse::create(&g, w / 2 + (i - (n - 1) / 2.0) * r * 1.7, h * row[0], r * 2, r * 1.3);
            coin->setFill(engine::LinearGradient{rgb(255, 230, 120), kDeepGold});
            coin->setStroke(rgb(150, 80, 0), 2);
        }
    }
}

// A small open chest brimming with gold coins: the path's chest between
// two stages, which the bubble above it calls a chest.
void chestOfCoins(Group& g, double w, double h) {
    const double cx = w / 2, bw = std::min(w * 0.66, h * 1.3), r = h * 0.1;
    const double rows[][2] = {{0.4, 5}, {0.27, 4}, {0.15, 3}};
    for (const auto& row : rows) {
        const int n = static_cast<int>(row[1]);
        for (int i = 0; i < n; ++i) {
            auto coin = engine::Ellipse::create(&g, cx + (i - (n - 1) / 2.0) * r * 1.8, h * row[0], r * 2.1, r * 1.3);
            coin->setFill(engine::LinearGradient{rgb(255, 230, 120), kDeepGold});
            coin->setStroke(rgb(150, 80, 0), 1.5);
        }
    }
    box(g, cx, h * 0.7, bw, h * 0.5, engine::LinearGradient{kBrown, kDarkBrown})->setStroke(kDarkBrown, 2);
    box(g, cx, h * 0.5, bw * 1.04, h * 0.09, kGold);
    box(g, cx, h * 0.64, bw * 0.14, h * 0.2, kGold);
}

// The explainer's ticket: a gold ticket with notched ends, a perforated
// stub at its left and a star on its face, so it reads as a raffle ticket.
void raffleTicket(Group& g, double w, double h) {
    auto body = engine::RoundedRect::create(&g, w / 2, h / 2, w - 6, h - 6, h * 0.12);
    body->setFill(engine::LinearGradient{rgb(255, 225, 110), kDeepGold});
    body->setStroke(rgb(140, 70, 0), 3);
    for (const double x : {3.0, w - 3}) {
        auto notch = engine::Circle::create(&g, x, h / 2, h * 0.13);
        notch->setFill(rgb(60, 25, 90));
        notch->setStroke(rgb(140, 70, 0), 3);
    }
    for (double y = h * 0.16; y < h * 0.86; y += h * 0.12) {
        engine::Circle::create(&g, w * 0.27, y, h * 0.025)->setFill(rgb(140, 70, 0));
    }
    polygon(g, starPoints(w * 0.62, h / 2, h * 0.3, h * 0.13))->setFill(rgb(200, 60, 40));
}

// A gift box with a ribbon and a bow: the prizes a ticket can win.
void giftBox(Group& g, double w, double h) {
    const double bw = std::min(w * 0.5, h * 0.75), cx = w / 2, top = h * 0.3;
    box(g, cx, top + (h * 0.92 - top) / 2, bw, h * 0.92 - top, engine::LinearGradient{rgb(220, 60, 120), rgb(150, 20, 80)});
    box(g, cx, top, bw * 1.1, h * 0.12, rgb(240, 90, 150));
    box(g, cx, top + (h * 0.92 - top) / 2, bw * 0.16, h * 0.92 - top + h * 0.12, kGold);
    for (const double side : {-1.0, 1.0}) {
        engine::Ellipse::create(&g, cx + side * bw * 0.2, top - h * 0.12, bw * 0.38, h * 0.18)->setFill(kGold);
    }
}

// Light rays turning behind a result: soft gold wedges round the middle,
// clear at their tips.
void lightRays(Group& g, double w, double h) {
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2;
    constexpr int kRays = 12;
    for (int i = 0; i < kRays; ++i) {
        const double a = 2 * 3.14159265358979 * i / kRays, spread = 0.12;
        polygon(g, {{cx, cy},
                    {cx + std::cos(a - spread) * r, cy + std::sin(a - spread) * r},
                    {cx + std::cos(a + spread) * r, cy + std::sin(a + spread) * r}})
            ->setFill(engine::RadialGradient{rgb(255, 230, 140, 0.55), rgb(255, 230, 140, 0)});
    }
}

// The choice cards' buttons: a glossy plate, green for the free path and
// orange for the plus one.
Paint choiceButton(Color top, Color bottom) {
    return [top, bottom](Group& g, double w, double h) {
        auto plate = engine::RoundedRect::create(&g, w / 2, h / 2, w - 8, h - 8, h * 0.3);
        plate->setFill(engine::LinearGradient{top, bottom});
        plate->setStroke(kWhite, 4);
        engine::RoundedRect::create(&g, w / 2, h * 0.3, w - 30, h * 0.22, h * 0.11)->setFillColor(1, 1, 1, 0.25);
    };
}

}  // namespace

std::vector<PackAddition> treasurePathPackAdditions() {
    std::vector<Picture> trails;
    for (std::size_t k = 0; k < 10; ++k) trails.push_back(trailStretch(k));
    const Color sand = rgb(222, 184, 120), jungle = rgb(60, 140, 60), cave = rgb(120, 110, 100);
    trails.push_back(ground(0, sand, sand, jungle));
    trails.push_back(ground(1, sand, jungle, cave));
    trails.push_back(ground(2, jungle, cave, cave));
    // The sky behind the grounds: both halves one gradient, so their seam
    // does not show.
    for (const char* half : {"ftue/map/map_bg_1", "ftue/map/map_bg_2"}) {
        trails.push_back({half, 1600, 360, [](Group& g, double w, double h) {
                              box(g, w / 2, h / 2, w, h, engine::LinearGradient{rgb(140, 200, 235), rgb(200, 230, 210)});
                          }});
    }
    auto pictures = std::vector<Picture>{
                 // The screen shows the logo at half size in its top-left corner
                 // and the countdown's plate under it: both keep above the
                 // stages' cards, whose tops stand 69 units down at the least.
                 {"ftue/logo_de", 400, 136, logo("SCHATZPFAD")},
                 {"ftue/logo_en", 400, 136, logo("TREASURE PATH")},
                 {"ftue/timerBG", 200, 52, gradientPlate(rgb(40, 20, 60, 0.86), rgb(40, 20, 60, 0.86), kGold, 0.12)},
                 // The task scroll's plate sits on the parchment's top edge, which
                 // stands 70 points under the screen's on the lowest screen: a plate
                 // 110 tall keeps its top on screen.
                 {"ftue/overlays/logo/logo_de", 400, 110, logo("SCHATZPFAD")},
                 {"ftue/overlays/logo/logo_en", 400, 110, logo("TREASURE PATH")},
                 // Wider than the play button under it (220 x 72 at scale 0.8), so
                 // the lock covers it whole.
                 {"ftue/gameasset_socket_locked_btn", 190, 66, lockedButton},
                 // Under a stage's card only its lower rim shows: a soft shadow
                 // the card casts on the ground, not a disc; a finished stage's
                 // socket the same, its check mark tells it is done.
                 {"ftue/gameasset_socket_activ", 160, 160, groundShadow},
                 {"ftue/gameasset_socket_complete", 160, 160, groundShadow},
                 {"ftue/gameasset_socket_lock_ico", 44, 52, padlock},
                 // Wide enough for the longer labels the layers write on it.
                 {"ftue/btn_play", 220, 72, raisedButton},
                 // The bubbles' texts stand about their centres (the small one's
                 // hint 7 above, the big one's title 35 above, its rewards 15
                 // below): the bodies hold them with a margin, the tails below.
                 // The small one is wide and low, so that its hint takes two
                 // lines and its tail ends where a stage's picture begins.
                 {"ftue/bubble_small", 350, 108, speechBubble(88)},
                 {"ftue/bubble_big", 300, 240, speechBubble(212)},
                 // The treasure cards' explainer stands on a backdrop over the whole screen.
                 {"ftue/treasure-card-info/step1_sprite", 3416, 364, turningCards},
                 {"ftue/treasure-card-info/bg", 1440, 680, [](Group& g, double w, double h) {
                      box(g, w / 2, h / 2, w, h, engine::LinearGradient{rgb(70, 30, 110), rgb(25, 8, 45)});
                  }},
                 // The explainer's pack, closed and torn open, small enough at its 0.55 scale to
                 // stand between the headline and the description.
                 {"ftue/treasure-card-info/card_pack", 180, 230,
                  [](Group& g, double w, double h) {
                      packBody(g, w, h, true);
                      packSeam(g, w, 40);
                  }},
                 // The explainer's ticket, reward and rays, at the committed pictures' sizes.
                 {"ftue/treasure-card-info/ticket", 180, 100, raffleTicket},
                 {"ftue/treasure-card-info/coins", 240, 160, coinHeap},
                 {"ftue/treasure-card-info/prizes", 240, 160, giftBox},
                 {"ftue/treasure-card-info/ray", 440, 440, lightRays},
                 {"ftue/treasure-card-info/card_pack_open_bottom", 180, 195,
                  [](Group& g, double w, double h) { packBody(g, w, h, true); }},
                 {"ftue/treasure-card-info/card_pack_open_top", 180, 46,
                  [](Group& g, double w, double h) {
                      packBody(g, w, h, false);
                      packSeam(g, w, h - 6);
                  }},
                 // The scroll layers' parchment: a dark, aged sheet, so the reward
                 // icons' gold names and white amounts and the layers' light texts read
                 // on it (a cream sheet left them pale).
                 // No inner rim line: the close button stands in the sheet's top
                 // right corner, 20 units in from the rolls' centres, and would sit on it.
                 {"ftue/overlays/bg_scroll", 800, 520, [](Group& g, double w, double h) {
                      auto sheet = box(g, w / 2, h / 2, w - 6, h - 6,
                                       engine::LinearGradient{rgb(112, 72, 38), rgb(84, 50, 22)});
                      sheet->setStroke(kDarkBrown, 6);
                  }},
                 // A roll stands centred on the sheet's end; its wooden rod fills only
                 // the outer half of the picture (the left one as drawn, the right one
                 // mirrored), so the close button in the sheet's corner stays clear of it.
                 {"ftue/overlays/bg_scroll_l", 80, 580, [](Group& g, double, double h) {
                      auto rod = engine::RoundedRect::create(&g, 21, h / 2, 38, h - 6, 12);
                      rod->setFill(engine::LinearGradient{rgb(180, 118, 60), rgb(140, 84, 38)});
                      rod->setStroke(rgb(90, 58, 26), 5);
                  }},
                 // The scroll layers' title plates and the finished stage's tick.
                 {"ftue/overlays/completed/header_de", 400, 80, ribbonTitle("GESCHAFFT!")},
                 {"ftue/overlays/completed/header_en", 400, 80, ribbonTitle("COMPLETED!")},
                 {"ftue/overlays/reward/header_de", 400, 80, ribbonTitle("DEINE BELOHNUNG")},
                 {"ftue/overlays/reward/header_en", 400, 80, ribbonTitle("YOUR REWARD")},
                 {"ftue/overlays/header_bg", 600, 112, ribbon},
                 {"ftue/overlays/unlock/bg", 920, 520, unlockPanel},
                 {"ftue/checkmark", 80, 80, [](Group& g, double w, double h) {
                      auto disc = engine::Circle::create(&g, w / 2, h / 2, w / 2 - 4);
                      disc->setFill(rgb(60, 170, 70));
                      disc->setStroke(rgb(255, 255, 255), 5);
                      strokes(g, {{w * 0.27, h * 0.52}, {w * 0.44, h * 0.68}, {w * 0.74, h * 0.34}}, rgb(255, 255, 255), w * 0.11);
                  }},
                 {"ftue/bg_arrow_btn_left", 80, 100, arrowButton},
                 {"ftue/overlays/extend/icoClock", 48, 48, clockIcon},
                 // The extend offer's parchment holds its title, its line, the
                 // clock and the buy button one under the other, 220 units
                 // high so no empty band stands between them; its rolls as high.
                 {"ftue/overlays/extend/frame", 660, 440, [](Group& g, double w, double h) {
                      auto sheet = box(g, w / 2, h / 2, w - 8, h - 8, rgb(240, 220, 170));
                      sheet->setStroke(rgb(90, 58, 26), 8);
                  }},
                 {"ftue/overlays/extend/frameScroll", 72, 500, [](Group& g, double w, double h) {
                      auto roll = engine::RoundedRect::create(&g, w / 2, h / 2, w - 6, h - 6, 10);
                      roll->setFill(engine::LinearGradient{rgb(180, 118, 60), rgb(140, 84, 38)});
                      roll->setStroke(rgb(90, 58, 26), 6);
                  }},
                 // The buy button: a raised green plate, and the clock's plate rounded.
                 {"ftue/overlays/extend/cta_buy_button", 300, 92, choiceButton(rgb(90, 200, 90), rgb(30, 120, 40))},
                 {"ftue/overlays/extend/timerBubble", 280, 72,
                  gradientPlate(rgb(40, 20, 60, 0.9), rgb(40, 20, 60, 0.9), rgb(240, 190, 40), 0.4)},
                 // The chests between the stages: small open chests full of coins; the
                 // last, big chest has a body of its own behind its heap.
                 {"ftue/small_chest_coins", 110, 60, chestOfCoins},
                 {"ftue/big_chest_coins", 160, 70, coinHeap},
                 {"ftue/overlays/unlock2/bullets", 28, 80, bullets},
                 {"ftue/overlays/unlock2/fg_layer_free", 420, 240, pathScene(false)},
                 {"ftue/overlays/unlock2/fg_layer_plus", 420, 240, pathScene(true)},
                 {"ftue/overlays/unlock2/coins_layer_plus", 240, 100, coinHeap},
                 {"ftue/overlays/unlock2/btn_layer_free", 340, 92, choiceButton(rgb(90, 200, 90), rgb(30, 120, 40))},
                 {"ftue/overlays/unlock2/btn_layer_plus", 340, 92, choiceButton(rgb(255, 170, 50), rgb(200, 90, 10))},
                 {"ftue/overlays/unlock2/header/wrapper_plus_de", 320, 100, logo("SCHATZPFAD PLUS")},
                 {"ftue/overlays/unlock2/header/wrapper_plus_en", 320, 100, logo("TREASURE PATH PLUS")},
                 {"ftue/map/map_fg_1", 240, 640, foliage},
                 {"ftue/map/map_fg_2", 240, 640, foliage},
             };
    pictures.insert(pictures.end(), trails.begin(), trails.end());
    // The map's effect sounds: a stone knocked and burst, a lock opened, a
    // chest opened and its rain of chips and rewards; and the scroll layers'
    // unrolling sound.
    std::vector<tones::Tone> sounds = {
        {"ftue/sounds/rock_effect", tones::Voice::Blip, {{196, 90}}},
        {"ftue/sounds/rock_effect2", tones::Voice::Blip, {{147, 110}}},
        {"ftue/sounds/stone_explosion", tones::Voice::Whoosh, {{900, 220}}},
        {"ftue/sounds/unlock", tones::Voice::Bell, {{523.3, 90}, {784, 160}}},
        {"ftue/sounds/treasure_big_open", tones::Voice::Bell, {{392, 120}, {587.3, 120}, {784, 220}}},
        {"ftue/sounds/treasure_open_rain_up", tones::Voice::Whoosh, {{1800, 300}}},
        {"ftue/sounds/treasure_win_reward", tones::Voice::Bell, {{1046.5, 80}, {1318.5, 140}}},
        {"ftue/sounds/treasure_open_new_round", tones::Voice::Whoosh, {{700, 180}}},
    };
    return {{"ftue", std::move(pictures), std::move(sounds)},
            // The card unpacking layer's backdrop and sounds: a card dealt, the
            // pack torn, a slot filled, the sparkle of a finished collection.
            {"treasurecards",
             // The layer's backdrop behind the pack and the slots, in place of the
             // pack's flat one: a night sky over the widest screen, with a glow
             // where the cards turn, and no rim, so neither the hint's hand, which
             // keeps pointing at the pack after it sank, nor the sunk pack crosses
             // a frame line, and the rows of cards leave no empty framed panel.
             {{"treasurecards/unboxing/bg", 1440, 680,
               [](Group& g, double w, double h) {
                   box(g, w / 2, h / 2, w, h, engine::LinearGradient{rgb(45, 28, 85), rgb(14, 8, 34)});
                   auto glow = engine::Ellipse::create(&g, w / 2, h * 0.45, h * 1.1, h * 0.9);
                   glow->setFill(engine::RadialGradient{rgb(110, 70, 180, 0.6), rgb(110, 70, 180, 0)});
               }},
              // The glows of the pack and of a turning card, and the hint's hand.
              {"treasurecards/unboxing/card_pack_glow", 200, 60, glow(rgb(255, 230, 150))},
              {"treasurecards/unboxing/card_glow", 240, 320, glow(rgb(255, 240, 190))},
              {"treasurecards/unboxing/hand", 80, 100, pointingHand},
              // The hint's tear line along the pack's seam and the light that runs along it.
              {"treasurecards/unboxing/leading_edge", 180, 12, [](Group& g, double w, double h) { packSeam(g, w, h / 2); }},
              {"treasurecards/unboxing/slice_lightray", 180, 24, glow(rgb(255, 250, 220))},
              {"treasurecards/collection/card_face", 122, 182, collectionFace},
              // The pack, closed and torn open: its foot with the emblem and its crimped top flap.
              // Its seam lies where the layer puts the glow, 77 above the pack's centre, and
              // the open pack, 100 below the screen's centre once torn, ends inside the backdrop.
              {"treasurecards/unboxing/card_pack", 180, 230,
               [](Group& g, double w, double h) {
                   packBody(g, w, h, true);
                   packSeam(g, w, 40);
               }},
              {"treasurecards/unboxing/card_pack_open_bottom", 180, 195,
               [](Group& g, double w, double h) { packBody(g, w, h, true); }},
              {"treasurecards/unboxing/card_pack_open_top", 180, 46,
               [](Group& g, double w, double h) {
                   packBody(g, w, h, false);
                   packSeam(g, w, h - 6);
               }},
              // Its headlines, with their words, while the pack is closed and once the cards are out.
              {"treasurecards/unboxing/headers/header_1_de", 440, 80, headline("ÖFFNE DEIN PAKET", kLeaf, rgb(20, 70, 20))},
              {"treasurecards/unboxing/headers/header_1_en", 440, 80, headline("OPEN YOUR PACK", kLeaf, rgb(20, 70, 20))},
              {"treasurecards/unboxing/headers/header_2_de", 440, 80, headline("DEINE KARTEN", kLeaf, rgb(20, 70, 20))},
              {"treasurecards/unboxing/headers/header_2_en", 440, 80, headline("YOUR CARDS", kLeaf, rgb(20, 70, 20))}},
             {{"treasurecards/sounds/carddeal01", tones::Voice::Whoosh, {{2400, 120}}},
              {"treasurecards/sounds/carddeal02", tones::Voice::Whoosh, {{2700, 120}}},
              {"treasurecards/sounds/carddeal03", tones::Voice::Whoosh, {{3000, 120}}},
              {"treasurecards/sounds/cardcomplete", tones::Voice::Bell, {{659.3, 120}, {987.8, 200}}},
              {"treasurecards/sounds/hitwinsound", tones::Voice::Bell, {{523.3, 100}, {784, 220}}},
              {"treasurecards/sounds/sparklingcollecting", tones::Voice::Bell, {{1318.5, 90}, {1568, 90}, {2093, 160}}}}}};
}

}  // namespace artwork

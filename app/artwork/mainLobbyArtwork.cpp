// The main lobby's overlay pictures. Sizes are in pixels, twice the units the
// overlays place them in: the free-spins headline is about 300 units wide,
// the favourite bubble 150.
#include "app/artwork/mainLobbyArtwork.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "tools/artwork/ArtworkKit.h"

namespace artwork {
namespace {

using engine::Color;
using engine::Group;
using engine::Point;

// Light rays from the centre, fading outwards.
void rays(Group& g, double w, double h) {
    const double cx = w / 2, cy = h / 2, reach = std::min(w, h) / 2;
    for (int i = 0; i < 16; ++i) {
        const double a = i * std::numbers::pi / 8, spread = 0.09;
        auto ray = polygon(g, {{cx, cy},
                               {cx + std::cos(a - spread) * reach, cy + std::sin(a - spread) * reach},
                               {cx + std::cos(a + spread) * reach, cy + std::sin(a + spread) * reach}});
        ray->setFill(engine::RadialGradient{rgb(255, 230, 150, 0.55), rgb(255, 230, 150, 0)});
    }
}

// A curved arrow turning round the headline.
void arrow(Group& g, double w, double h) {
    auto ring = engine::Circle::create(&g, w / 2, h / 2, std::min(w, h) / 2 - 14);
    ring->setFillColor(0, 0, 0, 0);
    ring->setStroke(kGold, 12);
    auto tip = polygon(g, {{w - 4, h / 2 - 6}, {w - 40, h / 2 - 6}, {w - 22, h / 2 + 26}});
    tip->setFill(kDeepGold);
}

Paint plate(Color top, Color bottom, Color ring, double corner) {
    return [=](Group& g, double w, double h) {
        auto p = engine::RoundedRect::create(&g, w / 2, h / 2, w - 6, h - 6, corner);
        p->setFill(engine::LinearGradient{top, bottom});
        p->setStroke(ring, 5);
    };
}

void headline(Group& g, double w, double h) {
    plate(rgb(120, 40, 170), rgb(50, 10, 90), kGold, h / 2)(g, w, h);
    auto word = letter(g, "FREISPIELE", w / 2, h / 2, h * 0.45, kWhite);
    fitWidth(*word, w * 0.9);
    word->setFill(engine::LinearGradient{kWhite, kGold});
}

// A ribbon with folded ends.
void banderole(Group& g, double w, double h) {
    for (double side : {-1.0, 1.0}) {
        const double x = w / 2 + side * (w / 2 - 30);
        auto end = polygon(g, {{x, h * 0.2}, {x + side * 30, h * 0.2}, {x + side * 18, h * 0.55}, {x + side * 30, h},
                               {x, h}});
        end->setFill(rgb(150, 20, 60));
    }
    auto band = engine::RoundedRect::create(&g, w / 2, h * 0.45, w - 50, h * 0.8, 8);
    band->setFill(engine::LinearGradient{rgb(240, 60, 110), rgb(170, 20, 70)});
    band->setStroke(kGold, 3);
}

// A four-pointed star of light.
void sparkle(Group& g, double w, double h) {
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2, k = r * 0.22;
    auto star = polygon(g, {{cx, cy - r}, {cx + k, cy - k}, {cx + r, cy}, {cx + k, cy + k}, {cx, cy + r},
                            {cx - k, cy + k}, {cx - r, cy}, {cx - k, cy - k}});
    star->setFill(engine::RadialGradient{kWhite, rgb(255, 240, 180, 0.6)});
}

// A speech bubble pointing down at the held icon, tall enough that the
// button standing 20 points below its centre sits inside it, and opaque so
// the icon under it does not show through behind the button. The tail leaves
// the bubble left of the middle, so it points at the icon beside the game's
// name instead of onto its letters.
void bubble(Group& g, double w, double h) {
    const double body = h - 16, tail_x = w * 0.2;
    auto tail = polygon(g, {{tail_x - 14, body - 4}, {tail_x + 14, body - 4}, {tail_x, h}});
    tail->setFill(rgb(60, 20, 100));
    auto b = engine::RoundedRect::create(&g, w / 2, body / 2, w - 4, body - 4, 16);
    b->setFill(engine::LinearGradient{rgb(90, 40, 140), rgb(50, 15, 90)});
    b->setStroke(kGold, 3);
}

Paint heart(bool on) {
    return [=](Group& g, double w, double h) {
        const double r = w * 0.26;
        std::vector<Point> points;
        for (int i = 0; i <= 24; ++i) {  // two lobes and the point below
            const double a = std::numbers::pi * (1 - i / 24.0);
            points.push_back({w / 2 - r + std::cos(a) * r, h * 0.38 - std::sin(a) * r});
        }
        for (int i = 0; i <= 24; ++i) {
            const double a = std::numbers::pi * (1 - i / 24.0);
            points.push_back({w / 2 + r + std::cos(a) * r, h * 0.38 - std::sin(a) * r});
        }
        points.push_back({w / 2, h - 3});
        auto shape = polygon(g, points);
        if (on)
            shape->setFill(engine::LinearGradient{rgb(255, 90, 120), rgb(200, 20, 60)});
        else
            shape->setFillColor(0, 0, 0, 0);
        shape->setStroke(kWhite, 3);
    };
}

// A gift box with a play sign: a video that gives a present.
void giftIcon(Group& g, double w, double h) {
    auto disc = engine::Circle::create(&g, w / 2, h / 2, std::min(w, h) / 2 - 3);
    disc->setFill(engine::LinearGradient{rgb(120, 60, 200), rgb(60, 20, 120)});
    disc->setStroke(kGold, 4);
    auto box = engine::RoundedRect::create(&g, w / 2, h * 0.58, w * 0.5, h * 0.36, 5);
    box->setFill(engine::LinearGradient{rgb(255, 90, 140), rgb(200, 30, 90)});
    auto lid = engine::RoundedRect::create(&g, w / 2, h * 0.38, w * 0.58, h * 0.1, 4);
    lid->setFill(kGold);
    artwork::box(g, w / 2, h * 0.56, w * 0.08, h * 0.4, kGold);
    auto play = polygon(g, {{w * 0.62, h * 0.5}, {w * 0.62, h * 0.68}, {w * 0.76, h * 0.59}});
    play->setFill(kWhite);
}

}  // namespace

bool drawMainLobbyArtwork(const std::filesystem::path& res) {
    const std::vector<Picture> pictures = {
        {"freespinlayer/rays", 800, 800, rays},
        {"freespinlayer/arrow", 200, 200, arrow},
        {"freespinlayer/headline", 560, 120, headline},
        // Wider than the 230 units the bet line is fitted to, with room inside the border.
        {"freespinlayer/amt_display", 560, 96, plate(rgb(20, 10, 40, 0.9), rgb(40, 20, 70, 0.9), kGold, 20)},
        {"freespinlayer/banderole", 460, 70, banderole},
        {"common/sparkle-01", 38, 38, sparkle},
        {"favorites/bg", 300, 170, bubble},
        {"favorites/btn", 150, 44, plate(rgb(90, 200, 80), rgb(40, 140, 40), kWhite, 20)},
        {"favorites/favorite_bubble_heart_on", 28, 26, heart(true)},
        {"favorites/favorite_bubble_heart_off", 28, 26, heart(false)},
        {"videoads/gift_icon", 72, 72, giftIcon},
    };
    return drawAll(res, pictures);
}

}  // namespace artwork

// The features' banner plates: one rounded plate with a gold rim in each
// feature's colours, with its marks (balls, cards, a wheel, a thermometer),
// the league's plates, bars and stars, and the treasure-card mask.
#include "app/artwork/featureBannerPlatesArtwork.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

#include "tools/artwork/ArtworkKit.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"

namespace artwork {
namespace {

using engine::Color;
using engine::Group;

Paint ball(Color colour) {
    return [=](Group& g, double w, double h) {
        auto b = engine::Circle::create(&g, w / 2, h / 2, std::min(w, h) / 2 - 2);
        b->setFill(engine::RadialGradient{kWhite, colour});
        b->setStroke(rgb(40, 20, 10), 1.5);
    };
}

Paint glow(Color colour) {
    return [=](Group& g, double w, double h) {
        auto light = engine::Ellipse::create(&g, w / 2, h / 2, w, h);
        light->setFill(engine::RadialGradient{colour, {colour.r, colour.g, colour.b, 0}});
    };
}

// A light passing over the plate: two slanted glass streaks, faint at their
// tops, so the sweep reads as a shine, not as a blot.
void sheen(Group& g, double w, double h) {
    const double slant = w * 0.25;
    for (const auto& [x, width, alpha] : {std::tuple{w * 0.3, w * 0.22, 0.35}, std::tuple{w * 0.62, w * 0.1, 0.25}}) {
        polygon(g, {{x + slant, 2}, {x + slant + width, 2}, {x - slant + width, h - 2}, {x - slant, h - 2}})
            ->setFill(engine::LinearGradient{rgb(255, 245, 210, 0), rgb(255, 245, 210, alpha)});
    }
}

void cross(Group& g, double w, double h) {
    auto d = engine::Circle::create(&g, w / 2, h / 2, std::min(w, h) / 2 - 1);
    d->setFillColor(0.8, 0.15, 0.15);
    strokes(g, {{w * 0.3, h * 0.3}, {w * 0.7, h * 0.7}}, kWhite, 3);
    strokes(g, {{w * 0.7, h * 0.3}, {w * 0.3, h * 0.7}}, kWhite, 3);
}

void checkmark(Group& g, double w, double h) {
    auto d = engine::Circle::create(&g, w / 2, h / 2, std::min(w, h) / 2 - 1);
    d->setFillColor(0.2, 0.7, 0.3);
    strokes(g, {{w * 0.28, h * 0.52}, {w * 0.44, h * 0.68}, {w * 0.74, h * 0.34}}, kWhite, 3);
}

Paint thumbnail(Color top, Color bottom, std::string mark) {
    return [=](Group& g, double w, double h) {
        bannerPlate(top, bottom)(g, w, h);
        letter(g, mark, w / 2, h / 2, h * 0.42, kWhite);
    };
}

// A wheel of alternating segments around a gold hub.
void wheel(Group& g, double w, double h) {
    const double r = std::min(w, h) / 2 - 2, cx = w / 2, cy = h / 2;
    constexpr int kSegments = 12;
    for (int i = 0; i < kSegments; ++i) {
        const double a0 = 2 * std::numbers::pi * i / kSegments, a1 = 2 * std::numbers::pi * (i + 1) / kSegments;
        auto s = polygon(g, {{cx, cy}, {cx + std::cos(a0) * r, cy + std::sin(a0) * r},
                             {cx + std::cos(a1) * r, cy + std::sin(a1) * r}});
        s->setFill(i % 2 ? rgb(200, 30, 60) : rgb(30, 60, 170));
    }
    engine::Circle::create(&g, cx, cy, r * 0.18)->setFill(kGold);
    // A banner shows only the wheel's cap: a gold rim with a lamp at each
    // field's edge makes that cap read as a wheel, not as a loose wedge.
    auto rim = engine::Circle::create(&g, cx, cy, r - 4);
    rim->setFillColor(0, 0, 0, 0);
    rim->setStroke(kGold, 8);
    for (int i = 0; i < kSegments; ++i) {
        const double a = 2 * std::numbers::pi * i / kSegments;
        engine::Circle::create(&g, cx + std::cos(a) * (r - 4), cy + std::sin(a) * (r - 4), 3)->setFill(kWhite);
    }
}

// A plate with a thermometer at its left end.
void thermometerPlate(Group& g, double w, double h) {
    bannerPlate(rgb(30, 110, 180), rgb(10, 40, 90))(g, w, h);
    box(g, 40, h / 2 - 4, 8, h - 26, kWhite);
    engine::Circle::create(&g, 40, h - 12, 7)->setFillColor(0.9, 0.15, 0.15);
}

// A card back: a frame in the rarity's colour around a diamond mark.
Paint cardBack(Color colour) {
    return [=](Group& g, double w, double h) {
        auto c = engine::RoundedRect::create(&g, w / 2, h / 2, w - 4, h - 4, 6);
        c->setFill(engine::LinearGradient{colour, rgb(20, 10, 30)});
        c->setStroke(kGold, 3);
        auto d = polygon(g, {{w / 2, h * 0.3}, {w * 0.7, h / 2}, {w / 2, h * 0.7}, {w * 0.3, h / 2}});
        d->setFill(kWhite);
    };
}

// The new-cards banner: its plate ends where the cards' dark fade ends (47
// of its 58 units, the banner's mask cuts there), so the card fan fades into
// the plate's lower rim instead of running on below a dark band.
constexpr double kTreasurePlateHeight = 47;

Paint treasurePlate(std::string word) {
    return [=](Group& g, double w, double) {
        const double h = kTreasurePlateHeight;
        bannerPlate(rgb(150, 30, 110), rgb(60, 8, 50))(g, w, h);
        // The word stands on a badge of its own, not loose on the plate.
        auto badge = engine::RoundedRect::create(&g, 60, h / 2, 64, 26, 13);
        badge->setFill(engine::LinearGradient{rgb(255, 225, 120), rgb(220, 140, 20)});
        badge->setStroke(rgb(255, 250, 220), 2);
        letter(g, word, 60, h / 2, 12, rgb(90, 20, 60));
    };
}

void leagueStar(Group& g, double w, double h) {
    auto s = polygon(g, starPoints(w / 2, h / 2, std::min(w, h) / 2 - 2, std::min(w, h) / 4.5));
    s->setFill(engine::LinearGradient{rgb(255, 235, 130), kDeepGold});
    s->setStroke(rgb(120, 70, 10), 2);
}

// White where the new-cards banner shows. The mask is drawn at twice the
// banner's units with its centre 14 units below the banner's top, so its top
// lies 26 units above the banner: the white starts just inside the plate's
// top rim, so the card fan does not stick out above the banner, and ends at
// the plate's lower edge (47 units), which cuts the fan at the foot of its
// dark fade.
void bannerMask(Group& g, double w, double h) {
    constexpr double kTop = 26, kVisibleFoot = 46.5, kRim = 2;
    box(g, w / 2, h / 2, w, h, Color{0, 0, 0, 1});
    const double bottom = (kTop + kVisibleFoot) * 2, top = (kTop + kRim) * 2;
    engine::RoundedRect::create(&g, w / 2, (top + bottom) / 2, w - 8, bottom - top, 24)->setFillColor(1, 1, 1);
}

// The multiplier wheel's window, moved 18.1 units down over its 58-unit
// banner: white only inside the plate's gold frame, so the wheel that peeks
// up from below the banner stays off the frame and its rounded corners.
void wheelWindowMask(Group& g, double w, double h) {
    // The window ends well above the banner's lower rim, so the wheel's cap
    // reads as lying in the banner, not as running out under it.
    constexpr double kShift = 18.1 * 2, kBannerHeight = 58 * 2, kInside = 6, kInsideBelow = 18;
    box(g, w / 2, h / 2, w, h, Color{0, 0, 0, 1});
    const double top = h / 2 - kShift + kInside, bottom = h / 2 - kShift + kBannerHeight - kInsideBelow;
    engine::RoundedRect::create(&g, w / 2, (top + bottom) / 2, w - 2 * kInside, bottom - top, 18)
        ->setFillColor(1, 1, 1);
}

}  // namespace

bool drawFeatureBannerPlates(const std::filesystem::path& content) {
    const auto base = content / "app_production" / "ingamenotification";
    // The board game's plate is dark green at the top, where its light-gold
    // title stands, and light below, under its black subtitle.
    return drawAll(base,
                   {{"boardgame/notification_treasurehunt", 570, 58, bannerPlate(rgb(15, 60, 25), rgb(205, 238, 185))},
                    {"vivudadar/notification_background", 570, 58, bannerPlate(rgb(170, 90, 20), rgb(80, 35, 5))},
                    {"vivudadar/notification_item", 30, 30, ball(rgb(230, 140, 20))},
                    {"riskybar/notification_background", 570, 58, bannerPlate(rgb(120, 20, 30), rgb(50, 5, 10))},
                    {"riskybar/notification_fail", 40, 40, cross},
                    {"riskybar/notification_light", 120, 58, sheen},
                    {"rapid-rounds/notification_default", 570, 58, bannerPlate(rgb(20, 110, 120), rgb(5, 45, 55))},
                    {"rapid-rounds/notification_light_left", 120, 58, glow(rgb(180, 255, 220, 0.4))},
                    {"rapid-rounds/notification_light_right", 120, 58, glow(rgb(180, 255, 220, 0.4))},
                    {"journey/notification_background", 570, 58, bannerPlate(rgb(110, 40, 160), rgb(40, 10, 80))},
                    {"roadtovegas/notification_background", 570, 58, bannerPlate(rgb(160, 40, 120), rgb(60, 10, 50))},
                    {"roadtovegas/checkmark", 31, 30, checkmark},
                    {"roadtovegas/thumbnail", 106, 57, thumbnail(rgb(240, 150, 40), rgb(150, 60, 10), "R")},
                    // The message is centred in 240, so the plate holds just that and leaves
                    // the top bar's ends free; it is dark, for the pale side colours.
                    {"goldrush/notification_background", 290, 58, bannerPlate(rgb(95, 60, 15), rgb(35, 18, 5))},
                    {"multiwheel/multiwheel_default", 570, 58, bannerPlate(rgb(60, 20, 120), rgb(20, 5, 50))},
                    {"multiwheel/multiwheel_spin", 120, 120, wheel},
                    {"thermometer/notification", 570, 50, thermometerPlate},
                    {"treasure-cards/notification_en", 570, 58, treasurePlate("NEW")},
                    {"treasure-cards/notification_de", 570, 58, treasurePlate("NEU")},
                    {"treasure-cards/card_none_back", 72, 94, cardBack(rgb(90, 90, 100))},
                    {"treasure-cards/card_normal_back", 72, 94, cardBack(rgb(60, 140, 70))},
                    {"treasure-cards/card_rare_back", 72, 94, cardBack(rgb(40, 90, 200))},
                    {"treasure-cards/card_epic_back", 72, 94, cardBack(rgb(140, 40, 190))},
                    {"treasure-cards/card_legendary_back", 72, 94, cardBack(rgb(230, 150, 20))}});
}

bool drawLeagueBannerArtwork(const std::filesystem::path& res, const std::filesystem::path& masks) {
    const std::vector<Picture> pictures = {
        {"league/notification_newrank_bg", 1140, 116, bannerPlate(rgb(230, 230, 240), rgb(170, 170, 190))},
        {"league/notification_liga_bg", 1140, 116, bannerPlate(rgb(240, 225, 180), rgb(190, 160, 90))},
        {"league/notification_liga_display", 240, 44, bannerPlate(rgb(20, 20, 30), rgb(50, 50, 60))},
        {"league/notification_liga_ico", 40, 40, cardBack(rgb(40, 90, 200))},
        {"league/bigstarbg_star_center", 44, 44, leagueStar},
        {"league/notification2_bar_bronze", 360, 40, bannerPlate(rgb(190, 130, 110), rgb(110, 60, 45))},
        {"league/notification2_bar_silver", 360, 40, bannerPlate(rgb(210, 210, 210), rgb(120, 120, 120))},
        {"league/notification2_bar_gold", 360, 40, bannerPlate(rgb(235, 195, 90), rgb(150, 110, 30))},
        {"league/notification2_bar_platinum", 360, 40, bannerPlate(rgb(170, 205, 225), rgb(80, 120, 150))},
    };
    return drawAll(res, pictures) &&
           drawAll(masks / "ingamenotification", {{"notifiaciton_mask", 1140, 160, bannerMask}}) &&
           drawAll(masks / "mainbar-v3", {{"notify_mask", 1140, 160, wheelWindowMask}});
}

}  // namespace artwork

#include "app/artwork/betSizeArtwork.h"

#include <cmath>
#include <string>

#include "tools/artwork/ArtworkKit.h"

namespace artwork {
namespace {

using engine::Color;
using engine::Group;

constexpr double kPi = 3.14159265358979323846;

Paint plate(Color top, Color bottom, double radius, Color rim = kGold) {
    return [=](Group& g, double w, double h) {
        auto shape = engine::RoundedRect::create(&g, w / 2, h / 2, w - 8, h - 8, radius);
        shape->setFill(engine::LinearGradient{top, bottom});
        shape->setStroke(rim, 6);
    };
}

// A panel with a glow in its upper half.
Paint glowPanel(Color top, Color bottom, Color glow) {
    return [=](Group& g, double w, double h) {
        plate(top, bottom, 30)(g, w, h);
        auto halo = engine::Ellipse::create(&g, w / 2, h * 0.38, w * 0.8, h * 0.55);
        halo->setFill(engine::RadialGradient{glow, {glow.r, glow.g, glow.b, 0}});
    };
}

void logo(Group& g, double w, double h) {
    auto band = engine::RoundedRect::create(&g, w / 2, h / 2, w - 8, h - 16, (h - 16) / 2);
    band->setFill(engine::LinearGradient{rgb(255, 90, 150), rgb(150, 20, 90)});
    band->setStroke(kGold, 5);
    letter(g, "ROZ UDU VEVAV", w / 2, h / 2, h * 0.36, kWhite);
}

void rays(Group& g, double w, double h) {
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6, b = a + kPi / 14;
        const double r = w / 2;
        auto ray = polygon(g, {{w / 2, h / 2},
                               {w / 2 + std::cos(a) * r, h / 2 + std::sin(a) * r},
                               {w / 2 + std::cos(b) * r, h / 2 + std::sin(b) * r}});
        ray->setFill(engine::RadialGradient{rgb(255, 240, 170, 0.8), rgb(255, 200, 80, 0)});
    }
}

// The open box seen from a little above: its dark inside and back wall
// over the front face, whose upper edge carries a light rim, so it reads as
// a box that has lost its lid rather than as a flat plate.
void boxBottom(Group& g, double w, double h) {
    const double rim = h * 0.3;
    polygon(g, {{6, rim}, {w * 0.14, 4}, {w * 0.86, 4}, {w - 6, rim}})
        ->setFill(engine::LinearGradient{rgb(150, 20, 75), rgb(50, 0, 25)});
    polygon(g, {{w * 0.42, rim}, {w * 0.45, 4}, {w * 0.55, 4}, {w * 0.58, rim}})
        ->setFill(engine::LinearGradient{kDeepGold, rgb(120, 80, 10)});
    engine::RoundedRect::create(&g, w / 2, (rim + h - 4) / 2, w - 8, h - 4 - rim, 6)
        ->setFill(engine::LinearGradient{rgb(235, 60, 120), rgb(130, 10, 60)});
    box(g, w / 2, (rim + h - 4) / 2, w * 0.16, h - 4 - rim, engine::LinearGradient{kGold, kDeepGold});
    box(g, w / 2, rim, w - 4, 8, engine::LinearGradient{rgb(255, 150, 190), rgb(200, 40, 100)});
}

void boxTop(Group& g, double w, double h) {
    box(g, w / 2, h / 2, w - 6, h - 6, engine::LinearGradient{rgb(255, 90, 150), rgb(180, 20, 80)});
    box(g, w / 2, h / 2, w * 0.2, h - 6, engine::LinearGradient{kGold, kDeepGold});
    auto bow = engine::Circle::create(&g, w / 2, h * 0.3, h * 0.25);
    bow->setFill(engine::RadialGradient{rgb(255, 240, 160), kDeepGold});
}

// The cover greys the open box's lower part only (it lies 14 in from the
// sides, 60 to 220 down): a square over the whole picture would frame the box.
void greyCover(Group& g, double w, double) {
    engine::RoundedRect::create(&g, w / 2, 140, w - 28, 160, 8)->setFill(Color{0.2, 0.2, 0.25, 0.55});
}

// Opaque: the renderer reads an opaque mask by its brightness.
Paint maskOf(double visibleFromY, double visibleToY, double inset) {
    return [=](Group& g, double w, double h) {
        box(g, w / 2, h / 2, w, h, Color{0, 0, 0, 1});
        const double top = h * visibleFromY, bottom = h * visibleToY;
        auto shape = engine::RoundedRect::create(&g, w / 2, (top + bottom) / 2, w - 2 * inset, bottom - top, inset);
        shape->setFillColor(1, 1, 1);
    };
}

void giftSymbol(Group& g, double w, double h) {
    boxBottom(g, w, h);
    auto ribbon = engine::Circle::create(&g, w / 2, h * 0.2, w * 0.16);
    ribbon->setFill(engine::RadialGradient{rgb(255, 240, 160), kDeepGold});
}

void buckets(Group& g, double w, double h) {
    for (int i = 0; i < 3; ++i) {
        const double x = w * (0.22 + 0.28 * i);
        auto bucket = polygon(g, {{x - w * 0.12, h * 0.3}, {x + w * 0.12, h * 0.3}, {x + w * 0.09, h - 6}, {x - w * 0.09, h - 6}});
        bucket->setFill(engine::LinearGradient{kGold, kDeepGold});
        for (int c = 0; c < 3; ++c) {
            auto coin = engine::Circle::create(&g, x - w * 0.06 + c * w * 0.06, h * 0.27, w * 0.04);
            coin->setFill(engine::RadialGradient{rgb(255, 245, 180), kDeepGold});
        }
    }
}

void sparkle(Group& g, double w, double h) {
    auto star = polygon(g, {{w / 2, 0}, {w * 0.58, h * 0.42}, {w, h / 2}, {w * 0.58, h * 0.58},
                            {w / 2, h}, {w * 0.42, h * 0.58}, {0, h / 2}, {w * 0.42, h * 0.42}});
    star->setFillColor(1, 1, 0.9, 1);
}

void checkBoxFrame(Group& g, double w, double h) {
    auto frame = engine::RoundedRect::create(&g, w / 2, h / 2, w - 6, h - 6, 6);
    frame->setFillColor(0.1, 0.05, 0.2, 0.9);
    frame->setStroke(kWhite, 4);
}

void checker(Group& g, double w, double h) {
    strokes(g, {{w * 0.22, h * 0.52}, {w * 0.42, h * 0.74}, {w * 0.8, h * 0.26}}, rgb(90, 230, 110), 7);
}

// A reward symbol: a disc in the kind's colours with its initials.
Paint symbol(Color light, Color dark, const char* mark) {
    return [=](Group& g, double w, double h) {
        auto disc = engine::Circle::create(&g, w / 2, h / 2, w / 2 - 6);
        disc->setFill(engine::RadialGradient{light, dark});
        disc->setStroke(kGold, 6);
        letter(g, mark, w / 2, h * 0.45, h * 0.3, kWhite);
    };
}

// Premium: a crown in the disc's upper part. Its middle band stays clear,
// since the screens write the reward's name across it.
void premiumSymbol(Group& g, double w, double h) {
    symbol(rgb(250, 220, 120), rgb(170, 100, 10), "")(g, w, h);
    const double cx = w / 2, top = h * 0.16, base = h * 0.36, half = w * 0.2;
    auto crown = polygon(g, {{cx - half, base}, {cx - half, top + h * 0.06}, {cx - half * 0.5, top + h * 0.12},
                             {cx, top}, {cx + half * 0.5, top + h * 0.12}, {cx + half, top + h * 0.06},
                             {cx + half, base}});
    crown->setFill(engine::LinearGradient{rgb(255, 250, 210), rgb(230, 170, 40)});
    crown->setStroke(rgb(130, 70, 0), 3);
    for (const double x : {-half, 0.0, half}) {
        engine::Circle::create(&g, cx + x, x == 0 ? top : top + h * 0.06, w * 0.025)->setFill(rgb(220, 40, 60));
    }
}

// The experience booster: an arrow pointing up in the disc's upper part,
// clear of its middle, where the screens write the booster's factor.
void xpBoostSymbol(Group& g, double w, double h) {
    symbol(rgb(120, 220, 255), rgb(20, 80, 170), "")(g, w, h);
    const double cx = w / 2, tip = h * 0.1, shoulder = h * 0.22, foot = h * 0.3;
    auto arrow = polygon(g, {{cx, tip}, {cx + w * 0.14, shoulder}, {cx + w * 0.06, shoulder}, {cx + w * 0.06, foot},
                             {cx - w * 0.06, foot}, {cx - w * 0.06, shoulder}, {cx - w * 0.14, shoulder}});
    arrow->setFill(engine::LinearGradient{kWhite, rgb(170, 230, 255)});
    arrow->setStroke(rgb(20, 60, 130), 3);
    // Two small stars beside it, the experience it brings.
    for (const double side : {-1.0, 1.0}) {
        polygon(g, starPoints(cx + side * w * 0.25, h * 0.27, w * 0.06, w * 0.025))->setFill(kGold);
    }
}

Paint popupButton(Color top, Color bottom, const std::string& text) {
    return [=](Group& g, double w, double h) {
        auto shape = engine::RoundedRect::create(&g, w / 2, h / 2, w - 4, h - 4, (h - 4) / 2);
        shape->setFill(engine::LinearGradient{top, bottom});
        shape->setStroke(kWhite, 3);
        letter(g, text, w / 2, h / 2, h * 0.42, kWhite);
    };
}

void popupClose(Group& g, double w, double h) {
    auto disc = engine::Circle::create(&g, w / 2, h / 2, w / 2 - 2);
    disc->setFill(engine::RadialGradient{rgb(240, 80, 90), rgb(150, 20, 40)});
    disc->setStroke(kWhite, 2);
    strokes(g, {{w * 0.32, h * 0.32}, {w * 0.68, h * 0.68}}, kWhite, 4);
    strokes(g, {{w * 0.68, h * 0.32}, {w * 0.32, h * 0.68}}, kWhite, 4);
}

// A row of coins over the headline and one line of what is new under it;
// the popup's button covers the picture's lowest fifth.
Paint popupPicture(const std::string& headline, const std::string& line) {
    return [=](Group& g, double w, double h) {
        glowPanel(rgb(40, 20, 110), rgb(12, 6, 40), rgb(255, 160, 220, 0.4))(g, w, h);
        for (const double share : {0.38, 0.62, 0.5}) emblem(g, Emblem::Coin, w * share, h * 0.19, h * 0.09);
        letter(g, headline, w / 2, h * 0.42, h * 0.14, kGold);
        letter(g, line, w / 2, h * 0.6, h * 0.07, kWhite);
    };
}

}  // namespace

bool drawBetSizeArtwork(const std::filesystem::path& res, const std::filesystem::path& masks) {
    const Color violet = rgb(70, 30, 130), night = rgb(24, 8, 54);
    bool ok = drawAll(res, {
                               // Tall enough that the tap hint under the box keeps clear of the lower rim.
                               {"betsize/gift_bg", 800, 588, glowPanel(violet, night, rgb(255, 120, 200, 0.35))},
                               // Low enough that the gift window's logo sits above its headline, not over it.
                               {"betsize/logo", 360, 84, logo},
                               {"betsize/gift_rays", 600, 600, rays},
                               {"betsize/gift_box_bottom_open", 220, 160, boxBottom},
                               {"betsize/gift_box_top_open", 248, 88, boxTop},
                               {"betsize/gift_grey_overlay", 248, 240, greyCover},
                               {"betsize/betsize_bg", 940, 600, glowPanel(violet, night, rgb(120, 90, 255, 0.3))},
                               {"betsize/bg_mb", 380, 380, glowPanel(rgb(200, 40, 110), rgb(70, 6, 40), rgb(255, 200, 230, 0.3))},
                               {"betsize/mb_gift", 180, 180, giftSymbol},
                               {"betsize/bg_jp", 380, 380, glowPanel(rgb(30, 110, 190), rgb(8, 30, 80), rgb(180, 230, 255, 0.3))},
                               {"betsize/jp_buckets", 240, 140, buckets},
                               {"common-v2/misc/sparkle1", 48, 48, sparkle},
                               {"common-v2/misc/checkbox", 44, 44, checkBoxFrame},
                               {"common-v2/misc/checker", 44, 44, checker},
                               {"rewards/reward_premium", 180, 180, roomBelow(premiumSymbol)},
                               // No baked word: the screens write the booster's factor and name over it.
                               {"rewards/reward_xpboost", 180, 180, roomBelow(xpBoostSymbol)},
                               // The chip keeps the lower fourth clear: an amount written at
                               // the picture's foot (the max-level cards lift it 7 units, the small
                               // icons of a reward bubble 5 at half size) stays off it, and beside
                               // the premium and booster discs it is drawn nearly as large as they are.
                               {"rewards/reward_chips", 180, 180, roomBelow(withChipMark(symbol(rgb(255, 230, 130), rgb(200, 120, 20), ""), kWhite, 0.2), 0.28)},
                               // The VIP look of the chips reward (the monthly gift): a deeper gold
                               // chip, a little smaller, since that gift lifts its amount 15 units.
                               {"rewards/vip_reward_chips", 180, 180, roomBelow(withChipMark(symbol(rgb(255, 215, 90), rgb(150, 70, 10), ""), kWhite, 0.2), 0.3)},
                               {"rewards/reward_jokers", 180, 180, roomBelow(withJokerMark(symbol(rgb(230, 120, 255), rgb(90, 20, 140), ""), rgb(200, 40, 60), 0.28, 0.05))},
                               // As clear at its foot as the chip it is shown beside.
                               {"rewards/reward_jackpotjoker", 180, 180, roomBelow(withJokerMark(symbol(rgb(240, 90, 90), rgb(150, 10, 30), ""), rgb(120, 60, 220), 0.28, 0.05), 0.28)},
                               {"rewards/reward_treasure-cards", 180, 180, roomBelow(symbol(rgb(255, 200, 120), rgb(150, 70, 20), "T"))},
                               {"rewards/reward_matchthree", 180, 180, roomBelow(symbol(rgb(120, 190, 255), rgb(30, 80, 170), "3"))},
                           });
    // The stage shows its middle, down to just inside the panel's bottom rim, so
    // the rays end on the panel; the box's inner area shows what rose above its rim.
    ok &= drawAll(masks, {{"betsize/mask", 720, 600, maskOf(0.02, 0.88, 40)},
                          {"loyalty/gift_box_mask", 480, 800, maskOf(0, 0.4, 4)},
                          // The board's opened treasure shows its sparkles inside the chest only.
                          {"boardgame/mask_treasure_1", 400, 400, maskOf(0.1, 0.9, 40)},
                          {"boardgame/mask_treasure_2", 400, 400, maskOf(0.1, 0.9, 40)},
                          {"boardgame/mask_treasure_3", 400, 400, maskOf(0.1, 0.9, 40)}});
    return ok;
}

bool drawPopupContent(const std::filesystem::path& content) {
    const auto base = content / "app_production" / "popup" / "demo";
    bool ok = true;
    // The untranslated set ("bg_.png") is what a server for German players
    // puts up when it does not translate: German, like the catalogue's default.
    for (const std::string locale : {"", "de", "en"}) {
        const std::string suffix = "_" + locale;
        const bool english = locale == "en";
        ok &= drawAll(base, {{"bg" + suffix, 400, 260, popupPicture(english ? "New in the casino!" : "Neu im Casino!",
                                                              english ? "New slots are waiting for you!" : "Neue Slots warten auf dich!")},
                             {"btn" + suffix, 160, 50, popupButton(rgb(90, 220, 110), rgb(20, 120, 40),
                                                                   english ? "See the offer" : "Zum Angebot")},
                             {"btn_close" + suffix, 40, 40, popupClose}});
    }
    return ok;
}

}  // namespace artwork

#include "tools/testserver/artwork/offersArtwork.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "tools/artwork/ArtworkKit.h"

using engine::Color;
using engine::Group;

namespace artwork {
namespace {

// A deep violet room with a soft light behind the middle.
void offerBackground(Group& g, double w, double h) {
    box(g, w / 2, h / 2, w, h, engine::LinearGradient{rgb(40, 10, 70), rgb(12, 2, 30)});
    auto glow = engine::Ellipse::create(&g, w / 2, h * 0.45, w * 0.8, h * 0.9);
    glow->setFill(engine::RadialGradient{rgb(170, 80, 220, 0.55), rgb(170, 80, 220, 0)});
}

// The headline plate with its word.
// The plate fills the picture's upper `share` of its height; the rest stays
// clear, for a title that stands right over a box.
Paint header(const std::string& word, double share = 1) {
    return [word, share](Group& g, double w, double full) {
        const double h = full * share;
        auto plate = engine::RoundedRect::create(&g, w / 2, h / 2, w - 4, h - 4, h / 2 - 2);
        plate->setFill(engine::LinearGradient{rgb(255, 90, 140), rgb(160, 20, 80)});
        plate->setStroke(kGold, 3);
        // Long words get a smaller size, so they stay on the plate.
        const double size = std::min(h * 0.5, 1.5 * (w - h) / static_cast<double>(word.size()));
        letter(g, word, w / 2, h / 2, size, rgb(255, 246, 210));
    };
}

// Light rays from the middle, fading outwards.
void ray(Group& g, double w, double h) {
    const double cx = w / 2, cy = h / 2, r = w / 2;
    for (int i = 0; i < 12; ++i) {
        const double a = 2 * std::numbers::pi * i / 12, spread = 0.09;
        auto beam = polygon(g, {{cx, cy},
                                {cx + std::cos(a - spread) * r, cy + std::sin(a - spread) * r},
                                {cx + std::cos(a + spread) * r, cy + std::sin(a + spread) * r}});
        beam->setFill(engine::RadialGradient{rgb(255, 240, 190, 0.5), rgb(255, 240, 190, 0)});
    }
}

// A heap of gold coins.
void coins(Group& g, double w, double h) {
    const std::vector<std::pair<double, double>> spots = {{0.3, 0.75}, {0.55, 0.78}, {0.78, 0.72}, {0.42, 0.55},
                                                          {0.66, 0.52}, {0.52, 0.32}};
    for (const auto& [fx, fy] : spots) {
        auto coin = engine::Ellipse::create(&g, w * fx, h * fy, w * 0.34, h * 0.3);
        coin->setFill(engine::LinearGradient{rgb(255, 230, 120), kDeepGold});
        coin->setStroke(rgb(150, 90, 10), 1.5);
    }
}

// A panel with a gold rim, for the chips or the reward strip.
Paint panel(Color top, Color bottom) {
    return [=](Group& g, double w, double h) {
        auto p = engine::RoundedRect::create(&g, w / 2, h / 2, w - 3, h - 3, std::min(12.0, h / 3));
        p->setFill(engine::LinearGradient{top, bottom});
        p->setStroke(kGold, 2);
    };
}

void closeButton(Group& g, double w, double h) {
    auto disc = engine::Circle::create(&g, w / 2, h / 2, w / 2 - 2);
    disc->setFill(engine::LinearGradient{rgb(240, 80, 90), rgb(150, 20, 40)});
    disc->setStroke(kWhite, 2);
    letter(g, "X", w / 2, h / 2, h * 0.5, kWhite);
}

void badge(Group& g, double w, double h) {
    auto star = polygon(g, starPoints(w / 2, h / 2, w / 2 - 2, w / 2 - 10));
    star->setFill(engine::LinearGradient{rgb(120, 40, 200), rgb(60, 10, 120)});
    star->setStroke(kGold, 2);
}

void sparkle(Group& g, double w, double h) {
    auto star = polygon(g, starPoints(w / 2, h / 2, w / 2, w / 8));
    star->setFillColor(1, 1, 0.85, 0.9);
}

void solid(Group& g, double w, double h) { box(g, w / 2, h / 2, w, h, Color{1, 1, 1, 1}); }

// A lobby teaser plate with its word, at wordY of its height.
Paint teaser(Color top, Color bottom, const std::string& word, double wordY = 0.45) {
    return [=](Group& g, double w, double h) {
        bannerPlate(top, bottom)(g, w, h);
        letter(g, word, w / 2, h * wordY, 15, kWhite);
    };
}

// A frosty box with a snowy rim.
void frostBox(Group& g, double w, double h) {
    auto p = engine::RoundedRect::create(&g, w / 2, h / 2, w - 4, h - 4, 14);
    p->setFill(engine::LinearGradient{rgb(30, 90, 160), rgb(10, 30, 80)});
    p->setStroke(rgb(230, 245, 255), 3);
    // A thin cap hugging the rim: the big box writes its chips 13 below its
    // top, so the cap ends well above their letters.
    auto snowCap = engine::RoundedRect::create(&g, w / 2, 5, w - 14, 4, 2);
    snowCap->setFillColor(1, 1, 1, 0.9);
}

// A frosty box that reaches lower than its picture's middle: its upper
// clearTop rows stay empty, so the box's top keeps its place while its foot
// takes in the buy button, which the texts above push below the picture's
// own lower edge.
Paint frostBoxBelow(double clearTop) {
    return [=](Group& g, double w, double h) {
        auto inner = engine::Group::create(&g);
        inner->setY(clearTop);
        frostBox(*inner, w, h - clearTop);
    };
}

// A red button.
void redButton(Group& g, double w, double h) {
    auto p = engine::RoundedRect::create(&g, w / 2, h / 2, w - 2, h - 2, h / 2 - 1);
    p->setFill(engine::LinearGradient{rgb(240, 70, 70), rgb(150, 10, 20)});
    p->setStroke(rgb(255, 220, 200), 1.5);
}

// The Christmas offer hides its darkener once its pictures are in, so its
// fog is what dims the screen under the boxes: a night veil larger than the
// widest screen, with light mist drifting over it.
void fog(Group& g, double w, double h) {
    auto veil = engine::Rect::create(&g, w / 2, h / 2, w, h);
    // Dark enough that the lobby's labels do not read through between the boxes.
    veil->setFill(engine::RadialGradient{rgb(15, 22, 50, 0.97), rgb(6, 8, 25, 0.99)});
    for (int i = 0; i < 5; ++i) {
        auto cloud = engine::Ellipse::create(&g, w * (0.15 + 0.175 * i), h * 0.55, w * 0.35, h * 0.6);
        cloud->setFill(engine::RadialGradient{rgb(220, 235, 255, 0.1), rgb(220, 235, 255, 0)});
    }
}

void goldStar(Group& g, double w, double h) {
    auto star = polygon(g, starPoints(w / 2, h / 2, w / 2 - 1, w / 5));
    star->setFill(engine::LinearGradient{rgb(255, 240, 150), kDeepGold});
}

// A round badge with its word.
Paint roundBadge(const std::string& word) {
    return [word](Group& g, double w, double h) {
        auto disc = engine::Circle::create(&g, w / 2, h / 2, w / 2 - 2);
        disc->setFill(engine::LinearGradient{rgb(60, 170, 90), rgb(10, 90, 40)});
        disc->setStroke(kGold, 3);
        fitWidth(*letter(g, word, w / 2, h / 2, h * 0.2, kWhite), w * 0.78);
    };
}

}  // namespace

bool drawOffersContent(const std::filesystem::path& contentFolder) {
    const auto theme = contentFolder / "offers" / "default";
    const auto badgeFolder = contentFolder / "offers" / "badge_bonus";
    return drawAll(theme, {{"bg", 700, 360, offerBackground},
                           {"bg_header_de", 300, 50, header("SUPER ANGEBOT")},
                           {"bg_header_en", 300, 50, header("SUPER OFFER")},
                           {"bg_ray", 360, 360, ray},
                           {"bg_coins_l", 120, 90, coins},
                           {"bg_coins_r", 120, 90, coins},
                           {"middle_chips_bg", 150, 100, panel(rgb(90, 30, 150), rgb(40, 10, 80))},
                           {"middle_badge_bg", 150, 56, panel(rgb(60, 20, 110), rgb(30, 5, 60))},
                           {"side_chips_bg", 120, 84, panel(rgb(70, 25, 120), rgb(35, 8, 70))},
                           {"side_badge_bg", 120, 46, panel(rgb(50, 15, 95), rgb(25, 5, 50))},
                           {"btn_close", 36, 36, closeButton}}) &&
           drawAll(badgeFolder, {{"badge_bonus_bg", 90, 90, badge},
                                 {"badge_bonus_drawer", 110, 130, panel(rgb(60, 20, 110), rgb(20, 5, 45))},
                                 {"badge_bonus_drawer_mask", 240, 300, solid},
                                 {"badge_bonus_spark1", 16, 16, sparkle},
                                 {"badge_bonus_spark2", 12, 12, sparkle}}) &&
           drawAll(contentFolder / "offers" / "xmas2018",
                   {{"xbtn", 20, 20, closeButton},
                    // Clear of the big box's top edge under the title.
                    {"title-de", 260, 50, header("FROHE WEIHNACHTEN", 0.8)},
                    {"title-en", 260, 50, header("MERRY CHRISTMAS", 0.8)},
                    // The offer gives part of its price to charity.
                    {"spenden-badge-de", 80, 80, roundBadge("MIT SPENDE")},
                    {"spenden-badge-en", 80, 80, roundBadge("CHARITY")},
                    {"fog", 1600, 800, fog},
                    {"glitz", 40, 40, sparkle},
                    {"box-big", 170, 254, frostBoxBelow(32)},
                    {"box-midi", 140, 198, frostBoxBelow(19)},
                    {"box-smol", 120, 188, frostBoxBelow(24)},
                    {"btn-big", 130, 40, redButton},
                    {"btn-midi", 110, 34, redButton},
                    {"btn-smol", 95, 30, redButton},
                    {"star", 30, 30, goldStar}}) &&
           drawAll(contentFolder / "events" / "offer-spring",
                   {{"lobbyteaser", 109, 200, teaser(rgb(40, 120, 220), rgb(200, 40, 120), "ANGEBOT")}}) &&
           drawAll(contentFolder / "events" / "offer-page",
                   {{"lobbyteaser", 109, 200, teaser(rgb(60, 160, 240), rgb(20, 60, 150), "ANGEBOTE")}}) &&
           // The tutorial's starter offer in the games list, one per language; its
           // word stays above the clock the cell prints 21 units over its middle.
           drawAll(contentFolder / "events" / "starterpack-offer",
                   {{"lobbyteaser_de", 109, 200, teaser(rgb(250, 170, 40), rgb(200, 60, 30), "START", 0.2)},
                    {"lobbyteaser_en", 109, 200, teaser(rgb(250, 170, 40), rgb(200, 60, 30), "START", 0.2)}});
}

}  // namespace artwork

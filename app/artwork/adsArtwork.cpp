// The pictures of the joker bail-out, the booster shop, its two box picks and
// the video collect screen. Sizes are in pixels, twice the units the views
// place them in: the boxes stand 156 apart and are 145 wide, the booster
// list's rows 85 apart.
#include "app/artwork/adsArtwork.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "tools/artwork/ArtworkKit.h"

namespace artwork {
namespace {

using engine::Color;
using engine::Group;

const Color kPurple = rgb(58, 28, 110);
const Color kMagenta = rgb(230, 60, 200);

// A full-screen night-purple backdrop with a glow at its centre.
void backdrop(Group& g, double w, double h) {
    box(g, w / 2, h / 2, w, h, engine::LinearGradient{rgb(70, 30, 120), rgb(20, 8, 44)});
    auto glow = engine::Ellipse::create(&g, w / 2, h * 0.45, w * 0.9, h * 0.9);
    glow->setFill(engine::RadialGradient{rgb(200, 120, 255, 0.5), rgb(200, 120, 255, 0)});
}

// A rounded plate with a gradient and a frame.
Paint plate(Color top, Color bottom, Color frame, double radius) {
    return [=](Group& g, double w, double h) {
        auto shape = engine::RoundedRect::create(&g, w / 2, h / 2, w - 8, h - 8, radius);
        shape->setFill(engine::LinearGradient{top, bottom});
        shape->setStroke(frame, 5);
    };
}

// A soft round light, additive pictures fade from colour to nothing.
Paint glow(Color colour) {
    return [=](Group& g, double w, double h) {
        auto light = engine::Ellipse::create(&g, w / 2, h / 2, w, h);
        light->setFill(engine::RadialGradient{colour, {colour.r, colour.g, colour.b, 0}});
    };
}

// Rays fanning out from the centre, ending inside the picture's circle so
// that no ray is cut off by the picture's square edge.
Paint rays(Color colour, int count) {
    return [=](Group& g, double w, double h) {
        const double r = std::min(w, h) / 2;
        for (int i = 0; i < count; ++i) {
            const double a = 2 * std::numbers::pi * i / count, da = std::numbers::pi / count / 2;
            polygon(g, {{w / 2, h / 2},
                        {w / 2 + r * std::cos(a - da), h / 2 + r * std::sin(a - da)},
                        {w / 2 + r * std::cos(a + da), h / 2 + r * std::sin(a + da)}})
                ->setFill(colour);
        }
    };
}

// A five-pointed star.
Paint star(Color colour) {
    return [=](Group& g, double w, double h) {
        std::vector<engine::Point> points;
        for (int i = 0; i < 10; ++i) {
            const double a = -std::numbers::pi / 2 + std::numbers::pi * i / 5;
            const double r = (i % 2 == 0 ? 0.5 : 0.22) * std::min(w, h);
            points.push_back({w / 2 + r * std::cos(a), h / 2 + r * std::sin(a)});
        }
        polygon(g, points)->setFill(colour);
    };
}

// A word on a plate.
Paint label(std::string text, Color top, Color bottom) {
    return [=](Group& g, double w, double h) {
        plate(top, bottom, kGold, h * 0.3)(g, w, h);
        letter(g, text, w / 2, h / 2, h * 0.45, kWhite);
    };
}

// A box part: the lid or the bottom of a gift, with a ribbon.
Paint giftPart(Color top, Color bottom, bool lid, bool mystery) {
    return [=](Group& g, double w, double h) {
        auto shape = engine::RoundedRect::create(&g, w / 2, h / 2, w - 6, h - 6, lid ? 10 : 6);
        shape->setFill(engine::LinearGradient{top, bottom});
        shape->setStroke(rgb(40, 10, 60), 4);
        box(g, w / 2, h / 2, w * 0.16, h - 6, kGold);
        if (mystery) letter(g, "?", w * 0.28, h / 2, h * (lid ? 0.8 : 0.6), kWhite);
    };
}

// A booster's badge: a disc with its sign.
Paint badge(std::string sign, Color colour) {
    return [=](Group& g, double w, double h) {
        auto disc = engine::Circle::create(&g, w / 2, h / 2, std::min(w, h) / 2 - 4);
        disc->setFill(engine::RadialGradient{colour, rgb(30, 10, 60)});
        disc->setStroke(kGold, 5);
        // The sign keeps inside the disc.
        fitWidth(*letter(g, sign, w / 2, h / 2, h * 0.32, kWhite), w * 0.72);
    };
}

// A stack of chips seen from the side.
void chipStack(Group& g, double w, double h) {
    for (int i = 0; i < 6; ++i) {
        auto chip = engine::Ellipse::create(&g, w / 2, h - 20 - i * (h - 40) / 6, w - 10, h / 5);
        chip->setFill(engine::LinearGradient{kGold, rgb(190, 120, 20)});
        chip->setStroke(rgb(120, 60, 0), 3);
    }
}

void jokerCards(Group& g, double w, double h) {
    for (int i = -1; i <= 1; ++i) {
        auto card = engine::RoundedRect::create(&g, w / 2 + i * w * 0.22, h / 2 + std::abs(i) * 8, w * 0.38, h * 0.86, 12);
        card->setRotation(i * 12);
        card->setFill(engine::LinearGradient{kWhite, rgb(230, 220, 250)});
        card->setStroke(kPurple, 4);
        letter(g, "J", card->x(), card->y(), h * 0.4, kMagenta)->setRotation(i * 12);
    }
}

std::vector<Picture> boxPictures(const std::string& folder, Color gift, Color giftDark) {
    return {
        {folder + "bg", 1136, 640, backdrop},
        {folder + "header_bg", 620, 110, plate(rgb(120, 60, 200), kPurple, kGold, 30)},
        // A small gold spark that reads as the rim's own shine as it runs along it, not a white smear over it.
        // No wider than the rim's line, which it runs on.
        {folder + "perimeter_particle", 28, 8, glow(rgb(255, 215, 110, 0.7))},
        // Low enough to stand at the screen's bottom edge under the prize lines.
        {folder + "cta_button", 240, 72, label("", rgb(120, 215, 80), rgb(30, 140, 40))},
        {folder + "giftbox_bg", 290, 290, plate(rgb(110, 50, 180, 0.9), rgb(40, 14, 80, 0.9), kGold, 30)},
        // What shows of the gift: the background's inside, its rounded corners and all.
        {folder + "giftbox_bg_mask", 290, 290, maskBox(4, 0.1)},
        {folder + "giftbox_shadow", 190, 44, glow(rgb(0, 0, 0, 0.7))},
        // Low enough that an opened box's grown gift stays inside the box.
        {folder + "giftbox_bottom", 150, 84, giftPart(gift, giftDark, false, false)},
        {folder + "giftbox_top", 172, 48, giftPart(gift, giftDark, true, false)},
        {folder + "giftbox_open_glow", 140, 210, glow(rgb(255, 230, 150, 0.9))},
        {folder + "booster_won_halo", 210, 210, glow(rgb(255, 220, 120, 0.8))},
        {folder + "congratulations_text/de", 600, 120, label("GLÜCKWUNSCH!", kMagenta, kPurple)},
        {folder + "congratulations_text/en", 600, 120, label("CONGRATULATIONS!", kMagenta, kPurple)},
    };
}

std::vector<Picture> pictures() {
    std::vector<Picture> list = {
        // The joker bail-out.
        {"jackpot-joker/buy/bg_rays", 700, 700, rays(rgb(255, 220, 140, 0.25), 16)},
        // Tall enough to hold the shop button under the message, with the
        // cards standing a little over its top edge.
        {"jackpot-joker/buy/frame", 560, 420, plate(rgb(90, 40, 150), kPurple, kGold, 34)},
        {"jackpot-joker/buy/joker_cards", 260, 170, jokerCards},
        {"jackpot-joker/buy/cta_button", 320, 96, label("", rgb(120, 215, 80), rgb(30, 140, 40))},
        // A soft gleam: added over the frame's rim, a brighter one reads as a white blot.
        {"jackpot-joker/buy/light_flare", 200, 40, glow(rgb(255, 235, 170, 0.45))},
        // The booster list.
        {"boostershop/popup/bg", 720, 500, plate(rgb(80, 36, 140), rgb(30, 12, 60), kGold, 40)},
        {"boostershop/popup/devider", 600, 6, glow(rgb(250, 200, 80, 0.9))},
        {"boostershop/popup/buy_button", 160, 70, label("", rgb(120, 215, 80), rgb(30, 140, 40))},
        {"boostershop/popup/joker_icon", 44, 44, withJokerMark(badge("", kMagenta), rgb(200, 40, 60), 0.3)},
        {"boostershop/popup/random-balancing-booster", 136, 136, badge("?", rgb(150, 70, 230))},
        // The mystery box's "?" is on its lid, which flies off when it opens, so the
        // opened box under its booster shows no half-covered sign.
        {"boostershop/main/mysterybox_bottom", 150, 84, giftPart(rgb(150, 70, 230), rgb(70, 20, 130), false, false)},
        // Boosters by kind.
        {"rewards2/spincupboosterx2", 180, 180, badge("CUP x2", rgb(240, 140, 40))},
        {"rewards2/dbcurrency-booster", 150, 150, badge("x2", rgb(60, 180, 80))},
        {"boostershop/rewards/xp_x2", 180, 180, badge("XP x2", rgb(60, 140, 240))},
        {"boostershop/rewards/pjp_25", 180, 180, badge("JP 25%", rgb(230, 60, 120))},
        {"boostershop/rewards/spincup_50", 180, 180, badge("CUP 50%", rgb(240, 140, 40))},
        // The video collect screen.
        {"shop/video/rays", 800, 800, rays(rgb(255, 230, 160, 0.2), 18)},
        {"shop/video/particle_magenta", 24, 24, glow(rgb(255, 90, 230, 0.95))},
        {"shop/video/particle_yellow", 24, 24, glow(rgb(255, 230, 90, 0.95))},
        {"shop/video/chipsstack_r", 160, 200, chipStack},
        {"shop/video/lvlup_star", 200, 200, star(kGold)},
        // A chip at either end of the box says what its centred amount counts;
        // the amount's fitting width keeps common amounts clear of them.
        {"shop/video/amountbox", 560, 90, withEndChips(plate(rgb(40, 16, 80, 0.9), rgb(20, 6, 40, 0.9), kGold, 40), 22, 62.0 / 90)},
        {"shop/video/spark", 120, 40, glow(rgb(255, 255, 255, 0.95))},
        // Effects of the box reveal.
        {"common-v2/fx/light_small2", 200, 30, glow(rgb(255, 240, 190, 0.7))},
    };
    for (const char* kind : {"xpbooster", "personaljackpotbooster"}) {
        for (int m : {2, 3}) {
            list.push_back({std::string("rewards2/") + kind + std::to_string(m), 150, 150,
                            badge((kind[0] == 'x' ? "XP x" : "JP x") + std::to_string(m), rgb(60, 140, 240))});
        }
    }
    for (int i = 1; i <= 4; ++i) {
        list.push_back({"welcome-flow/spark" + std::to_string(i), 20, 20, glow(rgb(255, 220 - 30 * i, 120, 0.95))});
    }
    for (auto& p : boxPictures("boostershop/main/", rgb(150, 70, 230), rgb(70, 20, 130))) {
        if (p.name == "boostershop/main/giftbox_top") p.paint = giftPart(rgb(150, 70, 230), rgb(70, 20, 130), true, true);
        list.push_back(p);
    }
    for (auto& p : boxPictures("boostershop/main-adgift/", rgb(240, 80, 120), rgb(140, 20, 60))) list.push_back(p);
    return list;
}

}  // namespace

bool drawAdsArtwork(const std::filesystem::path& res) { return drawAll(res, pictures()); }

}  // namespace artwork

// The banners' pictures: a dark plate with a gold rim that slides in from
// the top, the journey's stars and marks, and game thumbnails.
#include "app/artwork/bannerArtwork.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "tools/artwork/ArtworkKit.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"

namespace artwork {
namespace {

using engine::Color;
using engine::Group;


Paint starShape(Color fill, Color ring) {
    return [=](Group& g, double w, double h) {
        auto s = polygon(g, starPoints(w / 2, h / 2, std::min(w, h) / 2 - 2, std::min(w, h) / 4.5));
        s->setFill(fill);
        s->setStroke(ring, 1.5);
    };
}

void checkmark(Group& g, double w, double h) {
    auto d = engine::Circle::create(&g, w / 2, h / 2, std::min(w, h) / 2 - 1);
    d->setFillColor(0.2, 0.7, 0.3);
    strokes(g, {{w * 0.28, h * 0.52}, {w * 0.44, h * 0.68}, {w * 0.74, h * 0.34}}, kWhite, 3);
}

void fireworks(Group& g, double w, double h) {
    for (int i = 0; i < 6; ++i) {
        const double cx = w * (0.1 + 0.16 * i), cy = h * (i % 2 == 0 ? 0.35 : 0.65);
        for (int ray = 0; ray < 8; ++ray) {
            const double a = std::numbers::pi * ray / 4;
            strokes(g, {{cx + std::cos(a) * 4, cy + std::sin(a) * 4}, {cx + std::cos(a) * 14, cy + std::sin(a) * 14}},
                    i % 2 == 0 ? kGold : rgb(255, 120, 200), 2);
        }
    }
}

Paint thumbnail(Color top, Color bottom, std::string mark) {
    return [=](Group& g, double w, double h) {
        auto p = engine::RoundedRect::create(&g, w / 2, h / 2, w - 4, h - 4, 14);
        p->setFill(engine::LinearGradient{top, bottom});
        p->setStroke(kGold, 3);
        letter(g, mark, w / 2, h / 2, h * 0.42, kWhite);
    };
}

void starburst(Group& g, double w, double h) {
    auto glow = engine::Ellipse::create(&g, w / 2, h / 2, w, h);
    glow->setFill(engine::RadialGradient{{1, 1, 0.85, 1}, {1, 0.85, 0.4, 0}});
}

// A player's message: the plate with a friend's round badge in the band left
// of the text, which starts 100 in.
Paint friendPlate(Color top, Color bottom) {
    return [=](Group& g, double w, double h) {
        bannerPlate(top, bottom)(g, w, h);
        const double cx = 52, cy = h / 2, r = h / 2 - 8;
        auto badge = engine::Circle::create(&g, cx, cy, r);
        badge->setFill(engine::LinearGradient{rgb(250, 210, 90), rgb(200, 130, 20)});
        badge->setStroke(kWhite, 2);
        auto head = engine::Circle::create(&g, cx, cy - r * 0.28, r * 0.32);
        head->setFill(kWhite);
        auto body = engine::Ellipse::create(&g, cx, cy + r * 0.5, r * 1.1, r * 0.7);
        body->setFill(kWhite);
    };
}

// A gift message: the plate with a wrapped box in that band.
Paint giftPlate(Color top, Color bottom) {
    return [=](Group& g, double w, double h) {
        bannerPlate(top, bottom)(g, w, h);
        const double cx = 52, cy = h / 2 + 3, side = h - 24;
        auto gift = engine::RoundedRect::create(&g, cx, cy, side, side * 0.8, 3);
        gift->setFill(engine::LinearGradient{rgb(230, 60, 80), rgb(150, 20, 40)});
        gift->setStroke(kGold, 1.5);
        box(g, cx, cy, side * 0.18, side * 0.8, kGold);
        box(g, cx, cy - side * 0.1, side, side * 0.14, kGold);
        strokes(g, {{cx, cy - side * 0.4}, {cx - side * 0.3, cy - side * 0.62}, {cx - side * 0.12, cy - side * 0.4}}, kGold, 2);
        strokes(g, {{cx, cy - side * 0.4}, {cx + side * 0.3, cy - side * 0.62}, {cx + side * 0.12, cy - side * 0.4}}, kGold, 2);
    };
}

// The jackpot message's plate hangs from the screen's top edge (no rim up
// there) and carries a tab below its middle: the game's thumbnail, a little
// taller than a plain banner, stands inside the tab's frame with a rim of
// plate on every side. Right of the tab lies the chip in front of the win.
Paint jackpotPlate(Color top, Color bottom) {
    return [=](Group& g, double w, double h) {
        constexpr double kBand = 56, kTabHalf = 37, kRound = 8;
        const double cx = w / 2, tabBottom = h - 3;
        std::vector<engine::Point> outline{{2, -20}};
        // A quarter circle from angle a0 to a1 round (x, y).
        const auto corner = [&](double x, double y, double a0, double a1) {
            for (int i = 0; i <= 6; ++i) {
                const double a = a0 + (a1 - a0) * i / 6;
                outline.push_back({x + std::cos(a) * kRound, y + std::sin(a) * kRound});
            }
        };
        const double pi = std::numbers::pi;
        corner(2 + kRound, kBand - kRound, pi, pi / 2);
        corner(cx - kTabHalf - kRound, kBand + kRound, -pi / 2, 0);
        corner(cx - kTabHalf + kRound, tabBottom - kRound, pi, pi / 2);
        corner(cx + kTabHalf - kRound, tabBottom - kRound, pi / 2, 0);
        corner(cx + kTabHalf + kRound, kBand + kRound, pi, 3 * pi / 2);
        corner(w - 2 - kRound, kBand - kRound, pi / 2, 0);
        outline.push_back({w - 2, -20});
        auto plate = polygon(g, outline);
        plate->setFill(engine::LinearGradient{top, bottom});
        plate->setStroke(kGold, 2);
        const double chipX = cx + kTabHalf + 13, chipY = 29, r = 9;
        // The app's chip, as beside every other amount.
        auto chip = Group::create(&g);
        chip->setPosition(chipX - r - 3, chipY - r - 3);
        casinoChip(*chip, 2 * (r + 3), 2 * (r + 3));
    };
}

void avatarFrame(Group& g, double w, double h) {
    auto ring = engine::Circle::create(&g, w / 2, h / 2, std::min(w, h) / 2 - 4);
    ring->setFillColor(0, 0, 0, 0);
    ring->setStroke(kGold, 6);
}

}  // namespace

bool drawBannerArtwork(const std::filesystem::path& res) {
    return drawAll(res, {{"mainbar-v2/starburst", 18, 18, starburst}, {"profile/profile_player", 158, 158, avatarFrame}});
}

bool drawBannerContent(const std::filesystem::path& content) {
    const auto base = content / "app_production";
    bool ok = drawAll(base / "ingamenotification",
                      {{"broadcast/jackpot_new", 570, 74, jackpotPlate(rgb(120, 20, 60), rgb(50, 6, 30))},
                       {"user/notification_default", 570, 58, friendPlate(rgb(40, 60, 150), rgb(14, 20, 70))},
                       {"user/gift_default", 570, 58, giftPlate(rgb(30, 120, 70), rgb(8, 50, 30))},
                       {"magicbonus/magicbonus_default", 570, 58, bannerPlate(rgb(150, 60, 200), rgb(60, 16, 90))},
                       {"journey/notification_default", 570, 58, bannerPlate(rgb(110, 40, 160), rgb(40, 10, 80))},
                       {"journey/thumbnail", 106, 57, thumbnail(rgb(240, 150, 40), rgb(150, 60, 10), "R")},
                       {"journey/checkmark", 31, 30, checkmark},
                       {"journey/fireworks", 570, 60, fireworks},
                       {"journey/unlockstar", 34, 35, starShape(kGold, rgb(160, 90, 10))},
                       {"journey/unlockstarblank", 34, 35, starShape(rgb(60, 40, 80), rgb(120, 100, 140))}});
    ok &= drawAll(base / "games-live",
                  {{"generic/thumbnail", 110, 110, thumbnail(rgb(90, 90, 110), rgb(30, 30, 45), "?")},
                   {"book-of-glimmer/thumbnail", 110, 110, thumbnail(rgb(200, 140, 40), rgb(110, 50, 10), "B")}});
    return ok;
}

}  // namespace artwork

// The event leaderboard's pictures. Sizes are in pixels, twice the units the
// board places them in: rows are 38 high, the avatar ring about 30 across.
#include "app/artwork/leaderboardArtwork.h"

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

Paint tab(Color top, Color bottom, Color ring) {
    return [=](Group& g, double w, double h) {
        auto p = engine::RoundedRect::create(&g, w / 2, h / 2, w - 4, h - 4, h / 2 - 2);
        p->setFill(engine::LinearGradient{top, bottom});
        p->setStroke(ring, 2);
    };
}

Paint disc(Color top, Color bottom, const std::string& mark) {
    return [=](Group& g, double w, double h) {
        auto d = engine::Circle::create(&g, w / 2, h / 2, std::min(w, h) / 2 - 2);
        d->setFill(engine::LinearGradient{top, bottom});
        d->setStroke(kWhite, 2);
        if (!mark.empty()) letter(g, mark, w / 2, h / 2, h * 0.55, kWhite);
    };
}

void ring(Group& g, double w, double h) {
    auto r = engine::Circle::create(&g, w / 2, h / 2, std::min(w, h) / 2 - 3);
    r->setFillColor(0, 0, 0, 0);
    r->setStroke(kWhite, 4);
}

void star(Group& g, double w, double h) {
    std::vector<engine::Point> points;
    for (int i = 0; i < 10; ++i) {
        const double angle = std::numbers::pi * i / 5 - std::numbers::pi / 2;
        const double r = i % 2 == 0 ? w / 2 - 1 : w / 4;
        points.push_back({w / 2 + std::cos(angle) * r, h / 2 + std::sin(angle) * r});
    }
    // Deep enough for the white level number laid on it to read.
    auto shape = polygon(g, points);
    shape->setFill(engine::LinearGradient{rgb(235, 150, 30), rgb(170, 80, 10)});
    shape->setStroke(rgb(110, 50, 5), 1.5);
}

// A player without a picture: a pale head and shoulders on a deep disc, the
// head ringed in the disc's colour so that it reads apart from the shoulders
// even at the small sizes of list rows.
void silhouette(Group& g, double w, double h) {
    const Color back = rgb(50, 65, 110), figure = rgb(230, 235, 248);
    box(g, w / 2, h / 2, w, h, back);
    engine::Ellipse::create(&g, w / 2, h * 0.8, w * 0.5, h * 0.34)->setFill(figure);
    auto head = engine::Circle::create(&g, w / 2, h * 0.42, w * 0.14);
    head->setFill(figure);
    head->setStroke(back, w * 0.05);
}

void avatarMask(Group& g, double w, double h) {
    box(g, w / 2, h / 2, w, h, Color{0, 0, 0, 1});
    engine::Circle::create(&g, w / 2, h / 2, w / 2 - 1)->setFillColor(1, 1, 1);
}

}  // namespace

bool drawLeaderboardArtwork(const std::filesystem::path& res, const std::filesystem::path& masks) {
    const std::vector<Picture> pictures = {
        {"leaderboard/btn_timer", 200, 56, tab(rgb(30, 10, 50), rgb(10, 2, 20), kGold)},
        {"leaderboard/btn_selected", 240, 52, tab(rgb(255, 210, 80), rgb(220, 140, 20), kWhite)},
        {"leaderboard/btn_unselected", 240, 52, tab(rgb(90, 50, 130), rgb(50, 20, 80), rgb(150, 120, 190))},
        {"leaderboard/player_circle", 60, 60, ring},
        {"leaderboard/player_level", 48, 48, star},
        {"leaderboard/coin_small", 28, 28, disc(kGold, rgb(200, 130, 20), "")},
        {"popup/btn_close", 56, 56, withCrossMark(disc(rgb(240, 80, 140), rgb(160, 20, 80), ""), kWhite)},
        {"common/friends_facebook", 50, 50, silhouette},
        // The menu's icons, one per board, above their labels.
        {"leaderboard/menu_current", 48, 48, withEmblem(disc(rgb(120, 200, 255), rgb(30, 80, 170), ""), Emblem::Medal)},
        {"leaderboard/menu_total", 48, 48, withChipMark(disc(rgb(255, 220, 110), rgb(190, 120, 20), ""), kWhite)},
        {"leaderboard/menu_biggest", 48, 48, withEmblem(disc(rgb(255, 140, 120), rgb(170, 40, 40), ""), Emblem::Trophy)},
        {"leaderboard/menu_ratio", 48, 48, withEmblem(disc(rgb(150, 240, 140), rgb(30, 140, 50), ""), Emblem::Chart)},
    };
    return drawAll(res, pictures) && drawAll(masks, {{"player_img_mask", 140, 140, avatarMask}});
}

}  // namespace artwork

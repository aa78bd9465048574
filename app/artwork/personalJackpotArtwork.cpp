// The personal jackpot's lobby pictures. Sizes are in pixels, twice the
// units the screens place them in.
#include "app/artwork/personalJackpotArtwork.h"

#include <algorithm>

#include "app/artwork/ArtworkKit.h"

namespace artwork {
namespace {

using engine::Color;
using engine::Group;

const Color kPink = rgb(231, 132, 239);
const Color kDeepPink = rgb(121, 18, 127);

void ball(Group& g, double w, double h) {
    const double r = std::min(w, h) / 2 - 3;
    auto outer = engine::Circle::create(&g, w / 2, h / 2, r);
    outer->setFill(engine::LinearGradient{rgb(255, 240, 255), kPink});
    outer->setStroke(kWhite, 5);
    engine::Circle::create(&g, w / 2, h / 2, r * 0.68)->setFill(engine::LinearGradient{kPink, kDeepPink});
    engine::Ellipse::create(&g, w * 0.38, h * 0.3, w * 0.3, h * 0.14)->setFill(rgb(255, 255, 255, 0.45));
}

Paint button(Color top, Color bottom) {
    return [=](Group& g, double w, double h) {
        auto p = engine::RoundedRect::create(&g, w / 2, h / 2, w - 6, h - 6, h / 2 - 3);
        p->setFill(engine::LinearGradient{top, bottom});
        p->setStroke(kWhite, 3);
    };
}

void closeButton(Group& g, double w, double h) {
    auto d = engine::Circle::create(&g, w / 2, h / 2, std::min(w, h) / 2 - 3);
    d->setFill(engine::LinearGradient{kPink, kDeepPink});
    d->setStroke(kWhite, 3);
    letter(g, "x", w / 2, h / 2 - 2, h * 0.6, kWhite);
}

}  // namespace

bool drawPersonalJackpotArtwork(const std::filesystem::path& res) {
    return drawAll(res, {
                            {"personaljackpotslobby/luckyball_regular", 200, 200, ball},
                            {"personaljackpotslobby/cta_button", 300, 84, button(rgb(120, 220, 90), rgb(30, 140, 40))},
                            {"personaljackpotslobby/close_button", 64, 64, closeButton},
                        });
}

}  // namespace artwork

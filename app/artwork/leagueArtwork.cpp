// The league rank banner: a dark blue plate, a shield-like logo with a cup
// and a red warning triangle.
#include "app/artwork/leagueArtwork.h"

#include <algorithm>

#include "tools/artwork/ArtworkKit.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"

namespace artwork {
namespace {

using engine::Group;

void logo(Group& g, double w, double h) {
    auto shield = polygon(g, {{w * 0.1, h * 0.08}, {w * 0.9, h * 0.08}, {w * 0.9, h * 0.55}, {w * 0.5, h * 0.95},
                              {w * 0.1, h * 0.55}});
    shield->setFill(engine::LinearGradient{kGold, kDeepGold});
    shield->setStroke(kWhite, 2);
    emblem(g, Emblem::Trophy, w / 2, h * 0.42, h * 0.26);
}

void warningSign(Group& g, double w, double h) {
    auto sign = polygon(g, {{w / 2, h * 0.06}, {w * 0.95, h * 0.92}, {w * 0.05, h * 0.92}});
    sign->setFillColor(0.85, 0.15, 0.12);
    sign->setStroke(kWhite, 3);
    letter(g, "!", w / 2, h * 0.6, h * 0.5, kWhite);
}

}  // namespace

bool drawLeagueArtwork(const std::filesystem::path& res) {
    // The plate is tall enough for the countdown line over a two-line description.
    return drawAll(res, {{"league_internal/notification/bg", 570, 104, bannerPlate(rgb(30, 50, 110), rgb(10, 20, 50))},
                         {"league_internal/notification/logo", 52, 52, logo},
                         {"league_internal/notification/warning_sign", 44, 40, warningSign}});
}

}  // namespace artwork

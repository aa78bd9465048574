// The player profile's pictures. Sizes are in pixels, twice the units the
// profile places them in: a tab's boxes are 458 units wide.
#include "app/artwork/profileArtwork.h"

#include <algorithm>
#include <string>
#include <vector>

#include "tools/artwork/ArtworkKit.h"

namespace artwork {
namespace {

using engine::Color;
using engine::Group;

const Color kPlum = rgb(70, 20, 110), kDeepPlum = rgb(35, 8, 60), kRim = rgb(240, 190, 60);

Paint plate(Color top = kPlum, Color bottom = kDeepPlum) { return gradientPlate(top, bottom, kRim, 0.25); }

// A band lit from above: the colour fades to a darker shade downwards, with
// a thin light line on top, so a bar or a header reads as drawn art.
Paint shaded(Color colour) {
    return [colour](Group& g, double w, double h) {
        const Color dark{colour.r * 0.55, colour.g * 0.55, colour.b * 0.55, colour.a};
        auto band = engine::Rect::create(&g, w / 2, h / 2, w, h);
        band->setFill(engine::LinearGradient{colour, dark});
        const Color light{std::min(1.0, colour.r * 1.4 + 0.1), std::min(1.0, colour.g * 1.4 + 0.1),
                          std::min(1.0, colour.b * 1.4 + 0.1), colour.a};
        const double line = std::clamp(h * 0.08, 1.0, 4.0);
        box(g, w / 2, line / 2, w, line, light);
    };
}

// The header band of the profile, league and loyalty screens: their title,
// dark brown on a yellow glow in this edition, reads on a lit gold band; a
// dark rim below parts the band from the screen under it.
void header(Group& g, double w, double h) {
    auto band = engine::Rect::create(&g, w / 2, h / 2, w, h);
    band->setFill(engine::LinearGradient{rgb(255, 226, 130), rgb(215, 150, 45)});
    box(g, w / 2, h - 3, w, 6, rgb(110, 50, 10));
    box(g, w / 2, 1.5, w, 3, rgb(255, 245, 200));
}

Paint icon(std::string word, Color top, Color bottom) { return wordedOn(plate(top, bottom), std::move(word), kWhite, 0.5); }

void achievementsLit(Group& g, double w, double h) {
    icon("P", rgb(250, 200, 70), rgb(200, 120, 20))(g, w, h);
    auto badge = engine::Circle::create(&g, w * 0.8, h * 0.24, h * 0.18);
    badge->setFill(engine::LinearGradient{rgb(120, 60, 200), rgb(60, 20, 120)});
    badge->setStroke(kWhite, 2);
    letter(g, "\u2605", w * 0.8, h * 0.24, h * 0.22, kWhite);
}

}  // namespace

bool drawProfileArtwork(const std::filesystem::path& res) {
    std::vector<Picture> pictures = {
        // Wider than the widest screen: the league and loyalty screens show
        // it at its own size, and on a wide one it must reach both edges.
        {"profile/profile_header", 1600, 100, header},
        {"profile/profile_menu_bg", 180, 620, shaded(rgb(30, 6, 54))},
        {"profile/profile_menu_profile_off", 120, 100, icon("P", kPlum, kDeepPlum)},
        {"profile/profile_menu_profile_on", 120, 100, icon("P", rgb(250, 200, 70), rgb(200, 120, 20))},
        // The achievements tab lights the profile button's place: it is the
        // profile's button lit, with a star badge for the achievements.
        {"profile/profile_menu_achievement_on", 120, 100, achievementsLit},
        {"profile/profile_menu_pjp_off", 120, 100, withEmblem(icon("", kPlum, kDeepPlum), Emblem::Seven, 0.26)},
        {"profile/profile_menu_pjp_on", 120, 100, withEmblem(icon("", rgb(250, 200, 70), rgb(200, 120, 20)), Emblem::Seven, 0.26)},
        {"profile/profile_box_top_top", 916, 20, shaded(rgb(90, 30, 140))},
        {"profile/profile_box_top_middle", 916, 20, shaded(rgb(80, 24, 126))},
        {"profile/profile_box_top_bottom", 916, 20, shaded(rgb(90, 30, 140))},
        {"profile/profile_box_stats", 916, 40, plate(rgb(60, 14, 100), kDeepPlum)},
        // The fold-out bar's arrow: a bold gold chevron across the bar's
        // height, so the bar reads as something to pull open.
        {"profile/profile_expander", 40, 24,
         [](Group& g, double w, double h) {
             auto chevron = polygon(g, {{w * 0.5, h * 0.08}, {w * 0.95, h * 0.78}, {w * 0.78, h * 0.92}, {w * 0.5, h * 0.5},
                                        {w * 0.22, h * 0.92}, {w * 0.05, h * 0.78}});
             chevron->setFill(engine::LinearGradient{rgb(255, 236, 140), kDeepGold});
             chevron->setStroke(kWhite, 1.5);
         }},
        {"profile/profile_levelbar_bg", 300, 30, shaded(rgb(20, 4, 36))},
        {"profile/profile_levelbar_fill", 300, 30, shaded(kGold)},
        {"profile/profile_icon_level", 40, 40, withEmblem(icon("", rgb(90, 170, 250), rgb(30, 90, 190)), Emblem::Star, 0.3)},
        {"profile/profile_lvlup_notification", 36, 36, icon("!", rgb(250, 80, 80), rgb(170, 20, 20))},
        {"profile/profile_box_bottom", 916, 130, plate()},
        {"profile/profile_icon_loyalty", 32, 32, withEmblem(icon("", rgb(200, 120, 250), rgb(120, 40, 190)), Emblem::Crown, 0.3)},
        {"profile/profile_icon_league_up", 32, 32, icon("+", rgb(90, 220, 90), rgb(20, 130, 30))},
        {"profile/profile_icon_league_down", 32, 32, icon("-", rgb(250, 90, 90), rgb(160, 20, 20))},
        {"profile/profile_icon_league_stay", 32, 32, icon("=", rgb(200, 200, 200), rgb(120, 120, 120))},
        {"profile/profile_icon_achievement", 32, 32, icon("A", rgb(250, 200, 70), rgb(200, 120, 20))},
        {"profile/profile_bar_bg", 200, 28, shaded(rgb(20, 4, 36))},
        {"profile/profile_bar_fill", 200, 28, shaded(kGold)},
        {"profile/avatarchangebadge", 36, 36, icon("+", rgb(90, 220, 90), rgb(20, 130, 30))},
        {"profile/achievment-list/cell_bg", 800, 100, plate()},
        {"profile/achievment-list/topcell_bg", 916, 70, plate(rgb(60, 14, 100), kDeepPlum)},
        {"profile/achievment-list/level_indicator", 40, 40, plate(rgb(90, 170, 250), rgb(30, 90, 190))},
        // The row's bar runs from under the title to the collect button,
        // thin enough to end above the row's lower frame.
        {"profile/achievment-list/bar_bg", 460, 14, shaded(rgb(20, 4, 36))},
        {"profile/achievment-list/bar_full", 460, 14, shaded(kGold)},
        {"profile/achievment-list/button", 180, 60, plate(rgb(90, 220, 90), rgb(20, 130, 30))},
    };
    for (const char* rank : {"quartz", "amber", "opal", "jade", "sapphire", "ruby", "emerald", "diamond"}) {
        pictures.push_back({std::string("profile/profile_loyalty_") + rank, 90, 90,
                            icon(std::string(1, static_cast<char>(rank[0] - 32)), rgb(120, 200, 250), rgb(40, 90, 170))});
    }
    for (int division = 1; division <= 11; ++division) {
        pictures.push_back({"league_internal/frame" + std::to_string(division), 158, 158,
                            [](Group& g, double w, double h) {
                                auto ring = engine::Circle::create(&g, w / 2, h / 2, w / 2 - 6);
                                ring->setFillColor(0, 0, 0, 0);
                                ring->setStroke(engine::LinearGradient{kGold, kDeepGold}, 10);
                                // The plate the profile writes the division's name on in black,
                                // across the ring's foot (the name's middle stands 66 below the centre).
                                auto plate = engine::RoundedRect::create(&g, w / 2, h / 2 + 66, 100, 20, 8);
                                plate->setFill(engine::LinearGradient{rgb(255, 236, 150), kGold});
                                plate->setStroke(kDeepGold, 2);
                            }});
    }
    return drawAll(res, pictures);
}

bool drawProfileContent(const std::filesystem::path& content) {
    const auto base = content / "app_production";
    bool ok = drawAll(base / "ingamenotification/achievements",
                      {{"achievement_unlocked", 570, 58, bannerPlate(rgb(120, 60, 160), rgb(40, 10, 70))}});
    // The achievement row shows its icon at 0.7: at 56 square it stands
    // inside the 50-high row with a margin, clear of the row's frame.
    for (int id = 1; id <= 3; ++id) {
        ok &= drawAll(base / "achievements", {{"achievement-" + std::to_string(id), 56, 56,
                                               icon(std::to_string(id), rgb(250, 200, 70), rgb(200, 120, 20))}});
    }
    return ok;
}

}  // namespace artwork

// The league overlay's pictures. Sizes are in pixels, twice the units the
// screens place them in.
#include "app/artwork/leagueScreensArtwork.h"

#include <string>
#include <vector>

#include "tools/artwork/ArtworkKit.h"

namespace artwork {
namespace {

using engine::Color;
using engine::Group;

struct Tier {
    const char* colour;
    Color light, dark;
};
const std::vector<Tier> kTiers = {{"bronze", rgb(220, 150, 110), rgb(110, 60, 40)},
                                  {"silver", rgb(230, 230, 235), rgb(120, 120, 130)},
                                  {"gold", rgb(255, 220, 110), rgb(170, 110, 20)},
                                  {"platinum", rgb(190, 225, 245), rgb(70, 110, 150)}};

// The tier of a division, 10 the lowest: as the league names its colours.
const Tier& tierOf(int division) {
    if (division >= 10) return kTiers[0];
    if (division == 9) return kTiers[1];
    if (division == 8) return kTiers[2];
    return kTiers[3];
}

const Color kNavy = rgb(30, 40, 90), kDeepNavy = rgb(10, 14, 40);

// A division's ring around an avatar, its middle clear.
Paint divisionFrame(int division) {
    const Tier& tier = tierOf(division);
    return [tier](Group& g, double w, double h) {
        auto ring = engine::Ellipse::create(&g, w / 2, h / 2, w - 8, h - 8);
        ring->setFill(rgb(0, 0, 0, 0));
        ring->setStroke(tier.light, std::max(3.0, w * 0.08));
    };
}

// A shield with the division's number.
Paint badge(int division) {
    const Tier& tier = tierOf(division);
    return [division, tier](Group& g, double w, double h) {
        auto shield = polygon(g, {{w * 0.1, h * 0.08}, {w * 0.9, h * 0.08}, {w * 0.9, h * 0.55}, {w / 2, h * 0.95},
                                  {w * 0.1, h * 0.55}});
        shield->setFill(engine::LinearGradient{tier.light, tier.dark});
        shield->setStroke(kWhite, std::max(2.0, w * 0.03));
        letter(g, std::to_string(division), w / 2, h * 0.45, h * 0.38, kWhite);
    };
}

void star(Group& g, double w, double h) {
    polygon(g, starPoints(w / 2, h / 2, std::min(w, h) / 2 - 2, std::min(w, h) / 4.5))
        ->setFill(engine::LinearGradient{rgb(255, 240, 150), kDeepGold});
}

void arrow(Group& g, double w, double h, bool up, Color colour) {
    const double tip = up ? h * 0.1 : h * 0.9, base = up ? h * 0.9 : h * 0.1;
    polygon(g, {{w / 2, tip}, {w * 0.9, (tip + base) / 2}, {w * 0.65, (tip + base) / 2}, {w * 0.65, base},
                {w * 0.35, base}, {w * 0.35, (tip + base) / 2}, {w * 0.1, (tip + base) / 2}})
        ->setFill(colour);
}

void crown(Group& g, double w, double h) {
    polygon(g, {{w * 0.1, h * 0.8}, {w * 0.1, h * 0.3}, {w * 0.3, h * 0.55}, {w / 2, h * 0.2}, {w * 0.7, h * 0.55},
                {w * 0.9, h * 0.3}, {w * 0.9, h * 0.8}})
        ->setFill(engine::LinearGradient{rgb(255, 235, 130), kDeepGold});
}

void user(Group& g, double w, double h) {
    engine::Circle::create(&g, w / 2, h * 0.32, h * 0.2)->setFill(kWhite);
    engine::Ellipse::create(&g, w / 2, h * 0.82, w * 0.7, h * 0.45)->setFill(kWhite);
}

// The end of the own league's bar, rounded on its left.
void barEnd(Group& g, double w, double h) {
    engine::RoundedRect::create(&g, w, h / 2, w * 2, h - 4, (h - 4) / 2)
        ->setFill(engine::LinearGradient{rgb(140, 240, 120), rgb(30, 150, 50)});
}

// A rising cluster of bubbles: small clear rings with a glint, faint and
// of mixed sizes, so the box reads as fizzing and not as holding one grey
// disc; it enters and leaves through the box's edge under the mask, which
// ends inside the gold rim. Faint, so a ring cut by that edge reads as
// fizz passing through rather than as a cut-off button.
void bubble(Group& g, double w, double h) {
    // Centre and diameter of each ring, as shares of the picture.
    static const double rings[][3] = {{0.2, 0.8, 0.12}, {0.55, 0.62, 0.15}, {0.82, 0.85, 0.08},
                                      {0.35, 0.35, 0.09}, {0.75, 0.22, 0.11}, {0.12, 0.12, 0.06},
                                      {0.45, 0.9, 0.07}, {0.88, 0.5, 0.06}, {0.1, 0.5, 0.08}};
    for (const auto& r : rings) {
        const double x = w * r[0], y = h * r[1], d = w * r[2];
        auto ring = engine::Ellipse::create(&g, x, y, d, d);
        ring->setFill(rgb(255, 255, 255, 0.05));
        ring->setStroke(rgb(220, 235, 255, 0.25), 1.5);
        engine::Ellipse::create(&g, x - d * 0.14, y - d * 0.16, d * 0.2, d * 0.14)->setFill(rgb(255, 255, 255, 0.35));
    }
}

void barMiddle(Group& g, double w, double h) {
    box(g, w / 2, h / 2, w, h - 4, engine::LinearGradient{rgb(140, 240, 120), rgb(30, 150, 50)});
}

// A tab button: a round icon plate with the tab's sign, lit when it is the open tab.
Paint tabButton(const char* sign, bool on) {
    return wordedDisc(on ? rgb(255, 210, 80) : rgb(70, 90, 160), on ? rgb(200, 110, 10) : rgb(25, 35, 80), sign);
}

std::vector<Picture> pictures() {
    std::vector<Picture> list = {
        {"league/menu_bg", 180, 620, gradientPlate(kNavy, kDeepNavy, kGold, 0.08)},
        {"league/menu_ipx_bg", 220, 620, gradientPlate(kNavy, kDeepNavy, kGold, 0.08)},
        {"league/player_content_bg", 700, 480, gradientPlate(rgb(45, 60, 130), rgb(15, 20, 60), kGold, 0.06)},
        {"league/banner_bg", 260, 520, gradientPlate(rgb(80, 40, 140), rgb(25, 10, 60), kGold, 0.08)},
        {"league/rowbg_off", 720, 64, gradientPlate(rgb(50, 60, 120), rgb(25, 30, 70), rgb(120, 130, 200), 0.3)},
        // The player's own row stands out by a lighter violet and a gold rim,
        // dark enough that its white words, muted gold points and level star read.
        {"league/rowbg_on", 720, 64, gradientPlate(rgb(120, 70, 175), rgb(65, 30, 105), kGold, 0.4)},
        // The button writes its own label on the plate.
        {"league/btn_myrank", 200, 50, gradientPlate(rgb(120, 220, 90), rgb(30, 140, 40), kWhite, 0.5)},
        {"league/bigstarbg_star_sides", 40, 40, star},
        // Large enough to carry a two-digit level on its middle.
        {"league/row_star", 56, 56, star},
        {"league/top_chip", 40, 40, withChipMark(wordedDisc(rgb(255, 230, 130), kDeepGold, ""), kWhite)},
        {"league/end_bar_fill_left", 20, 32, barEnd},
        {"league/end_bar_fill_middle", 8, 32, barMiddle},
        {"league/fill_bubbles", 240, 240, bubble},
        {"league/fill_bubbles2", 180, 180, bubble},
        {"league/ico_up", 40, 40, [](Group& g, double w, double h) { arrow(g, w, h, true, rgb(48, 209, 109)); }},
        {"league/ico_down", 40, 40, [](Group& g, double w, double h) { arrow(g, w, h, false, rgb(231, 37, 125)); }},
        {"league/ico_crown", 40, 40, crown},
        {"league/ico_user", 40, 40, user},
        // The rail under the overview's ten division columns, 40 units apart.
        {"league/overview_bar", 820, 24, gradientPlate(rgb(60, 70, 140), rgb(20, 25, 70), kGold, 0.5)},
        {"league/overview_pointer", 40, 40, [](Group& g, double w, double h) { arrow(g, w, h, false, kGold); }},
        // A soft warm halo behind the player's own column: no star points
        // poking out beside the division's shield.
        {"league/stage_highlight", 120, 120,
         [](Group& g, double w, double h) {
             engine::Ellipse::create(&g, w / 2, h / 2, w, h)
                 ->setFill(engine::RadialGradient{rgb(255, 230, 140, 0.7), rgb(255, 230, 140, 0)});
         }},
    };
    // The side menu's tabs: the league's trophy, the ranking's podium, the
    // overview's list of divisions; help keeps its question mark.
    const std::vector<std::pair<const char*, Emblem>> tabs = {
        {"glimmoraliga", Emblem::Trophy}, {"ranking", Emblem::Podium}, {"overview", Emblem::List}};
    for (const auto& [slug, kind] : tabs) {
        list.push_back({std::string("league/btn_") + slug + "_on", 80, 80, withEmblem(tabButton("", true), kind, 0.27)});
        list.push_back({std::string("league/btn_") + slug + "_off", 80, 80, withEmblem(tabButton("", false), kind, 0.27)});
    }
    list.push_back({"league/btn_help_on", 80, 80, tabButton("?", true)});
    list.push_back({"league/btn_help_off", 80, 80, tabButton("?", false)});
    for (int division = 1; division <= 10; ++division) {
        list.push_back({"league/bigbadge" + std::to_string(division), 200, 200, badge(division)});
        list.push_back({"league/badge" + std::to_string(division), 100, 100, badge(division)});
        // A division's column in the overview: a dim pane its bubbles rise through.
        list.push_back({"league/stage" + std::to_string(division), 72, 120,
                        gradientPlate(rgb(50, 60, 130, 0.55), rgb(15, 20, 60, 0.55), rgb(120, 130, 200, 0.6), 0.15)});
    }
    for (int division = 1; division <= 11; ++division) {
        list.push_back({"league/frame_ranking_" + std::to_string(division), 72, 72, divisionFrame(division)});
        // The single-player frame of the race result layers: shown at 0.55
        // round a 40-unit avatar, so drawn 84 units wide with its ring over
        // the avatar's rim.
        list.push_back({"league/frame_solo_" + std::to_string(division), 168, 168,
                        [tier = tierOf(division)](Group& g, double w, double h) {
                            auto ring = engine::Ellipse::create(&g, w / 2, h / 2, w - 18, h - 18);
                            ring->setFill(rgb(0, 0, 0, 0));
                            ring->setStroke(tier.light, w * 0.1);
                        }});
    }
    for (const Tier& tier : kTiers) {
        // The frame shows the three stars' sockets, so that a frame whose
        // stars are not collected yet reads as "none of three". Just wider
        // than the three stars, so it stays inside the details box's rim.
        list.push_back({std::string("league/bigstarbg_") + tier.colour, 188, 72,
                        [plate = gradientPlate(tier.dark, rgb(20, 20, 40), tier.light, 0.5)](engine::Group& g, double w,
                                                                                              double h) {
                            plate(g, w, h);
                            for (int n = -1; n <= 1; ++n) {
                                auto socket = polygon(g, starPoints(w / 2 + 60 * n, h / 2, h * 0.26, h * 0.11));
                                socket->setFill(engine::Color{0, 0, 0, 0.35});
                                socket->setStroke(engine::Color{1, 1, 1, 0.35}, 2);
                            }
                        }});
        list.push_back({std::string("league/display_") + tier.colour, 400, 80,
                        gradientPlate(tier.light, tier.dark, kWhite, 0.3)});
    }
    return list;
}

}  // namespace

bool drawLeagueScreensArtwork(const std::filesystem::path& res, const std::filesystem::path& masks) {
    bool ok = drawAll(res, pictures());
    ok &= drawAll(masks, {{"leaguemask", 700, 480, maskBox(14, 0.06)}});
    return ok;
}

}  // namespace artwork

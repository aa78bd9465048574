// The level-up screens: a gold star on a fan of rays, chip stacks, framed
// boxes and cards in the colour of their reward, each with an emblem for
// what it stands for.
#include "app/artwork/levelUpArtwork.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "tools/artwork/ArtworkKit.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"

namespace artwork {
namespace {

using engine::Group;

// Each ray widens out from the centre, then narrows to a point at the rim,
// and fades on its way out: shorter copies of it lie over its inner part, so
// the fan ends in soft tips instead of a ring of flat cut ends.
Paint rays(engine::Color colour, int count) {
    return [=](Group& g, double w, double h) {
        const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2;
        constexpr double kWidest = 0.8;
        const std::vector<double> lengths{1, 0.94, 0.88, 0.82, 0.76, 0.7, 0.64, 0.58};
        // The copies over the middle add up to the colour's own alpha.
        const double each = 1 - std::pow(1 - colour.a, 1.0 / static_cast<double>(lengths.size()));
        const double slope = std::tan(std::numbers::pi / count / 2);
        for (int i = 0; i < count; ++i) {
            const double a = 2 * std::numbers::pi * i / count;
            const double dx = std::cos(a), dy = std::sin(a);
            for (double length : lengths) {
                const double reach = length * r, wide = kWidest * reach, half = wide * slope;
                auto ray = polygon(g, {{cx, cy},
                                       {cx + dx * wide + dy * half, cy + dy * wide - dx * half},
                                       {cx + dx * reach, cy + dy * reach},
                                       {cx + dx * wide - dy * half, cy + dy * wide + dx * half}});
                ray->setFillColor(colour.r, colour.g, colour.b, each);
            }
        }
    };
}

// The lower half of a ray circle (two of them, one turned, make the circle).
void halfRays(Group& g, double w, double h) {
    const int count = 9;
    for (int i = 0; i < count; ++i) {
        const double a = std::numbers::pi * (i + 0.5) / count + std::numbers::pi, spread = std::numbers::pi / count / 3;
        auto ray = polygon(g, {{w / 2, h},
                               {w / 2 + w / 2 * std::cos(a - spread), h + h * std::sin(a - spread)},
                               {w / 2 + w / 2 * std::cos(a + spread), h + h * std::sin(a + spread)}});
        ray->setFillColor(0.97, 0.3, 0.95, 0.45);
    }
}

Paint star(engine::Color top, engine::Color bottom) {
    return [=](Group& g, double w, double h) {
        auto shape = polygon(g, starPoints(w / 2, h * 0.54, std::min(w, h) * 0.48, std::min(w, h) * 0.24));
        shape->setFill(engine::LinearGradient{top, bottom});
        shape->setStroke(kWhite, 3);
    };
}

// An event's level star: the label stands in the upper point, above the level
// number the overlay writes on the middle, since the loyalty banderole lies
// over the star's lower part.
Paint labelledStar(const std::string& label) {
    return [=](Group& g, double w, double h) {
        star(kGold, kDeepGold)(g, w, h);
        letter(g, label, w / 2, h * 0.285, h * 0.065, rgb(120, 20, 110));
    };
}

void chipStack(Group& g, double w, double h) {
    for (int i = 0; i < 5; ++i) {
        auto chip = engine::RoundedRect::create(&g, w / 2, h - 8 - i * (h - 16) / 5, w - 8, (h - 16) / 5, 6);
        chip->setFill(engine::LinearGradient{kGold, kDeepGold});
        chip->setStroke(kWhite, 1);
    }
}

Paint plate(engine::Color top, engine::Color bottom, double radius) {
    return [=](Group& g, double w, double h) {
        auto p = engine::RoundedRect::create(&g, w / 2, h / 2, w - 4, h - 4, radius);
        p->setFill(engine::LinearGradient{top, bottom});
        p->setStroke(kGold, 2);
    };
}

Paint titlePlate(const std::string& title) {
    return [=](Group& g, double w, double h) {
        plate(rgb(200, 40, 190), rgb(90, 20, 120), 20)(g, w, h);
        fitWidth(*letter(g, title, w / 2, h / 2, h * 0.5, kWhite), w * 0.9);
    };
}

Paint card(engine::Color top, engine::Color bottom, const std::string& mark) {
    return [=](Group& g, double w, double h) {
        plate(top, bottom, 10)(g, w, h);
        letter(g, mark, w / 2, h * 0.3, h * 0.22, kWhite);
    };
}

// A reward card with its emblem where the mark stands.
Paint emblemCard(engine::Color top, engine::Color bottom, Emblem kind) {
    return [=](Group& g, double w, double h) {
        plate(top, bottom, 10)(g, w, h);
        emblem(g, kind, w / 2, h * 0.3, h * 0.12);
    };
}

// The locked card writes its title in light grey and its value in near
// black: the card is near black where the title stands and carries a light
// strip under the value, 16 of its 95 units above its foot, so both read.
void lockedCard(Group& g, double w, double h) {
    card(rgb(46, 46, 54), rgb(16, 16, 22), "f")(g, w, h);
    auto strip = engine::RoundedRect::create(&g, w / 2, h * (1 - 16.0 / 95), w - 20, h * 0.2, 8);
    strip->setFill(engine::LinearGradient{rgb(225, 225, 230), rgb(180, 180, 188)});
}

Paint roundIcon(engine::Color colour, const std::string& mark) {
    return [=](Group& g, double w, double h) {
        auto c = engine::Circle::create(&g, w / 2, h / 2, std::min(w, h) / 2 - 2);
        c->setFillColor(colour.r, colour.g, colour.b, colour.a);
        c->setStroke(kWhite, 2);
        letter(g, mark, w / 2, h / 2, h * 0.45, kWhite);
    };
}

// A reward icon's disc in the upper part of its picture: the shared reward
// icon writes its value and description over the picture's lower part.
Paint raisedIcon(engine::Color colour, const std::string& mark) {
    return [=](Group& g, double w, double h) {
        const double r = h * 0.27, cy = h * 0.28;
        auto c = engine::Circle::create(&g, w / 2, cy, r);
        c->setFillColor(colour.r, colour.g, colour.b, colour.a);
        c->setStroke(kWhite, 2);
        letter(g, mark, w / 2, cy, r * 0.9, kWhite);
    };
}

// A round button whose label the view writes over the disc's lower part:
// the mark sits in the upper part, clear of it.
Paint labelledRoundIcon(engine::Color colour, const std::string& mark) {
    return [=](Group& g, double w, double h) {
        auto c = engine::Circle::create(&g, w / 2, h / 2, std::min(w, h) / 2 - 2);
        c->setFillColor(colour.r, colour.g, colour.b, colour.a);
        c->setStroke(kWhite, 2);
        letter(g, mark, w / 2, h * 0.36, h * 0.38, kWhite);
    };
}

Paint dot(engine::Color colour) {
    return [=](Group& g, double w, double h) {
        auto c = engine::Circle::create(&g, w / 2, h / 2, std::min(w, h) / 2);
        c->setFillColor(colour.r, colour.g, colour.b, colour.a);
    };
}

void upArrow(Group& g, double w, double h) {
    auto arrow = polygon(g, {{w / 2, 0}, {w, h * 0.6}, {w * 0.65, h * 0.6}, {w * 0.65, h}, {w * 0.35, h},
                             {w * 0.35, h * 0.6}, {0, h * 0.6}});
    arrow->setFillColor(0.3, 0.9, 0.3);
}

// The stats' pictograms, white on their disc: a low and a tall stack of
// chips for the bets, a play sign for the video bonus, a wheel for the
// magic bonus, a shield for the league, a slot's seven for a new game and a
// flag for the road.
enum class Stat { MinBet, MaxBet, Video, Wheel, League, Game, Road };

Paint statIcon(engine::Color colour, Stat kind) {
    return [=](Group& g, double w, double h) {
        roundIcon(colour, "")(g, w, h);
        const double cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.3;
        const auto stack = [&](int chips) {
            for (int i = 0; i < chips; ++i) {
                auto chip = engine::Ellipse::create(&g, cx, cy + r * 0.7 - i * r * 0.36, r * 1.4, r * 0.5);
                chip->setFill(kWhite);
                chip->setStroke(colour, 2);
            }
        };
        switch (kind) {
            case Stat::MinBet: stack(2); break;
            case Stat::MaxBet: stack(5); break;
            case Stat::Video:
                polygon(g, {{cx - r * 0.55, cy - r * 0.75}, {cx + r * 0.8, cy}, {cx - r * 0.55, cy + r * 0.75}})->setFill(kWhite);
                break;
            case Stat::Wheel: {
                auto rim = engine::Circle::create(&g, cx, cy, r * 0.85);
                rim->setFillColor(0, 0, 0, 0);
                rim->setStroke(kWhite, 3);
                for (int i = 0; i < 4; ++i) {
                    const double a = i * 3.14159265358979 / 4;
                    strokes(g, {{cx - std::cos(a) * r * 0.85, cy - std::sin(a) * r * 0.85},
                                {cx + std::cos(a) * r * 0.85, cy + std::sin(a) * r * 0.85}},
                            kWhite, 2);
                }
                break;
            }
            case Stat::League:
                polygon(g, {{cx - r * 0.75, cy - r * 0.8}, {cx + r * 0.75, cy - r * 0.8}, {cx + r * 0.7, cy + r * 0.1},
                            {cx, cy + r * 0.9}, {cx - r * 0.7, cy + r * 0.1}})
                    ->setFill(kWhite);
                break;
            case Stat::Game: letter(g, "7", cx, cy, h * 0.5, kWhite); break;
            case Stat::Road:
                strokes(g, {{cx - r * 0.5, cy + r * 0.9}, {cx - r * 0.5, cy - r * 0.9}}, kWhite, 3);
                polygon(g, {{cx - r * 0.5, cy - r * 0.9}, {cx + r * 0.8, cy - r * 0.55}, {cx - r * 0.5, cy - r * 0.2}})
                    ->setFill(kWhite);
                break;
        }
    };
}

std::vector<Picture> pictures() {
    const auto magenta = rgb(200, 40, 190), violet = rgb(90, 20, 120), blue = rgb(40, 90, 200), navy = rgb(20, 40, 110);
    const auto green = rgb(40, 170, 90), deepGreen = rgb(10, 90, 40);
    const auto orange = rgb(240, 120, 30), brown = rgb(140, 60, 10);
    std::vector<Picture> list = {
        // Nearly opaque: the coin stream falls behind the star and its rays, and
        // through faint rays it looked as if it fell in front of them.
        {"levelup/rays", 640, 640, rays(rgb(190, 120, 170, 0.85), 16)},
        {"levelup/multiplier_rays", 640, 640, rays(rgb(200, 120, 40, 0.85), 16)},
        {"levelup/lvlup_star", 340, 320, star(kGold, kDeepGold)},
        {"levelup/lvlup_txt", 340, 80, titlePlate("LEVEL-AUFSTIEG")},
        {"levelup/lvlup_txt_fr", 340, 80, titlePlate("NIVEAU")},
        {"levelup/chipsstack_r", 100, 140, chipStack},
        {"levelup/amountbox", 520, 128, plate(violet, rgb(40, 10, 60), 16)},
        {"levelup/multiplier_amountbox", 520, 128, plate(orange, brown, 16)},
        {"levelup/levelup_loyalty_banderole", 440, 48, plate(blue, navy, 8)},
        {"levelup/levelup_loyalty_badge", 56, 56, withEmblem(roundIcon(blue, ""), Emblem::Crown, 0.3)},
        {"levelup/particle_magenta", 38, 38, dot(rgb(255, 90, 240))},
        {"levelup/multiplier_info", 460, 88, plate(orange, brown, 12)},
        {"levelup/multiplier_display", 180, 180, roundIcon(orange, "")},
        {"levelup/card_bonus", 100, 190, [](Group& g, double w, double h) {
             card(kGold, kDeepGold, "")(g, w, h);
             chipMark(g, w / 2, h * 0.3, h * 0.1, kWhite);
         }},
        {"levelup/card_fb", 100, 190, card(blue, navy, "f")},
        {"levelup/card_fb_lock", 100, 190, lockedCard},
        {"levelup/card_loyaltypoints", 100, 190, emblemCard(magenta, violet, Emblem::Crown)},
        {"levelup/card_magic", 100, 190, emblemCard(rgb(120, 60, 220), rgb(50, 20, 120), Emblem::Wand)},
        {"levelup/card_maxbet", 100, 190, emblemCard(green, deepGreen, Emblem::ArrowUp)},
        {"levelup/card_treasurecard", 100, 190, emblemCard(orange, brown, Emblem::Chest)},
        {"levelup/card_journey", 100, 190, emblemCard(rgb(30, 160, 200), rgb(10, 70, 110), Emblem::Compass)},
        {"levelup/card_league", 100, 190, emblemCard(rgb(200, 40, 60), rgb(100, 10, 20), Emblem::Trophy)},
        {"levelup/badge", 120, 48, plate(rgb(220, 30, 40), rgb(120, 10, 20), 10)},
        {"levelup/ico_btn_fb", 60, 60, roundIcon(blue, "f")},
        {"common/fb_share_round", 120, 120, labelledRoundIcon(blue, "f")},
        {"levelup/icons/lvlup_stats_bg", 200, 220, plate(violet, rgb(40, 10, 60), 12)},
        {"levelup/icons/profile_stats_incr_notifi", 24, 28, upArrow},
        {"levelup/maxlvl/rays", 840, 420, halfRays},
        {"levelup/maxlvl/lvlup_star", 420, 400, star(rgb(255, 120, 250), magenta)},
        // Low enough that the row, 95 below the centre, ends a clear gap
        // above the tap hint, yet above its icons. The cards overlap by 7 units: the plate keeps 6 units clear at each
        // side, so neighbours stand a small gap apart instead of on each other.
        {"levelup/maxlvl/lvlup_stats", 220, 170,
         [violet](Group& g, double w, double h) {
             auto inner = engine::Group::create(&g);
             inner->setX(12);
             plate(violet, rgb(40, 10, 60), 12)(*inner, w - 24, h);
         }},
        {"levelup/maxlvl/particle_magenta", 32, 32, dot(rgb(255, 90, 240))},
        {"levelup/maxlvl/particle_yellow", 32, 32, dot(rgb(255, 230, 90))},
        {"rewards/reward_maxbet", 160, 160, roomBelow(withEmblem(raisedIcon(green, ""), Emblem::ArrowUp, 0.17, 0.22))},
        {"rewards/reward_feature", 160, 160, roomBelow(raisedIcon(orange, "!"))},
    };
    const struct {
        const char* slug;
        engine::Color colour;
        Stat kind;
    } icons[] = {{"minbet", green, Stat::MinBet},
                 {"maxbet", green, Stat::MaxBet},
                 {"video", blue, Stat::Video},
                 {"mbwheel", rgb(120, 60, 220), Stat::Wheel},
                 {"league", rgb(200, 40, 60), Stat::League},
                 {"game", orange, Stat::Game},
                 {"r2v", rgb(30, 160, 200), Stat::Road}};
    // Small enough that a stat box's icon, 16 above its centre, ends above the
    // heading 10 below it, and that the profile's lines, each led by the icon
    // at half size, stay apart.
    list.push_back({"levelup/icons/lvlup_stat_icon_chips", 64, 64, withChipMark(roundIcon(kGold, ""), kWhite)});
    for (const auto& icon : icons) {
        list.push_back({std::string("levelup/icons/lvlup_stat_icon_") + icon.slug, 64, 64, statIcon(icon.colour, icon.kind)});
    }
    return list;
}

}  // namespace

bool drawLevelUpArtwork(const std::filesystem::path& res) { return drawAll(res, pictures()); }

bool drawLevelUpContent(const std::filesystem::path& content) {
    const auto folder = content / "app_production" / "events" / "level-vezevid-levelupstar";
    return drawAll(folder, {{"star_de", 180, 170, labelledStar("LEVEL")}, {"star_en", 180, 170, labelledStar("LEVEL")}});
}

}  // namespace artwork

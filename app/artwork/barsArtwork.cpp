// The lobby bars' pictures. Sizes are in pixels, twice the units the bars
// place them in: the top bar is 44 high, the bottom bar 60, entry icons
// about 36 across.
#include "app/artwork/barsArtwork.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "tools/artwork/ArtworkKit.h"

namespace artwork {
namespace {

using engine::Color;
using engine::Group;


// Walks once round the centre and takes the outer and the inner radius in turn, so the outline has
// two points per tip. For 5 tips that is 10 points, 36 degrees apart. The points come in order
// round the shape, ready for polygon.
std::vector<engine::Point> starPoints(double cx, double cy, double outer, double inner, int tips) {
    std::vector<engine::Point> points;
    for (int i = 0; i < tips * 2; ++i) {
        // The quarter turn back puts the first point straight above the centre, as y grows
        // downwards; without it a star would lie with its first tip to the right.
        const double angle = std::numbers::pi * i / tips - std::numbers::pi / 2;
        const double r = i % 2 == 0 ? outer : inner;
        points.push_back({cx + std::cos(angle) * r, cy + std::sin(angle) * r});
    }
    return points;
}

// A bar's panel: a purple gradient with a gold edge on the side that meets
// the lobby.
Paint barPanel(bool edgeBelow) {
    // Captures by value, as the painter is called after this function has returned and its
    // argument is gone. The other painters built from arguments here do the same.
    return [=](Group& g, double w, double h) {
        box(g, w / 2, h / 2, w, h, engine::LinearGradient{rgb(110, 40, 160), rgb(50, 14, 90)});
        // The strip is placed by its centre and is 4 high, so 2 in from the edge makes it lie
        // flush. For a height of 88 with the edge below, the centre is 86 and the strip covers 84
        // to 88.
        box(g, w / 2, edgeBelow ? h - 2 : 2, w, 4, kGold);
    };
}

// A rounded panel with fully round ends.
Paint pill(Color top, Color bottom, Color ring, double stroke) {
    return [=](Group& g, double w, double h) {
        // The shape is inset by one stroke width on each side to leave room for the ring. The
        // radius is half of the shrunken short side, which is what makes the ends full half
        // circles: 300 by 52 with stroke 3 gives a shape of 294 by 46 and a radius of 23.
        auto p = engine::RoundedRect::create(&g, w / 2, h / 2, w - 2 * stroke, h - 2 * stroke, std::min(w, h) / 2 - stroke);
        p->setFill(engine::LinearGradient{top, bottom});
        p->setStroke(ring, stroke);
    };
}

// The common base of the round buttons and icons. The radius follows the shorter side, less 3 for
// the ring, so a 64 pixel picture gets a radius of 29. Callers draw their mark after it, or the
// disc would cover the mark.
Paint disc(Color top, Color bottom, Color ring) {
    return [=](Group& g, double w, double h) {
        auto d = engine::Circle::create(&g, w / 2, h / 2, std::min(w, h) / 2 - 3);
        d->setFill(engine::LinearGradient{top, bottom});
        d->setStroke(ring, 3);
    };
}

// A disc with a mark on it.
Paint markedDisc(Color top, Color bottom, std::string mark) {
    return [=](Group& g, double w, double h) {
        disc(top, bottom, kWhite)(g, w, h);
        letter(g, mark, w / 2, h / 2 + 1, h * 0.5, kWhite);
    };
}

// The arrow is a triangle with its tip at 0.28 of the width and a shaft from 0.54 to 0.70. The
// head ends at 0.58, so the two overlap and no gap shows between them.
void backButton(Group& g, double w, double h) {
    disc(rgb(150, 80, 210), rgb(70, 20, 120), kWhite)(g, w, h);
    polygon(g, {{w * 0.28, h / 2}, {w * 0.58, h * 0.26}, {w * 0.58, h * 0.74}})->setFill(kWhite);
    box(g, w * 0.62, h / 2, w * 0.16, h * 0.18, kWhite);
}

// Two crossed bars make the plus. One takes its length from the width and the other from the
// height, so its arms are equal only in a square picture.
void shopButton(Group& g, double w, double h) {
    disc(rgb(130, 225, 80), rgb(30, 140, 40), kWhite)(g, w, h);
    box(g, w / 2, h / 2, w * 0.5, h * 0.14, kWhite);
    box(g, w / 2, h / 2, w * 0.14, h * 0.5, kWhite);
}

// Both radii come from the width alone, so the picture needs to be about as high as it is wide for
// the tips to fit.
void levelStar(Group& g, double w, double h) {
    auto star = polygon(g, starPoints(w / 2, h / 2, w * 0.48, w * 0.24, 5));
    star->setFill(engine::LinearGradient{rgb(120, 200, 255), rgb(30, 90, 200)});
    star->setStroke(kWhite, 2);
}

void coin(Group& g, double w, double h) {
    auto outer = engine::Circle::create(&g, w / 2, h / 2, w / 2 - 2);
    outer->setFill(engine::LinearGradient{kGold, kDeepGold});
    outer->setStroke(rgb(150, 90, 10), 2);
    auto inner = engine::Circle::create(&g, w / 2, h / 2, w * 0.3);
    // A fill with zero alpha leaves only the ring, so the outer disc's gold shows through the
    // middle.
    inner->setFillColor(0, 0, 0, 0);
    inner->setStroke(rgb(255, 235, 150), 2);
}

// The side menu is a rail docked to the screen's right edge: its plate runs
// on past the picture's right side, so its rim and corners show on the left
// only and it reads as fixed to the edge, not as a panel cut by the screen.
void sideRail(Group& g, double w, double h) {
    // At 128 wide the plate runs from 8 to 152, 24 past the picture. The corner radius at 416 high
    // is about 25, so the right corners fall almost wholly outside. A taller picture has a larger
    // radius and needs more overhang to keep them hidden.
    const double left = 8, overhang = 24;
    auto shape = engine::RoundedRect::create(&g, (left + w + overhang) / 2, h / 2, w + overhang - left, h - 6, h * 0.06);
    shape->setFill(engine::LinearGradient{rgb(110, 40, 160, 0.92), rgb(50, 14, 90, 0.92)});
    shape->setStroke(kGold, 4);
}

// Four tips with an inner radius a fifth of the outer one give thin spikes instead of a full star.
void sparkle(Group& g, double w, double h) {
    polygon(g, starPoints(w / 2, h / 2, w * 0.5, w * 0.1, 4))->setFill(kWhite);
}

// The order matters, as later parts cover earlier ones. At 72 high the body starts at 18.7 and the
// lid reaches down to 33.1 over it; the gold band from 32.4 to 39.6 then hides the lid's lower
// edge, and the clasp lies on the band.
void chest(Group& g, double w, double h) {
    box(g, w / 2, h * 0.62, w - 4, h * 0.72, engine::LinearGradient{rgb(170, 100, 40), rgb(100, 50, 15)});
    auto lid = engine::RoundedRect::create(&g, w / 2, h * 0.26, w - 4, h * 0.4, 10);
    lid->setFill(engine::LinearGradient{rgb(200, 130, 60), rgb(140, 80, 30)});
    box(g, w / 2, h * 0.5, w - 4, h * 0.1, kGold);
    box(g, w / 2, h * 0.56, w * 0.16, h * 0.24, kGold);
}

// A white field in a 2 pixel black border. It is drawn at the chest picture's size, 84 by 72, so
// the white runs from 2 to 82 across just as the chest's body does; the two sizes belong together.
void chestMask(Group& g, double w, double h) {
    box(g, w / 2, h / 2, w, h, Color{0, 0, 0, 1});
    box(g, w / 2, h / 2, w - 4, h - 4, kWhite);
}

// Fades to the same colour at zero alpha, not to clear black, so the rim keeps its hue and does
// not darken on the way out. The extra colour argument means the list wraps this in a lambda.
void glow(Group& g, double w, double h, Color c) {
    auto e = engine::Ellipse::create(&g, w / 2, h / 2, w, h);
    e->setFill(engine::RadialGradient{c, Color{c.r, c.g, c.b, 0}});
}

// A soft band of light that sweeps over a picture: clear at both sides,
// brightest in its middle, so no hard edge shows where it passes.
void gloss(Group& g, double w, double h) {
    // A soft sheen over the whole width: a bright narrow core reads as a
    // hard stripe wherever the sweep is caught.
    const Color clear{1, 1, 1, 0}, bright{1, 1, 1, 0.35};
    // Two halves meet in the middle at the same bright colour, so the seam does not show. At 40
    // wide they cover 0 to 20 and 20 to 40.
    box(g, w * 0.25, h / 2, w * 0.5, h, engine::LinearGradient{clear, bright, engine::GradientDirection::Right});
    box(g, w * 0.75, h / 2, w * 0.5, h, engine::LinearGradient{bright, clear, engine::GradientDirection::Right});
}

// Higher divisions are the lower leagues: 10 and up are bronze, 9 is silver, 8 is gold, and
// anything below 8 falls through to light blue. The rank bubbles call this too, with 11, 9, 8 and
// 7 standing for their metals, so a bubble and its shield keep the same colour.
Color metalOf(int division) {
    if (division >= 10) return rgb(205, 127, 50);
    if (division == 9) return rgb(200, 200, 210);
    if (division == 8) return kGold;
    return rgb(120, 200, 255);
}

Paint leagueShield(int division) {
    return [=](Group& g, double w, double h) {
        const Color metal = metalOf(division);
        auto shield = polygon(g, {{w * 0.1, h * 0.1}, {w * 0.9, h * 0.1}, {w * 0.9, h * 0.5}, {w / 2, h * 0.95},
                                  {w * 0.1, h * 0.5}});
        // Each channel is scaled alone and alpha is set to 1, so the lower end is a darker shade
        // of the same metal and stays opaque.
        shield->setFill(engine::LinearGradient{metal, Color{metal.r * 0.6, metal.g * 0.6, metal.b * 0.6, 1}});
        shield->setStroke(kWhite, 3);
        // An emblem, not the division's number: the bottom bar lays the
        // player's rank in a bubble across the shield, and two numbers on one
        // badge read as one muddle. The screens that show a shield name its
        // division beside it.
        auto star = polygon(g, starPoints(w / 2, h * 0.55, h * 0.2, h * 0.085, 5));
        // Scaling by 0.85 and adding 0.15 tints towards white without leaving the range: a channel
        // at 1 stays at 1, and one at 0 rises to 0.15.
        star->setFill(engine::LinearGradient{kWhite, Color{metal.r * 0.85 + 0.15, metal.g * 0.85 + 0.15, metal.b * 0.85 + 0.15, 1}});
        star->setStroke(Color{metal.r * 0.4, metal.g * 0.4, metal.b * 0.4, 1}, 1.5);
    };
}

// The shackle is a closed ring and has to be drawn first. At 36 high it reaches down to 20.5 while
// the body starts at 14.4, so the body covers its lower part and only the arch is left.
void lock(Group& g, double w, double h) {
    auto shackle = engine::RoundedRect::create(&g, w / 2, h * 0.32, w * 0.56, h * 0.5, w * 0.26);
    shackle->setFillColor(0, 0, 0, 0);
    shackle->setStroke(rgb(200, 200, 210), 4);
    auto body = engine::RoundedRect::create(&g, w / 2, h * 0.68, w - 4, h * 0.56, 4);
    body->setFill(engine::LinearGradient{rgb(220, 220, 230), rgb(130, 130, 145)});
}

Paint gem(Color colour) {
    return [=](Group& g, double w, double h) {
        // The corners stay 2 pixels inside the picture to leave room for the outline. The widest
        // point is at 0.4 of the height, which makes the lower part longer, as on a cut stone.
        auto d = polygon(g, {{w / 2, 2}, {w - 2, h * 0.4}, {w / 2, h - 2}, {2, h * 0.4}});
        d->setFill(engine::LinearGradient{Color{1, 1, 1, 1}, colour});
        d->setStroke(kWhite, 1.5);
    };
}

void iconShadow(Group& g, double w, double h) {
    auto e = engine::Ellipse::create(&g, w / 2, h / 2, w - 2, h - 2);
    e->setFillColor(0, 0, 0, 0.45);
}

void badge(Group& g, double w, double h) {
    disc(rgb(255, 80, 80), rgb(190, 20, 30), kWhite)(g, w, h);
    letter(g, "!", w / 2, h / 2 + 1, h * 0.6, kWhite);
}

void wheel(Group& g, double w, double h) {
    // Keep this even: the colours alternate by index, and with an odd count the last segment would
    // have the same colour as the first one beside it.
    constexpr int kSegments = 8;
    const double r = w / 2 - 3;
    for (int i = 0; i < kSegments; ++i) {
        // Each segment ends at the angle where the next begins, so no gap opens between them. With
        // eight, the first spans 0 to 45 degrees.
        const double a0 = 2 * std::numbers::pi * i / kSegments, a1 = 2 * std::numbers::pi * (i + 1) / kSegments;
        polygon(g, {{w / 2, h / 2}, {w / 2 + std::cos(a0) * r, h / 2 + std::sin(a0) * r},
                    {w / 2 + std::cos(a1) * r, h / 2 + std::sin(a1) * r}})
            ->setFill(i % 2 == 0 ? rgb(200, 60, 230) : rgb(120, 20, 170));
    }
    // Drawn after the segments so that the gold line lies over their outer corners, which sit on
    // the same radius.
    auto rim = engine::Circle::create(&g, w / 2, h / 2, r);
    rim->setFillColor(0, 0, 0, 0);
    rim->setStroke(kGold, 4);
    engine::Circle::create(&g, w / 2, h / 2, w * 0.1)->setFill(kGold);
}

void card(Group& g, double w, double h) {
    // Narrower than the square picture so that it reads as an upright card: in 72 by 72 it is
    // about 45 wide and 64 high.
    auto c = engine::RoundedRect::create(&g, w / 2, h / 2, w * 0.62, h - 8, 6);
    c->setFill(engine::LinearGradient{rgb(255, 240, 140), rgb(230, 160, 30)});
    c->setStroke(kWhite, 3);
    letter(g, "?", w / 2, h / 2, h * 0.45, rgb(150, 70, 10));
}

// The side menu's entry icons: a disc with a white mark drawn on it.
void gearIcon(Group& g, double w, double h) {
    disc(rgb(120, 130, 150), rgb(50, 56, 72), kWhite)(g, w, h);
    // With the radii this close, 0.34 and 0.25 of the width, the eight star tips read as short
    // teeth.
    auto gear = polygon(g, starPoints(w / 2, h / 2, w * 0.34, w * 0.25, 8));
    gear->setFill(kWhite);
    // The hub is close to the disc's dark lower colour, so it looks like a hole through the white
    // gear.
    engine::Circle::create(&g, w / 2, h / 2, w * 0.1)->setFill(rgb(60, 66, 84));
}

void languageIcon(Group& g, double w, double h) {
    disc(rgb(80, 170, 255), rgb(20, 80, 190), kWhite)(g, w, h);
    const double r = w * 0.3;
    auto globe = engine::Circle::create(&g, w / 2, h / 2, r);
    globe->setFillColor(0, 0, 0, 0);
    globe->setStroke(kWhite, 2.5);
    // An ellipse takes its full width and height where a circle takes a radius, so r by 2 * r is
    // half as wide as the globe and touches it at top and bottom.
    auto meridian = engine::Ellipse::create(&g, w / 2, h / 2, r, 2 * r);
    meridian->setFillColor(0, 0, 0, 0);
    meridian->setStroke(kWhite, 2);
    strokes(g, {{w / 2 - r, h / 2}, {w / 2 + r, h / 2}}, kWhite, 2);
    // Half a radius above the centre the globe is 0.866 r wide to each side, so a line of 0.85 r
    // ends just inside the outline. With r at 19.2 that is 16.3 against 16.6. The line below
    // mirrors it.
    strokes(g, {{w / 2 - r * 0.85, h / 2 - r * 0.5}, {w / 2 + r * 0.85, h / 2 - r * 0.5}}, kWhite, 1.5);
    strokes(g, {{w / 2 - r * 0.85, h / 2 + r * 0.5}, {w / 2 + r * 0.85, h / 2 + r * 0.5}}, kWhite, 1.5);
}

void switchUserIcon(Group& g, double w, double h) {
    disc(rgb(120, 220, 140), rgb(20, 120, 60), kWhite)(g, w, h);
    engine::Circle::create(&g, w * 0.42, h * 0.36, w * 0.12)->setFill(kWhite);
    polygon(g, {{w * 0.22, h * 0.72}, {w * 0.3, h * 0.54}, {w * 0.54, h * 0.54}, {w * 0.62, h * 0.72}})->setFill(kWhite);
    // the turn-around arrow beside the figure
    strokes(g, {{w * 0.72, h * 0.3}, {w * 0.72, h * 0.62}}, kWhite, 3);
    // The arrow's head starts at 0.58 of the height and the shaft ends at 0.62, so they overlap
    // without a gap.
    polygon(g, {{w * 0.64, h * 0.58}, {w * 0.8, h * 0.58}, {w * 0.72, h * 0.72}})->setFill(kWhite);
}

// Pairs each picture's path below the resource folder with its pixel size and its painter. Nothing
// is drawn while the list is built; the painters get the width and height later, so a size can
// change here without touching a painter that works in fractions.
std::vector<Picture> pictures() {
    std::vector<Picture> list = {
        {"mainbar-v2/mainbar_bg", 1200, 88, barPanel(true)},
        {"mainbar-v2/btn_back", 64, 64, backButton},
        {"mainbar-v2/btn_shop", 48, 48, shopButton},
        {"mainbar-v2/level_star", 64, 64, levelStar},
        {"mainbar-v2/wallet_bg", 300, 52, pill(rgb(40, 10, 60), rgb(20, 4, 34), kGold, 3)},
        {"mainbar-v2/joker_icon", 48, 48, withJokerMark(markedDisc(rgb(240, 70, 70), rgb(150, 10, 30), ""), rgb(120, 60, 220), 0.32)},
        {"common-v2/coin", 48, 48, coin},
        {"common/display", 400, 100, pill(rgb(60, 20, 90), rgb(20, 6, 36), kGold, 5)},
        {"sidebar/sidebar_strip", 128, 416, sideRail},
        {"sidebar/icon_settings", 64, 64, gearIcon},
        {"sidebar/icon_faq", 64, 64, markedDisc(rgb(255, 190, 60), rgb(200, 110, 10), "?")},
        {"sidebar/icon_language", 64, 64, languageIcon},
        {"sidebar/icon_switchuser", 64, 64, switchUserIcon},
        {"common-v2/fx/sparkle_white", 40, 40, sparkle},
        {"common-v2/fx/shop_big_gloss", 40, 100, gloss},
        {"bottombar-v3/bottombar", 1200, 120, barPanel(false)},
        {"bottombar-v3/revarev/ft_chest", 84, 72, chest},
        {"bottombar-v3/revarev/ft_chestlight", 24, 24,
         [](Group& g, double w, double h) { glow(g, w, h, rgb(255, 240, 120)); }},
        {"league_internal/bubble_bronze", 64, 32, pill(metalOf(11), metalOf(11), kWhite, 2)},
        {"league_internal/bubble_silver", 64, 32, pill(metalOf(9), metalOf(9), kWhite, 2)},
        {"league_internal/bubble_gold", 64, 32, pill(metalOf(8), metalOf(8), kWhite, 2)},
        {"league_internal/bubble_platin", 64, 32, pill(metalOf(7), metalOf(7), kWhite, 2)},
        {"common-v2/lock", 28, 36, lock},
        {"bottombar-v3/dc_gem_small", 24, 24, gem(rgb(40, 200, 255))},
        {"bottombar-v3/dc_gem_big", 36, 36, gem(rgb(255, 60, 180))},
        {"bottombar-v3/bottombar_icon_shadow", 40, 12, iconShadow},
        {"common-v2/notification_badge", 36, 36, badge},
        {"bottombar-v3/magicbonus", 72, 72, wheel},
        {"bottombar-v3/journey", 72, 72, markedDisc(rgb(90, 210, 120), rgb(20, 120, 60), "*")},
        {"bottombar-v3/pjp", 72, 72, markedDisc(kGold, kDeepGold, "7")},
        {"bottombar-v3/treasurecards", 72, 72, card},
    };
    // Both ends are included, giving pp_liga_1 to pp_liga_11. As metalOf has one colour for
    // everything below 8, the shields of divisions 1 to 7 look alike and differ only in name.
    for (int division = 1; division <= 11; ++division) {
        list.push_back({"league_internal/pp_liga_" + std::to_string(division), 72, 72, leagueShield(division)});
    }
    return list;
}

}  // namespace

// The chest's mask goes under its own root, apart from the pictures. The && stops at the first
// failure, so the mask is drawn only once the pictures have succeeded, and true means that both
// did.
bool drawBarsArtwork(const std::filesystem::path& res, const std::filesystem::path& masks) {
    return drawAll(res, pictures()) && drawAll(masks / "revarevtreasure", {{"bottombar_chestmask", 84, 72, chestMask}});
}

}  // namespace artwork

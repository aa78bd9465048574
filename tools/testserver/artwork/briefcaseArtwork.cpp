#include "tools/testserver/artwork/briefcaseArtwork.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "tools/artwork/ArtworkKit.h"
#include "tools/artwork/calendarSoundsArtwork.h"
#include "tools/artwork/sideBarPanelArtwork.h"

using engine::Group;

namespace artwork {
namespace {

const engine::Color kNight = rgb(40, 20, 60);
const engine::Color kLilac = rgb(218, 143, 244);

// A dark velvet card with a golden rim.
void card(Group& g, double w, double h) {
    auto plate = engine::RoundedRect::create(&g, w / 2, h / 2, w - 2, h - 2, 10);
    plate->setFill(engine::LinearGradient{rgb(80, 30, 90), kNight});
    plate->setStroke(kGold, 2);
}

void solid(Group& g, double w, double h) { box(g, w / 2, h / 2, w, h, kWhite); }

void fill(Group& g, double w, double h) { box(g, w / 2, h / 2, w, h, engine::LinearGradient{kLilac, rgb(150, 60, 190)}); }

// A silver case with a dark handle.
void suitcase(Group& g, double w, double h) {
    auto body = engine::RoundedRect::create(&g, w / 2, h * 0.6, w - 2, h * 0.75, 3);
    body->setFill(engine::LinearGradient{rgb(230, 230, 240), rgb(150, 150, 170)});
    body->setStroke(rgb(60, 60, 70), 1);
    box(g, w / 2, h * 0.15, w * 0.4, h * 0.15, rgb(60, 60, 70));
}

void shadow(Group& g, double w, double h) {
    auto spot = engine::RoundedRect::create(&g, w / 2, h / 2, w, h, h / 2);
    spot->setFill(rgb(0, 0, 0, 0.6));
}

// A lamp shade hanging from its cord.
void lamp(Group& g, double w, double h) {
    box(g, w / 2, h * 0.2, 2, h * 0.4, rgb(40, 40, 40));
    polygon(g, {{w * 0.2, h}, {w * 0.8, h}, {w * 0.6, h * 0.4}, {w * 0.4, h * 0.4}})->setFill(kGold);
}

// The intro's arrow (and the card's) is a plate pointing down at the door,
// wide enough for the "play now" words that stand on it.
void arrow(Group& g, double w, double h) {
    auto sign = polygon(g, {{w * 0.04, h * 0.04}, {w * 0.96, h * 0.04}, {w * 0.96, h * 0.72}, {w * 0.56, h * 0.72},
                            {w / 2, h * 0.97}, {w * 0.44, h * 0.72}, {w * 0.04, h * 0.72}});
    sign->setFill(engine::LinearGradient{rgb(200, 90, 210), rgb(120, 40, 150)});
    sign->setStroke(kGold, std::max(2.0, h * 0.05));
}

// The intro's title banner under the logo: a marquee plate lit by a row of
// bulbs, as over a show's stage.
void marquee(Group& g, double w, double h) {
    gradientPlate(rgb(240, 170, 60), rgb(170, 80, 20), kDeepGold, 0.5)(g, w, h);
    auto inner = engine::RoundedRect::create(&g, w / 2, h / 2, w * 0.86, h * 0.42, h * 0.21);
    inner->setFill(engine::LinearGradient{rgb(120, 40, 150), kNight});
    inner->setStroke(kDeepGold, std::max(1.5, h * 0.04));
    for (int i = 0; i < 11; ++i) {
        const double x = w * (0.12 + 0.76 * i / 10.0);
        auto bulb = engine::Circle::create(&g, x, h / 2, h * 0.08);
        bulb->setFill(engine::LinearGradient{rgb(255, 250, 210), rgb(255, 210, 90)});
    }
}

Paint briefcase(bool open);

// The card's door. Open, it lets the light out onto the game's case, which
// waits above the "play now" arrow that the card lays over its middle.
Paint door(bool open) {
    return [open](Group& g, double w, double h) {
        box(g, w / 2, h / 2, w, h, rgb(60, 35, 20));
        box(g, w / 2, h / 2, w - 8, h - 8, open ? rgb(250, 230, 160) : rgb(120, 70, 40));
        if (!open) {
            letter(g, "?", w / 2, h / 2, h * 0.3, kGold);
            return;
        }
        polygon(g, {{w * 0.4, 4}, {w * 0.6, 4}, {w * 0.9, h * 0.9}, {w * 0.1, h * 0.9}})->setFill(rgb(255, 255, 240, 0.55));
        box(g, w / 2, h * 0.92, w - 8, h * 0.16 - 8, engine::LinearGradient{rgb(150, 90, 50), rgb(90, 45, 20)});
        auto place = Group::create(&g);
        place->setPosition(w * 0.28, h * 0.08);
        briefcase(false)(*place, w * 0.44, h * 0.28);
    };
}

Paint plate(engine::Color top, engine::Color bottom, const std::string& word = {}) {
    return wordedOn(gradientPlate(top, bottom, kDeepGold, 0.5), word, kWhite, 0.5);
}

// The door's logo: its top stays under the door frame's top line, and its
// word above the title banner that covers the logo's foot.
Paint logoPlate(const std::string& word) {
    return [word](Group& g, double w, double h) {
        plate(kLilac, rgb(120, 40, 150))(g, w, h);
        fitWidth(*letter(g, word, w / 2, h * 0.4, h * 0.44, kWhite), w * 0.85);
    };
}

void check(Group& g, double w, double h) {
    strokes(g, {{w * 0.15, h * 0.55}, {w * 0.4, h * 0.85}, {w * 0.85, h * 0.15}}, rgb(80, 220, 80), 4);
}

// The game view's flag: a silver case across the purple plate, large
// enough to read at the flag's 30 units.
void flag(Group& g, double w, double h) {
    gradientPlate(rgb(120, 50, 140), kNight, kDeepGold, 0.15)(g, w, h);
    auto icon = Group::create(&g);
    const double iconW = w * 0.72, iconH = h * 0.45;
    icon->setPosition((w - iconW) / 2, (h - iconH) / 2);
    suitcase(*icon, iconW, iconH);
}

// The share of the intro frame's height left clear at its foot.
constexpr double kIntroFootShare = 0.08;

// Shown size in points; pack pictures have twice as many pixels.
Picture at(std::string name, int w, int h, Paint paint) { return {std::move(name), 2 * w, 2 * h, std::move(paint)}; }

const engine::Color kVelvet = rgb(110, 20, 50);
const engine::Color kDeepVelvet = rgb(50, 8, 25);

// A metal briefcase seen from the front, with its handle and locks; the
// number of a case is written over it by nothing, so it carries none.
Paint briefcase(bool open) {
    return [open](Group& g, double w, double h) {
        auto handle = engine::RoundedRect::create(&g, w / 2, h * 0.14, w * 0.32, h * 0.2, h * 0.08);
        handle->setFill(rgb(0, 0, 0, 0));
        handle->setStroke(rgb(50, 50, 60), std::max(2.0, h * 0.06));
        auto body = engine::RoundedRect::create(&g, w / 2, h * 0.6, w * 0.94, h * 0.74, h * 0.1);
        body->setFill(engine::LinearGradient{rgb(235, 235, 245), rgb(140, 140, 160)});
        body->setStroke(rgb(60, 60, 75), std::max(1.5, h * 0.04));
        strokes(g, {{w * 0.05, h * 0.42}, {w * 0.95, h * 0.42}}, rgb(90, 90, 105), std::max(1.0, h * 0.025));
        for (const double x : {0.28, 0.72}) box(g, w * x, h * 0.42, w * 0.1, h * 0.1, kGold);
        if (open) {
            auto inside = engine::RoundedRect::create(&g, w / 2, h * 0.62, w * 0.8, h * 0.5, h * 0.06);
            inside->setFill(engine::RadialGradient{rgb(255, 245, 190), rgb(240, 180, 60)});
            chipMark(g, w / 2, h * 0.62, h * 0.13, rgb(120, 70, 10));
        }
    };
}

Paint glowOf(engine::Color colour) {
    return [colour](Group& g, double w, double h) {
        auto spot = engine::Ellipse::create(&g, w / 2, h / 2, w, h);
        spot->setFill(engine::RadialGradient{colour, rgb(255, 255, 255, 0)});
    };
}

// The game table's stage is wider than its 4:3 scene: it stands left of
// the frame's middle, and its spare width reaches out to the frame's left
// line, so no strip of the table shows between them.
constexpr int kTableStageWidth = 430;

// The curtains' stripes of the table's stage, in its shown units from its
// left edge on: the stage and the frame's back behind it share them, so they
// run on unbroken. Pictures are drawn at twice their shown size or more, so
// the paints scale these by the picture's height against its shown height.
constexpr double kStripeFirst = 35, kStripeStep = 44, kStripeWidth = 20;
constexpr double kTableStageHigh = 300, kTableBackHigh = 308, kTableStageTop = 4;

void curtains(Group& g, double w, double top, double high, double unit) {
    for (double x = (kStripeFirst - kStripeStep) * unit; x - kStripeWidth * unit / 2 < w; x += kStripeStep * unit)
        box(g, x, top + high * 0.45, kStripeWidth * unit, high * 0.9, engine::LinearGradient{kVelvet, kDeepVelvet});
}

void woodenFloor(Group& g, double w, double top, double bottom) {
    box(g, w / 2, (top + bottom) / 2, w, bottom - top, engine::LinearGradient{rgb(120, 70, 40), rgb(60, 30, 15)});
}

// A curtained stage with its wooden floor. Under the game table the stage
// ends short of the frame's right line; the frame's back (stageBack) carries
// its curtains and floor on behind the win list and the buttons.
Paint stageOf(bool besideList) {
    return [besideList](Group& g, double w, double h) {
        box(g, w / 2, h / 2, w, h, engine::LinearGradient{rgb(60, 15, 40), rgb(20, 5, 15)});
        if (besideList) {
            curtains(g, w, 0, h, h / kTableStageHigh);
        } else {
            for (int i = 0; i < 10; ++i)
                box(g, w * (0.05 + 0.1 * i), h * 0.45, w * 0.05, h * 0.9, engine::LinearGradient{kVelvet, kDeepVelvet});
        }
        woodenFloor(g, w, h * 0.84, h);
    };
}

// The frame's back behind the game table: the table's stage lies on it from
// its left edge, 4 below its top, so the back goes on with the same curtains
// and floor at the same heights.
void stageBack(Group& g, double w, double h) {
    const double unit = h / kTableBackHigh, top = kTableStageTop * unit, high = kTableStageHigh * unit;
    box(g, w / 2, h / 2, w, h, engine::LinearGradient{rgb(60, 15, 40), rgb(20, 5, 15)});
    curtains(g, w, top, high, unit);
    woodenFloor(g, w, top + high * 0.84, top + high);
}

void table(Group& g, double w, double h) {
    box(g, w / 2, h / 2, w, h, engine::LinearGradient{rgb(40, 10, 30), rgb(15, 3, 10)});
    auto felt = engine::Ellipse::create(&g, w * 0.42, h * 0.58, w * 0.7, h * 0.62);
    felt->setFill(engine::RadialGradient{rgb(40, 120, 70), rgb(15, 60, 35)});
    felt->setStroke(kGold, 3);
}

void frame(Group& g, double w, double h) {
    auto rim = engine::RoundedRect::create(&g, w / 2, h / 2, w - 8, h - 8, 20);
    rim->setFill(rgb(0, 0, 0, 0));
    rim->setStroke(engine::LinearGradient{kGold, kDeepGold}, 8);
}

// The win list's column stands inside the frame's opening, as tall as its
// twelve rows: a golden rim round it, so it reads as a panel of the table.
void columnRim(Group& g, double w, double h) {
    auto rim = engine::RoundedRect::create(&g, w / 2, h / 2, w - 3, h - 3, 8);
    rim->setFill(rgb(0, 0, 0, 0));
    rim->setStroke(kGold, 3);
}

void disc(Group& g, double w, double h, engine::Color top, engine::Color bottom) {
    auto c = engine::Circle::create(&g, w / 2, h / 2, std::min(w, h) / 2 - 2);
    c->setFill(engine::LinearGradient{top, bottom});
    c->setStroke(kWhite, 2);
}

void closeButton(Group& g, double w, double h) {
    disc(g, w, h, rgb(240, 90, 80), rgb(160, 30, 30));
    strokes(g, {{w * 0.32, h * 0.32}, {w * 0.68, h * 0.68}}, kWhite, w * 0.1);
    strokes(g, {{w * 0.68, h * 0.32}, {w * 0.32, h * 0.68}}, kWhite, w * 0.1);
}

Paint speaker(bool on) {
    return [on](Group& g, double w, double h) {
        disc(g, w, h, rgb(120, 100, 200), rgb(60, 40, 130));
        polygon(g, {{w * 0.28, h * 0.4}, {w * 0.4, h * 0.4}, {w * 0.55, h * 0.26}, {w * 0.55, h * 0.74},
                    {w * 0.4, h * 0.6}, {w * 0.28, h * 0.6}})
            ->setFill(kWhite);
        if (on) {
            strokes(g, {{w * 0.64, h * 0.36}, {w * 0.72, h * 0.5}, {w * 0.64, h * 0.64}}, kWhite, w * 0.06);
        } else {
            strokes(g, {{w * 0.62, h * 0.38}, {w * 0.8, h * 0.62}}, rgb(240, 80, 80), w * 0.07);
        }
    };
}

void platform(Group& g, double w, double h) {
    auto top = engine::Ellipse::create(&g, w / 2, h * 0.45, w * 0.95, h * 0.55);
    top->setFill(engine::LinearGradient{rgb(230, 190, 90), rgb(150, 90, 30)});
    top->setStroke(kGold, 2);
    box(g, w / 2, h * 0.78, w * 0.8, h * 0.3, engine::LinearGradient{rgb(120, 70, 25), rgb(60, 30, 10)});
}

void rays(Group& g, double w, double h) {
    for (int i = 0; i < 12; ++i) {
        const double a = i * std::numbers::pi / 6, b = a + std::numbers::pi / 14;
        polygon(g, {{w / 2, h / 2},
                    {w / 2 + std::cos(a) * w / 2, h / 2 + std::sin(a) * h / 2},
                    {w / 2 + std::cos(b) * w / 2, h / 2 + std::sin(b) * h / 2}})
            ->setFill(rgb(255, 230, 140, 0.5));
    }
}

// The rows stand 26.3 apart from 13 below the column's top, so a struck
// row's plate keeps clear of the rim and of its neighbours only when it is
// a little lower than that step. A struck prize is gone: its plate is a
// dim, rimless shade, not a framed pill that reads as the row chosen.
void winRow(Group& g, double w, double h) {
    auto row = engine::RoundedRect::create(&g, w / 2, h / 2, w - 4, h * 0.72, h * 0.36);
    row->setFill(rgb(20, 8, 28, 0.75));
}

void strike(Group& g, double w, double h) { box(g, w / 2, h / 2, w, h, rgb(230, 40, 40, 0.9)); }

// The dealer's car parks low on the stage, between the offered amount (at
// the middle) and the two buttons (from 70 below it): clear of both.
void car(Group& g, double w, double h) {
    stageOf(true)(g, w, h);
    // Sized on the 4:3 scene in the stage's middle, not on its full width.
    const double scene = h * 4 / 3, left = (w - scene) / 2;
    const auto x = [&](double f) { return left + scene * f; };
    polygon(g, {{x(0.34), h * 0.615}, {x(0.4), h * 0.57}, {x(0.6), h * 0.57}, {x(0.66), h * 0.615}})
        ->setFill(rgb(150, 200, 240));
    auto body = engine::RoundedRect::create(&g, w / 2, h * 0.65, scene * 0.56, h * 0.08, h * 0.03);
    body->setFill(engine::LinearGradient{rgb(230, 50, 60), rgb(140, 20, 30)});
    for (const double f : {0.3, 0.7}) engine::Circle::create(&g, x(f), h * 0.69, h * 0.03)->setFill(rgb(30, 30, 30));
}

Paint button(engine::Color top, engine::Color bottom) {
    return [=](Group& g, double w, double h) {
        auto b = engine::RoundedRect::create(&g, w / 2, h / 2, w - 4, h - 4, (h - 4) * 0.4);
        b->setFill(engine::LinearGradient{top, bottom});
        b->setStroke(kGold, 3);
    };
}

void yesIcon(Group& g, double w, double h) {
    disc(g, w, h, rgb(120, 220, 100), rgb(40, 140, 40));
    strokes(g, {{w * 0.27, h * 0.52}, {w * 0.44, h * 0.7}, {w * 0.74, h * 0.32}}, kWhite, w * 0.12);
}

void noIcon(Group& g, double w, double h) {
    disc(g, w, h, rgb(240, 90, 80), rgb(160, 30, 30));
    strokes(g, {{w * 0.32, h * 0.32}, {w * 0.68, h * 0.68}}, kWhite, w * 0.12);
    strokes(g, {{w * 0.68, h * 0.32}, {w * 0.32, h * 0.68}}, kWhite, w * 0.12);
}

// The closed door (the wait) keeps its wings shut over the question mark.
void closedDoor(Group& g, double w, double h) {
    box(g, w / 2, h / 2, w, h, engine::LinearGradient{rgb(70, 30, 60), rgb(30, 10, 25)});
    for (const double x : {0.25, 0.75}) {
        auto wing = engine::RoundedRect::create(&g, w * x, h * 0.58, w * 0.46, h * 0.8, 8);
        wing->setFill(engine::LinearGradient{kVelvet, kDeepVelvet});
        wing->setStroke(kGold, 3);
    }
    letter(g, "?", w / 2, h * 0.58, h * 0.3, kGold);
}

// The open door (the invitation) stands on the panel without a backdrop of
// its own: its top hides behind the title banner, its wings are swung back
// to the sides, and the lit doorway shows the game's case under a spotlight,
// above the play sign, which stands on the stage's floor below it.
void openDoor(Group& g, double w, double h) {
    auto doorway = engine::RoundedRect::create(&g, w / 2, h / 2, w * 0.72, h - 4, 10);
    doorway->setFill(engine::LinearGradient{rgb(255, 244, 200), rgb(245, 200, 110)});
    doorway->setStroke(kGold, 3);
    polygon(g, {{w * 0.44, h * 0.2}, {w * 0.56, h * 0.2}, {w * 0.68, h * 0.6}, {w * 0.32, h * 0.6}})
        ->setFill(rgb(255, 255, 240, 0.55));
    box(g, w / 2, h * 0.84, w * 0.72 - 6, h * 0.3 - 6, engine::LinearGradient{rgb(150, 90, 50), rgb(90, 45, 20)});
    engine::Ellipse::create(&g, w / 2, h * 0.56, w * 0.32, h * 0.07)->setFill(rgb(120, 70, 30, 0.45));
    auto game = Group::create(&g);
    const double caseW = w * 0.24, caseH = h * 0.26;
    game->setPosition((w - caseW) / 2, h * 0.29);
    briefcase(false)(*game, caseW, caseH);
    for (const double x : {0.07, 0.93}) {
        auto wing = engine::RoundedRect::create(&g, w * x, h / 2, w * 0.12, h - 4, 8);
        wing->setFill(engine::LinearGradient{kVelvet, kDeepVelvet});
        wing->setStroke(kGold, 3);
    }
}

void darkPanel(Group& g, double w, double h) {
    auto p = engine::RoundedRect::create(&g, w / 2, h / 2, w - 4, h - 4, 16);
    p->setFill(engine::LinearGradient{rgb(70, 25, 80), rgb(25, 8, 35)});
    p->setStroke(kDeepGold, 3);
}

// The question's backdrop: the game's own briefcase lands on its platform
// across the middle, so the wondering face and its mark keep to the left.
void curious(Group& g, double w, double h) {
    darkPanel(g, w, h);
    engine::Circle::create(&g, w * 0.16, h * 0.36, h * 0.15)->setFill(rgb(250, 210, 180));
    for (const double x : {0.13, 0.19}) engine::Circle::create(&g, w * x, h * 0.34, h * 0.022)->setFill(rgb(30, 30, 40));
    letter(g, "?", w * 0.27, h * 0.2, h * 0.22, kGold);
}

}  // namespace

bool drawBriefcasePack(const std::filesystem::path& folder) {
    const auto pack = folder / "dealnodeal";
    const auto main = pack / "mainlayer";
    bool ok = drawAll(pack, {at("bg", 568, 320, table),
                             at("logo/logo_en", 200, kBriefcaseLogoHeight, logoPlate("DEAL?")),
                             at("logo/logo_de", 200, kBriefcaseLogoHeight, logoPlate("KOFFER-DEAL"))});
    // The frame stands inside the screen's height, its lines in view at the
    // top and the bottom; the table behind it stays within its lines.
    ok &= drawAll(main, {at("border_bg", 520, 308, stageBack),
                         at("border", 540, 316, frame),
                         at("close_btn", 34, 34, closeButton),
                         at("sound_on", 34, 34, speaker(true)),
                         at("sound_off", 34, 34, speaker(false))});
    ok &= drawAll(main / "chooselayer", {at("background", kTableStageWidth, 300, stageOf(true)),
                                         at("lamp", 50, 70, lamp),
                                         // A sign slanted like the round and the line under it (15 degrees,
                                         // rising to the right), so the words run along its edges. Its band
                                         // is 44 units thick, room for the round over the line under it; 186
                                         // wide, a little wider than the line, so its high end stays low.
                                         at("background_title", 240, 124, [](Group& g, double w, double h) {
                                             const double x0 = w * 0.1125, x1 = w * 0.8875, rise = (x1 - x0) * 0.268, band = h * 0.355;
                                             const double left = (h + rise - band) / 2;
                                             auto sign = polygon(g, {{x0, left}, {x1, left - rise},
                                                                     {x1, left - rise + band}, {x0, left + band}});
                                             sign->setFill(engine::LinearGradient{rgb(240, 170, 60), rgb(170, 80, 20)});
                                             sign->setStroke(kDeepGold, 4);
                                         }),
                                         // The platform stands right of the shelf's last row, clear of its cases.
                                         // Low enough to leave room for its label under it.
                                         at("background_platform", 104, 48, glowOf(rgb(255, 220, 120, 0.6))),
                                         at("suitcase_platform", 92, 36, platform),
                                         // The stand\'s rows lie 38 apart: a case lower than that keeps clear of
                                         // the handles of the row below it.
                                         at("suitcase", 62, 36, briefcase(false)),
                                         at("suitcase_mark", 72, 46, glowOf(rgb(255, 240, 150, 0.9))),
                                         at("suitcase_choose_close", 170, 120, briefcase(false)),
                                         at("suitcase_choose_open", 170, 120, briefcase(true)),
                                         at("suitcase_choose_glow", 240, 240, rays)});
    ok &= drawAll(main / "deallayer", {at("background", kTableStageWidth, 300, car),
                                       at("car_light", 90, 50, glowOf(rgb(255, 250, 200, 0.8))),
                                       at("background_title", 280, 50, plate(rgb(240, 170, 60), rgb(170, 80, 20))),
                                       at("btn_yes", 166, 50, button(rgb(110, 200, 90), rgb(40, 120, 40))),
                                       at("btn_no", 166, 50, button(rgb(230, 90, 80), rgb(140, 30, 30))),
                                       at("deal_yes", 36, 36, yesIcon),
                                       at("deal_no", 36, 36, noIcon)});
    ok &= drawAll(main / "winlist", {at("black_bg", 124, 316, [](Group& g, double w, double h) {
                                         auto panel = engine::RoundedRect::create(&g, w / 2, h / 2, w - 2, h - 2, 8);
                                         panel->setFill(rgb(0, 0, 0, 0.6));
                                     }),
                                     at("winlist_bg", 124, 316, columnRim),
                                     at("winline_disabled_bg", 114, 24, winRow),
                                     at("winline_disabled", 60, 4, strike)});
    // The intro's frame ends a little under the stage: its lowest part stays
    // clear, so no empty band opens below the stage's floor.
    const auto aboveFoot = [](void (*paint)(Group&, double, double)) {
        return [paint](Group& g, double w, double h) { paint(g, w, h * (1 - kIntroFootShare)); };
    };
    ok &= drawAll(pack / "introlayer", {at("border_bg", 420, 300, aboveFoot(darkPanel)),
                                        at("border", 430, 310, aboveFoot(frame)),
                                        at("title_bg", 260, 44, marquee),
                                        // Taller than the closed door: the stage runs on under the play sign.
                                        at("start_state", 300, 220, openDoor),
                                        at("wait_state", 300, 170, closedDoor),
                                        at("arrow", 190, 56, arrow)});
    ok &= drawAll(pack / "messageoverlay", {at("border_bg", 440, 300, darkPanel),
                                            at("border", 450, 310, frame),
                                            at("btn_yes", 140, 46, button(rgb(110, 200, 90), rgb(40, 120, 40))),
                                            at("btn_no", 140, 46, button(rgb(230, 90, 80), rgb(140, 30, 30))),
                                            at("neugierig_illustration", 300, 160, curious),
                                            at("background_showsuitcase", 400, 220, stageOf(false)),
                                            // Its foot above the button row that stands on the view's lower edge.
                                            at("background_win", 400, 220, [](Group& g, double w, double h) {
                                                stageOf(false)(g, w, h * 0.8);
                                                rays(g, w, h * 0.8);
                                            }),
                                            at("koffer", 80, 56, briefcase(false)),
                                            at("deal_ico", 56, 56, yesIcon)});
    // Short tones under the names the game plays.
    std::vector<Tone> tones = {{"case_select_music", 330, 440, 2.0}, {"deal_music", 262, 392, 2.0},
                               {"case_open", 500, 900, 0.3},         {"case_close", 700, 400, 0.2},
                               {"list_marker", 900, 600, 0.15},      {"deal_coin_upup", 600, 1200, 0.5},
                               {"deal_button_wush", 300, 900, 0.2},  {"deal_car", 120, 200, 0.6},
                               {"deal_decide_hmm", 220, 180, 0.4},   {"intro_door_open", 200, 500, 0.5},
                               {"intro_door_close", 500, 200, 0.5}};
    for (int i = 1; i <= 4; ++i) tones.push_back({"case_drop" + std::to_string(i), 400.0 - 40 * i, 200.0, 0.15});
    for (int i = 1; i <= 3; ++i) tones.push_back({"deal_accept_laugh" + std::to_string(i), 500.0 + 50 * i, 350, 0.5});
    ok &= writeTones(pack / "sounds", tones);
    return ok;
}

bool drawBriefcaseTableMask(const std::filesystem::path& resources) {
    // Put on at half its pixel size: white inside the frame's opening, out
    // to the frame's inner lines, its corners tucked under the frame's.
    return drawAll(resources / "assets" / "masks" / "dealnodeal", {at("mainbg_mask", 540, 330, [](Group& g, double w, double h) {
                       box(g, w / 2, h / 2, w, h, rgb(0, 0, 0));
                       engine::RoundedRect::create(&g, w / 2, h / 2, w - 20, h - 30, 24)->setFill(kWhite);
                   })});
}

bool drawBriefcaseContent(const std::filesystem::path& contentFolder) {
    const auto event = contentFolder / "events" / "deal-or-no-deal";
    return drawAll(event / "ingame",
                   {{"bg", 136, 300, sideBarPanel(card)},
                    // The card's info button stands in the logo's upper right
                    // corner: the plate ends left of it, as in the other themes,
                    // so the button stands beside the plate, not on its rim, and
                    // the name keeps a margin inside the plate.
                    {"logo/logo", 100, 60,
                     [](Group& g, double w, double h) {
                         constexpr double kPlateShare = 0.68;
                         auto inner = Group::create(&g);
                         inner->setPosition(0, h * 0.1);
                         gradientPlate(kLilac, rgb(120, 40, 150), kDeepGold, 0.5)(*inner, w * kPlateShare, h * 0.8);
                         fitWidth(*letter(g, "Deal", w * kPlateShare / 2, h / 2, h * 0.42, kWhite),
                                  w * (kPlateShare - 0.2));
                     }},
                    // The card lays its bar 8 below the plate's centre.
                    {"bg_count", 104, 56, withGroove(card, 52, 36, 84, 14)},
                    {"info_btn", 28, 28, plate(rgb(60, 120, 200), rgb(20, 60, 140), "i")},
                    {"bar_fill", 84, 14, fill},
                    {"bar_mask", 168, 28, solid},
                    {"bg_mask", 120, 120, solid},
                    {"bg_amount", 50, 24, plate(rgb(30, 15, 45), rgb(10, 5, 20))},
                    {"icon_bg_count", 26, 26, suitcase},
                    {"icon_check", 22, 22, check},
                    // Narrow enough that the pile's outer cases stay inside the door.
                    {"koffer", 26, 21, suitcase},
                    {"shadow", 30, 8, shadow},
                    {"lamp", 40, 50, lamp},
                    // The card writes its "play now" over the arrow's middle: on the plate's body.
                    {"arrow", 84, 42, arrow},
                    {"bg_door_closed", 90, 110, door(false)},
                    {"bg_door_open", 90, 110, door(true)},
                    {"event_flag/event_flag", 30, 44, flag}}) &&
           drawAll(event / "notification",
                   {{"notification_fettebeute", 400, 60, bannerPlate(rgb(80, 30, 90), kNight)}}) &&
           // The Halloween theme's banner: the same plate in its night green.
           drawAll(contentFolder / "events" / "dond-halloween" / "notification",
                   {{"notification_fettebeute", 400, 60, bannerPlate(rgb(40, 90, 30), kNight)}});
}

}  // namespace artwork

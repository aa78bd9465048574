#include "tools/testserver/artwork/elevatorArtwork.h"

#include <string>

#include "tools/artwork/ArtworkKit.h"
#include "tools/artwork/sideBarPanelArtwork.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"

namespace artwork {

namespace {

const engine::Color kNight = rgb(36, 28, 70);
const engine::Color kDusk = rgb(120, 60, 140);
const engine::Color kSteel = rgb(190, 196, 210);
const engine::Color kDarkSteel = rgb(96, 104, 124);

// A plate with the word in its upper third: the teaser writes its reward
// and button over the lower half.
Paint wordedHigh(Paint base, std::string text) {
    return [base = std::move(base), text = std::move(text)](engine::Group& g, double w, double h) {
        base(g, w, h);
        letter(g, text, w / 2, h * 0.3, h * 0.08, kGold);
    };
}

// The floor: a wall as high as the shaft's window, so that no neighbour
// floor's rim shows at the window's edges, the car's opening (80 x 88
// around (54, 71)) and a ledge under it for the status panel.
void floorWall(engine::Group& g, double w, double h) {
    box(g, w / 2, h / 2, w, h, engine::LinearGradient{rgb(70, 40, 90), rgb(40, 22, 60)});
    box(g, w / 2, 71, 88, 96, engine::LinearGradient{kGold, kDeepGold});
    box(g, w / 2, 71, 80, 88, engine::LinearGradient{rgb(250, 236, 200), rgb(200, 170, 120)});
    box(g, w / 2, h - 2, w, 4, kGold);
}

// The help's floor: the car's lit opening in a rounded frame, as its
// neighbour picture of the chips in the car, with a sign hung over it where
// the help writes the next floor and its example prize (40 from the top).
void floorWithSign(engine::Group& g, double w, double h) {
    auto car = engine::RoundedRect::create(&g, w / 2, h / 2, w - 4, h - 4, 6);
    car->setFill(engine::LinearGradient{rgb(250, 236, 200), rgb(200, 170, 120)});
    car->setStroke(kGold, 2);
    box(g, w / 2, 6, w - 16, 3, kGold);
    auto sign = engine::RoundedRect::create(&g, w / 2, 40, w - 6, 34, 5);
    sign->setFill(engine::LinearGradient{rgb(255, 248, 225), rgb(235, 215, 170)});
    sign->setStroke(kGold, 2);
}

// The "next floor" sign: its orange heading (upper half) reads on a dark
// band, its black amount (lower half) on the light plate.
void nextFloorSign(engine::Group& g, double w, double h) {
    gradientPlate(rgb(255, 250, 235), rgb(230, 210, 170), kGold, 0.2)(g, w, h);
    auto band = engine::RoundedRect::create(&g, w / 2, h * 0.3, w - 10, h * 0.4, h * 0.12);
    band->setFill(engine::LinearGradient{rgb(70, 36, 100), rgb(40, 18, 60)});
}

// A steel leaf with a gold edge on its left: the open right leaf keeps its
// last 3 units inside the opening, where that edge reads as the frame's own
// gold instead of a grey stripe; the closed leaves meet at a gold seam.
void doorLeaf(engine::Group& g, double w, double h) {
    box(g, w / 2, h / 2, w, h, engine::LinearGradient{kSteel, kDarkSteel});
    strokes(g, {{w - 1, 0}, {w - 1, h}}, rgb(60, 64, 80), 2);
    box(g, 2, h / 2, 4, h, engine::LinearGradient{kGold, kDeepGold});
}

Paint triangle(engine::Color colour) {
    return [colour](engine::Group& g, double w, double h) {
        polygon(g, {{w / 2, 1}, {w - 1, h - 1}, {1, h - 1}})->setFillColor(colour.r, colour.g, colour.b, colour.a);
    };
}

// A stack of chips.
void chipStack(engine::Group& g, double w, double h) {
    for (int i = 0; i < 4; ++i) {
        auto chip = engine::Ellipse::create(&g, w / 2, h - 8 - i * 6, w - 8, 12);
        chip->setFill(engine::LinearGradient{kGold, kDeepGold});
        chip->setStroke(rgb(120, 70, 10), 1);
    }
}

// The chips waiting in the car: the help's picture of taking them, which
// stands alone on the page of the passive group.
void chipsInCar(engine::Group& g, double w, double h) {
    auto car = engine::RoundedRect::create(&g, w / 2, h / 2, w - 4, h - 4, 6);
    car->setFill(engine::LinearGradient{rgb(70, 50, 100), rgb(30, 20, 50)});
    car->setStroke(kGold, 2);
    box(g, w / 2, 6, w - 16, 3, kGold);
    chipStack(g, w, h);
}

void plainFill(engine::Group& g, double w, double h) {
    box(g, w / 2, h / 2, w, h, engine::LinearGradient{rgb(255, 220, 90), kDeepGold});
}

// The bar's empty trough: dark, shaded from its top edge, with a thin rim.
void barBack(engine::Group& g, double w, double h) {
    auto trough = engine::RoundedRect::create(&g, w / 2, h / 2, w - 1, h - 1, h * 0.3);
    trough->setFill(engine::LinearGradient{rgb(5, 3, 10), rgb(45, 28, 65)});
    trough->setStroke(rgb(90, 60, 120), 1);
}

void reflection(engine::Group& g, double w, double h) { box(g, w / 2, h / 2, w, h, rgb(255, 255, 255, 0.3)); }

// The status panel's pictures, in the slot's folder and in the help's. The
// panel's plate (96 x 50) stands between the floor's arrow plate and the
// wall's bottom rim, 6 units in from the wall's sides, high enough for the
// spins line, the bar and the target line with room inside its rim; the bar
// keeps 6 units inside the plate's ends and is as high as the number on it.
bool drawStatusBar(const std::filesystem::path& folder) {
    return drawAll(folder,
                   {{"amount_bg", 96, 50, gradientPlate(rgb(60, 30, 90), rgb(25, 12, 45), kGold, 0.2)},
                   {"amount_bar_bg", 84, 15, barBack},
                   {"amount_bar_fill", 84, 15, plainFill},
                   {"amount_bar_reflection", 84, 7, reflection},
                   {"amount_bar_mask", 168, 30, maskBox(0, 0.5)}});
}

}  // namespace

bool drawElevatorContent(const std::filesystem::path& contentFolder) {
    const auto events = contentFolder / "events";
    bool ok = true;
    for (const std::string locale : {"en", "de"}) {
        const bool en = locale == "en";
        ok &= drawAll(events / "elevator-action-after",
                      {{"lobbyteaser_" + locale, 109, 200,
                        wordedHigh(gradientPlate(kDusk, kNight, kGold, 0.04), en ? "Reward" : "Gewinn")}});
    }
    const auto ingame = events / "elevator-action" / "ingame";
    for (const std::string locale : {"en", "de"}) {
        ok &= drawAll(ingame / "logo",
                      // The word keeps left of the info button on the plate's upper right.
                      {{"logo_" + locale, 92, 28, wordOnLeft(locale == "en" ? "ELEVATOR" : "AUFZUG", kGold, 0.8)},
                       {"logo_bg_" + locale, 104, 38, gradientPlate(kDusk, kNight, kGold, 0.3)}});
    }
    ok &= drawAll(ingame, {{"bg", 136, 300, sideBarPanel(gradientPlate(rgb(60, 30, 90), rgb(25, 12, 45), kGold, 0.06))},
                           {"btn_info", 24, 24, wordedDisc(rgb(150, 80, 220), kDusk, "i")},
                           // The shaft's window, 100 x 190: narrower than the floor
                           // wall, so that the card's gold rim on its right (the
                           // card's last 5 of its shown 110) stays in sight beside it.
                           {"bg_mask", 200, 380, maskBox(0, 0.03)}});
    // The flag of the minimised side bar comes from the event's own folder.
    ok &= drawAll(events / "penthouse-party" / "ingame" / "event_flag",
                  {{"event_flag", 30, 44, wordedOn(gradientPlate(kDusk, kNight, kGold, 0.15), "\u25B2", kGold, 0.3)}});
    ok &= drawAll(ingame,
                  {{"bg_elevator", 108, 190, floorWall},
                   {"bg_elevator_door", 40, 88, doorLeaf},
                   // Light enough for the small dark target words on it, and a
                   // little higher than the words, so they do not fill it to its rims.
                   {"bg_arrows", 88, 16, gradientPlate(rgb(255, 236, 170), rgb(240, 200, 90), rgb(150, 95, 20), 0.4)},
                   {"floor_display_arrow_on", 12, 10, triangle(rgb(255, 90, 60))},
                   {"floor_display_arrow_off", 12, 10, triangle(rgb(80, 40, 40))},
                   // Brought forward, the sign keeps above the chip stack.
                   {"sign", 88, 38, nextFloorSign},
                   // Masks are drawn at twice the units.
                   {"bg_elevator_mask", 160, 176, maskBox(0, 0.02)},
                   {"img_chips", 44, 30, chipStack},
                   {"img_chips_glow", 60, 44, sparkleGlow(rgb(255, 240, 160))},
                   {"img_chips_glow_a", 70, 50, sparkleGlow(kGold)},
                   {"statusbar/btn_continue", 40, 28, wordedOn(gradientPlate(rgb(80, 200, 90), rgb(20, 110, 40), kWhite), "\u25B2", kWhite, 0.5)},
                   // The chip mark dark on the gold, so the take button reads at a glance.
                   {"statusbar/btn_take", 40, 28,
                    withChipMark(gradientPlate(kGold, kDeepGold, kWhite), rgb(110, 60, 10), 0.36)}});
    ok &= drawStatusBar(ingame / "statusbar");
    // The help of the event "penthouse-party": its pages and the panel of its demonstration.
    const auto help = events / "penthouse-party";
    ok &= drawStatusBar(help / "ingame" / "statusbar");
    ok &= drawAll(help / "infolayer",
                  {{"bg", 440, 320, gradientPlate(rgb(60, 30, 90), rgb(25, 12, 45), kGold, 0.06)},
                   {"close_btn", 28, 28, wordedDisc(rgb(200, 60, 60), rgb(120, 20, 20), "x")},
                   {"img_or_en", 44, 30, wordedDisc(kGold, kDeepGold, "OR")},
                   {"img_or_de", 44, 30, wordedDisc(kGold, kDeepGold, "ODER")},
                   {"img_opt_one", 110, 100, chipsInCar},
                   {"img_opt_two", 110, 100, floorWithSign},
                   {"logo_en", 150, 34, wordedOn({}, "ELEVATOR", kGold, 0.7)},
                   {"logo_de", 150, 34, wordedOn({}, "AUFZUG", kGold, 0.7)},
                   {"pager_point", 10, 10, wordedDisc(rgb(90, 80, 110), rgb(60, 50, 80), "")},
                   {"pager_point_activ", 10, 10, wordedDisc(kGold, kDeepGold, "")}});
    return ok;
}

}  // namespace artwork

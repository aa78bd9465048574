// Plain stand-ins for the derby event's, the slot race's and the gold rush's help pages and
// the bingo's winter-edition card:
// plates with their captions in both languages, a cross to close, buttons.
#include "tools/testserver/artwork/eventHelpArtwork.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <tuple>
#include <vector>

#include "tools/artwork/ArtworkKit.h"

namespace artwork {
namespace {

const engine::Color kTurf = rgb(40, 120, 60), kDeepTurf = rgb(15, 60, 30), kRock = rgb(110, 80, 50);
const engine::Color kDeepRock = rgb(50, 35, 20), kNight = rgb(20, 20, 50);

Paint plate(engine::Color top, engine::Color bottom, const std::string& text = {}, double share = 0.3) {
    return wordedOn(gradientPlate(top, bottom, kGold, 0.2), text, kWhite, share);
}
// The help pages' height: the logo (120 or 130 above the centre) and the
// close lie on the upper rim, and the button, 140 below the centre, stands
// in a tab that hangs from the lower one, so it belongs to the page.
constexpr int kHelpPageHeight = 232;
// The picture holds the page in its middle and the tab under it: the tab's
// foot ends 156 below the centre, clear of the button's (153 below it) and of
// the screen's foot.
constexpr int kHelpPictureHeight = 318, kHelpTabWidth = 140;

Paint helpPage(engine::Color top, engine::Color bottom) {
    return tabbedPage(top, bottom, kGold, kHelpPageHeight, kHelpTabWidth);
}

// The button 140 below the centre, 30 high (its plate ends above the tab's
// foot) and no wider than its word needs, so the word reads at a size that
// suits the button while keeping a margin inside the plate's rims.
constexpr int kHelpButtonWidth = 112;
Paint helpButton(const std::string& word) { return plate(rgb(120, 200, 70), rgb(40, 120, 30), word, 0.5); }

Paint cross() { return wordedDisc(rgb(230, 60, 60), rgb(140, 20, 20), "X"); }

// A horse seen from the side, facing right, filling the box at (x, y): body,
// raised neck with a dark mane, a head with ear, eye and nostril, a hanging
// tail and four legs with hooves.
void horse(engine::Group& g, double x, double y, double w, double h, engine::Color coat) {
    const engine::Color dark = rgb(60, 35, 15);
    const auto at = [&](double px, double py) { return engine::Point{x + w * px, y + h * py}; };
    polygon(g, {at(0.22, 0.42), at(0.06, 0.72), at(0.11, 0.8), at(0.27, 0.5)})->setFill(dark);
    for (const double lx : {0.3, 0.4, 0.62, 0.72}) {
        box(g, x + w * lx, y + h * 0.78, w * 0.06, h * 0.4, coat);
        box(g, x + w * lx, y + h * 0.97, w * 0.07, h * 0.06, dark);
    }
    engine::Ellipse::create(&g, x + w * 0.5, y + h * 0.55, w * 0.6, h * 0.34)->setFill(coat);
    polygon(g, {at(0.66, 0.45), at(0.78, 0.14), at(0.88, 0.2), at(0.8, 0.6)})->setFill(coat);
    polygon(g, {at(0.66, 0.45), at(0.78, 0.14), at(0.74, 0.12), at(0.62, 0.42)})->setFill(dark);
    polygon(g, {at(0.76, 0.1), at(0.87, 0.07), at(1.0, 0.3), at(0.94, 0.38), at(0.82, 0.28)})->setFill(coat);
    polygon(g, {at(0.77, 0.1), at(0.8, -0.02), at(0.83, 0.08)})->setFill(coat);
    engine::Circle::create(&g, x + w * 0.85, y + h * 0.16, h * 0.03)->setFill(dark);
    engine::Circle::create(&g, x + w * 0.96, y + h * 0.31, h * 0.025)->setFill(dark);
}

// The derby page's information: a race horse at the left, the words between
// its head (at 0.35 of the width) and the bonus badge laid over the last
// quarter, clear of both.
Paint derbyInfo(std::string text) {
    return [text](engine::Group& g, double w, double h) {
        gradientPlate(kNight, kNight, kGold, 0.2)(g, w, h);
        horse(g, w * 0.05, h * 0.25, w * 0.3, h * 0.5, rgb(150, 90, 50));
        fitWidth(*letter(g, text, w * 0.56, h / 2, h * 0.13, kWhite), w * 0.3);
    };
}

// The derby competition's information: the race horse at the left and the
// words over the rest of the plate, which has no badge.
Paint raceInfo(std::string text) {
    return [text](engine::Group& g, double w, double h) {
        gradientPlate(kNight, kNight, kGold, 0.2)(g, w, h);
        horse(g, w * 0.05, h * 0.2, w * 0.3, h * 0.6, rgb(150, 90, 50));
        fitWidth(*letter(g, text, w * 0.67, h / 2, h * 0.15, kWhite), w * 0.58);
    };
}

// The slot race's information: a race car at the left, seen from the side,
// and the words over the rest of the plate.
Paint slotRaceInfo(std::string text) {
    return [text](engine::Group& g, double w, double h) {
        gradientPlate(kNight, kNight, kGold, 0.2)(g, w, h);
        const double x = w * 0.05, cw = w * 0.3, y = h * 0.3, ch = h * 0.4;
        auto body = engine::RoundedRect::create(&g, x + cw / 2, y + ch * 0.62, cw, ch * 0.36, ch * 0.1);
        body->setFill(engine::LinearGradient{rgb(230, 50, 60), rgb(140, 20, 30)});
        polygon(g, {{x + cw * 0.25, y + ch * 0.45}, {x + cw * 0.38, y + ch * 0.15}, {x + cw * 0.68, y + ch * 0.15},
                    {x + cw * 0.8, y + ch * 0.45}})
            ->setFill(rgb(150, 200, 240));
        for (const double at : {0.22, 0.78}) {
            engine::Circle::create(&g, x + cw * at, y + ch * 0.82, ch * 0.17)->setFill(rgb(30, 30, 30));
        }
        fitWidth(*letter(g, text, w * 0.67, h / 2, h * 0.15, kWhite), w * 0.58);
    };
}

// A snowflake of three crossed strokes with a white heart, centred at (x, y).
void snowflake(engine::Group& g, double x, double y, double r, double width) {
    for (int i = 0; i < 3; ++i) {
        const double a = std::numbers::pi * i / 3, dx = r * std::cos(a), dy = r * std::sin(a);
        strokes(g, {{x - dx, y - dy}, {x + dx, y + dy}}, kWhite, width);
    }
    engine::Circle::create(&g, x, y, r * 0.22)->setFill(kWhite);
}

// The bingo's winter-edition card: an icy plate with a big snowflake on the
// left, the edition's name and one line of what it brings, small flakes about.
// The card goes with a tap on it: its last line says so.
Paint winterCard(std::string title, std::string line, std::string tap) {
    return [title, line, tap](engine::Group& g, double w, double h) {
        gradientPlate(rgb(120, 190, 250), rgb(30, 70, 150), kGold, 0.12)(g, w, h);
        snowflake(g, w * 0.17, h * 0.5, h * 0.22, 4);
        for (const auto& [fx, fy] : std::vector<std::pair<double, double>>{{0.9, 0.18}, {0.35, 0.16}, {0.88, 0.84}})
            snowflake(g, w * fx, h * fy, h * 0.05, 1.5);
        fitWidth(*letter(g, title, w * 0.6, h * 0.34, h * 0.2, kWhite), w * 0.6);
        fitWidth(*letter(g, line, w * 0.6, h * 0.58, h * 0.11, rgb(230, 245, 255)), w * 0.62);
        fitWidth(*letter(g, tap, w * 0.6, h * 0.78, h * 0.08, rgb(255, 225, 120)), w * 0.6);
    };
}

// The gold rush's bucket: a pail heaped with gold and its caption beside it.
Paint bucket(std::string caption) {
    return [caption](engine::Group& g, double w, double h) {
        const double pw = w * 0.35;
        engine::Ellipse::create(&g, pw * 0.55, h * 0.3, pw * 0.8, h * 0.25)->setFill(kGold);
        polygon(g, {{pw * 0.1, h * 0.3}, {pw, h * 0.3}, {pw * 0.85, h * 0.9}, {pw * 0.25, h * 0.9}})
            ->setFill(engine::LinearGradient{rgb(170, 170, 180), rgb(90, 90, 100)});
        strokes(g, {{pw * 0.1, h * 0.3}, {pw * 0.55, h * 0.05}, {pw, h * 0.3}}, rgb(60, 60, 70), 3);
        fitWidth(*letter(g, caption, w * 0.68, h / 2, h * 0.26, kWhite), w * 0.6);
    };
}

bool drawDerbyHelp(const std::filesystem::path& events) {
    // A page that keeps clear of the screen's edges, the logo (130 above
    // the centre) on its upper rim; the button, 140 below the centre,
    // stands in the page's tab, right under the words.
    std::vector<Picture> pictures = {{"bg", 480, kHelpPictureHeight, helpPage(kTurf, kDeepTurf)},
                                     {"btn_close", 34, 34, cross()}};
    for (const auto& [locale, info, bonus, button] :
         std::vector<std::tuple<std::string, std::string, std::string, std::string>>{
             // On two lines: on one, the words shrink to a fraction of the page.
             {"de", "Wetten, drehen,\ngewinnen", "Bonus!", "Weiter"}, {"en", "Bet, spin\nand win", "Bonus!", "Continue"}}) {
        pictures.push_back({"btn_" + locale, kHelpButtonWidth, 30, helpButton(button)});
        pictures.push_back({"logo_" + locale, 220, 50, plate(kGold, kDeepGold, "DERBY", 0.55)});
        // Across the page's middle: wide enough that the bonus badge (165
        // right of the centre, 76 wide) lies inside its right end with air
        // before the rim, and tall
        // from just under the logo down towards the button.
        pictures.push_back({"info_" + locale, 440, 200, derbyInfo(info)});
        pictures.push_back({"bonus_" + locale, 76, 76, wordedDisc(kGold, kDeepGold, bonus)});
    }
    bool ok = drawAll(events / "derby" / "infolayer", pictures);
    // The derby competition's help: the same turf page, clear of the
    // screen's edges, its logo 120 above the centre, its close 200 right of
    // it, the race horse with its words in the middle and the button 140
    // below the centre, in the page's tab.
    std::vector<Picture> race = {{"bg", 520, kHelpPictureHeight, helpPage(kTurf, kDeepTurf)},
                                 {"btn_close", 34, 34, cross()}};
    for (const auto& [locale, info, button] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {"de", "Reite dein Pferd ins Ziel", "Weiter"}, {"en", "Race your horse to the finish", "Continue"}}) {
        race.push_back({"btn_" + locale, kHelpButtonWidth, 30, helpButton(button)});
        race.push_back({"logo_" + locale, 220, 50, plate(kGold, kDeepGold, "DERBY", 0.55)});
        race.push_back({"info_" + locale, 420, 150, raceInfo(info)});
    }
    ok &= drawAll(events / "rivozadiravi2-derby" / "infolayer", race);
    // The slot race's help: the derby competition's page with the race car.
    std::vector<Picture> slotRace = {
        {"bg", 520, kHelpPictureHeight, helpPage(rgb(40, 80, 140), rgb(15, 30, 70))},
        {"btn_close", 34, 34, cross()}};
    for (const auto& [locale, info, button, title] : std::vector<std::tuple<std::string, std::string, std::string, std::string>>{
             {"de", "Fahr dein Auto als Erster ins Ziel", "Weiter", "SLOT-RENNEN"},
             {"en", "Drive your car first to the finish", "Continue", "SLOT RACE"}}) {
        slotRace.push_back({"btn_" + locale, kHelpButtonWidth, 30, helpButton(button)});
        slotRace.push_back({"logo_" + locale, 220, 50, plate(kGold, kDeepGold, title, 0.5)});
        slotRace.push_back({"info_" + locale, 420, 150, slotRaceInfo(info)});
    }
    ok &= drawAll(events / "rivozadiravi2-slotrace" / "infolayer", slotRace);
    // The winter-edition card, a pixel to a unit over the help page; the bingo's
    // and the derby's help show it, so its words name neither.
    for (const auto& [part, title, prize, noPrize, tap] :
         std::vector<std::tuple<std::string, std::string, std::string, std::string, std::string>>{
             {"", "Winter edition", "Win winter prizes in every game", "Collect winter chips in every game", "Tap to continue"},
             {"_en", "Winter edition", "Win winter prizes in every game", "Collect winter chips in every game",
              "Tap to continue"},
             {"_de", "Winter-Edition", "Gewinne Winterpreise in jedem Spiel", "Sammle Winter-Chips in jedem Spiel",
              "Tippe, um fortzufahren"}}) {
        ok &= drawAll(events / "xmas18-winteredition-info",
                      {{"winter_info" + part, 300, 160, winterCard(title, prize, tap)},
                       {"winter_info_noprize" + part, 300, 160, winterCard(title, noPrize, tap)}});
    }
    return ok;
}

// The mine's plank floor either side of the help page's button: inset from
// both ends, so it stays inside the page's rounded lower corners, with a
// rail on top; the middle stays open, so the button stands clear of it.
void mineFloor(engine::Group& g, double w, double h) {
    constexpr double kInset = 44, kGap = 190;
    const double side = (w - 2 * kInset - kGap) / 2;
    for (const double left : {kInset, w - kInset - side}) {
        auto planks = engine::RoundedRect::create(&g, left + side / 2, h / 2 + 2, side, h - 8, 8);
        planks->setFill(engine::LinearGradient{rgb(120, 82, 44), rgb(80, 52, 26)});
        for (double x = left + 36; x < left + side - 10; x += 36) box(g, x, h / 2 + 2, 2, h - 10, rgb(60, 38, 18));
        box(g, left + side / 2, 5, side - 8, 3, rgb(170, 170, 180));
    }
}

bool drawGoldRushHelp(const std::filesystem::path& events) {
    std::vector<Picture> pictures = {
        {"bg", 480, 300, plate(kRock, kDeepRock)},
        {"btn_close", 34, 34, cross()},
        // Light, so the page's dark teal label reads on it.
        {"btn", 150, 40, plate(rgb(255, 248, 215), rgb(230, 205, 140))},
        {"floor", 480, 32, mineFloor},
        {"logo_gold", 120, 50, plate(kGold, kDeepGold, "GOLD", 0.55)},
        {"logo_rush", 120, 50, plate(rgb(200, 80, 40), rgb(120, 40, 20), "RUSH", 0.55)},
        {"plank_middle", 320, 90, plate(rgb(160, 110, 60), rgb(100, 65, 30))},
        {"win_spark", 30, 30, sparkleGlow(kGold)},
    };
    for (const auto& [locale, info, fill] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {"de", "Grabt als Team nach Gold", "Fülle deinen Eimer!"}, {"en", "Dig for gold as a team", "Fill your bucket!"}}) {
        // 150 left of the centre, so its caption runs towards the middle.
        pictures.push_back({"bucket_" + locale, 170, 70, bucket(fill)});
        pictures.push_back({"planks_" + locale, 300, 70, plate(rgb(190, 140, 80), rgb(120, 80, 40), info, 0.2)});
    }
    return drawAll(events / "goldrush" / "infolayer", pictures);
}

}  // namespace

bool drawEventHelpContent(const std::filesystem::path& contentFolder) {
    const auto events = contentFolder / "events";
    return drawDerbyHelp(events) && drawGoldRushHelp(events);
}

}  // namespace artwork

#include "tools/testserver/artwork/boardgameArtwork.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tools/artwork/ArtworkKit.h"
#include "tools/artwork/sideBarPanelArtwork.h"

using engine::Group;

namespace artwork {
namespace {

// A jungle panel fading to the temple's stone at the bottom.
void panel(Group& g, double w, double h) {
    auto plate = engine::RoundedRect::create(&g, w / 2, h / 2, w - 2, h - 2, 10);
    plate->setFill(engine::LinearGradient{rgb(40, 110, 50), rgb(90, 70, 40)});
    plate->setStroke(kGold, 2);
}

// The lobby's card: the panel with the game's name in its upper half, where
// no countdown or badge of the card lies.
void lobbyPanel(Group& g, double w, double h) {
    panel(g, w, h);
    fitWidth(*letter(g, "SCHATZ-", w / 2, h * 0.36, h * 0.09, kWhite), w * 0.8);
    fitWidth(*letter(g, "SUCHE", w / 2, h * 0.46, h * 0.09, kWhite), w * 0.8);
}

// The word keeps to the left `share` of the plate when a button stands on
// its right.
Paint plate(engine::Color top, engine::Color bottom, const std::string& word = {}, double share = 1,
            engine::Color ink = kWhite) {
    return [top, bottom, word, share, ink](Group& g, double w, double h) {
        auto shape = engine::RoundedRect::create(&g, w / 2, h / 2, w - 2, h - 2, h / 2 - 1);
        shape->setFill(engine::LinearGradient{top, bottom});
        shape->setStroke(kDeepGold, 1.5);
        // A long word gets smaller letters so it stays on its plate.
        if (word.empty()) return;
        const double size = std::min(h * 0.55, w * 1.5 / static_cast<double>(word.size()));
        auto shown = letter(g, word, w * share / 2, h / 2, size, ink);
        if (share < 1) fitWidth(*shown, w * share * 0.85);
    };
}

void solid(Group& g, double w, double h) { box(g, w / 2, h / 2, w, h, kWhite); }

void fill(Group& g, double w, double h) { box(g, w / 2, h / 2, w, h, engine::LinearGradient{kGold, kDeepGold}); }

// The leather cup, open at the top.
void cup(Group& g, double w, double h) {
    // It ends well above the card's "roll now" line, which stands 28 below its centre.
    polygon(g, {{w * 0.15, h * 0.12}, {w * 0.85, h * 0.12}, {w * 0.72, h * 0.72}, {w * 0.28, h * 0.72}})
        ->setFill(engine::LinearGradient{rgb(150, 90, 40), rgb(90, 50, 20)});
}

// Two dice peeking out of the cup, a five and a three, their pips drawn as
// dots (a letter "o" read as a blank tile).
void dice(Group& g, double w, double h) {
    const double side = w * 0.36, step = side * 0.27, pip = side * 0.1;
    const std::vector<std::vector<std::pair<int, int>>> faces = {{{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}},
                                                                 {{-1, -1}, {0, 0}, {1, 1}}};
    for (int k = 0; k < 2; ++k) {
        const double x = k == 0 ? w * 0.29 : w * 0.71;
        auto die = engine::RoundedRect::create(&g, x, h / 2, side, side, side * 0.18);
        die->setFill(kWhite);
        die->setStroke(rgb(60, 60, 60), 1.5);
        for (const auto& [dx, dy] : faces[k])
            engine::Circle::create(&g, x + dx * step, h / 2 + dy * step, pip)->setFill(rgb(30, 30, 30));
    }
}

void diceIcon(Group& g, double w, double h) {
    auto die = engine::RoundedRect::create(&g, w / 2, h / 2, w - 4, h - 4, 5);
    die->setFill(kWhite);
    die->setStroke(kDeepGold, 2);
    // Pips, not a digit: a "6" beside the bar read as a count.
    for (int row = -1; row <= 1; ++row)
        for (int col : {-1, 1})
            engine::Circle::create(&g, w / 2 + col * w * 0.2, h / 2 + row * h * 0.22, w * 0.08)->setFill(rgb(30, 30, 30));
}

void flag(Group& g, double w, double h) {
    box(g, w / 2, h / 2, w, h, engine::LinearGradient{rgb(40, 110, 50), rgb(20, 60, 25)});
    emblem(g, Emblem::Chest, w / 2, h / 2, w * 0.36);
}

}  // namespace

bool drawBoardgameContent(const std::filesystem::path& contentFolder) {
    const auto ingame = contentFolder / "events" / "treasurehunt" / "ingame";
    return drawAll(ingame, {{"bg", 136, 300, sideBarPanel(panel)},
                            // The card's info button stands on the logo's upper right corner.
                            // Dark letters: white ones would fade into the gold.
                            {"logo/logo", 100, 60,
                             plate(rgb(250, 200, 60), rgb(200, 120, 20), "Schatzsuche", 0.74, rgb(55, 20, 0))},
                            // The card lays its bar 14 below the box's centre.
                            // Softly rounded, not a pill: its two lines of text would reach the round ends.
                            // The bar stays short enough, and the die at its left end small enough,
                            // that the die stays inside the box, clear of its rim.
                            {"bg_count", 104, 56, withGroove([](Group& g, double w, double h) {
                                 auto shape = engine::RoundedRect::create(&g, w / 2, h / 2, w - 2, h - 2, 8);
                                 shape->setFill(engine::LinearGradient{rgb(30, 60, 30), rgb(15, 35, 15)});
                                 shape->setStroke(kDeepGold, 1.5);
                             }, 52, 42, 84, 14)},
                            {"bar_fill", 84, 14, fill},
                            {"bar_mask", 168, 28, solid},
                            {"icon_bg_count", 22, 22, diceIcon},
                            {"icon_dicecup", 80, 80, cup},
                            {"icon_dice", 60, 40, dice},
                            {"mask_dicecup", 60, 40, solid},
                            {"btn_buy", 36, 24, plate(rgb(220, 40, 40), rgb(140, 10, 10))},
                            {"btn_info", 28, 28, plate(rgb(60, 120, 200), rgb(20, 60, 140), "i")},
                            {"btn_event", 100, 34, plate(rgb(250, 170, 40), rgb(200, 100, 10))},
                            {"event_flag/event_flag", 30, 44, flag}}) &&
           drawAll(contentFolder / "events" / "board-game", {{"lobbyteaser", 109, 200, lobbyPanel}});
}

}  // namespace artwork

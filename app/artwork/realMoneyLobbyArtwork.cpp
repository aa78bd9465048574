// The real-money lobby's pictures, drawn at twice the units they are placed
// in: the game cell is 140 x 230, the info layer fills the screen.
#include "app/artwork/realMoneyLobbyArtwork.h"

#include <string>

#include "tools/artwork/ArtworkKit.h"

namespace artwork {
namespace {

using engine::Group;

const engine::Color kDeepGreen = rgb(10, 60, 40), kGreen = rgb(30, 140, 80);

// A tick in the picture's middle.
void tick(Group& g, double w, double h) {
    strokes(g, {{w * 0.2, h * 0.5}, {w * 0.42, h * 0.75}, {w * 0.82, h * 0.22}}, kGold, w * 0.14);
}

// A box with a clear middle for the tick.
void tickBox(Group& g, double w, double h) {
    auto r = engine::RoundedRect::create(&g, w / 2, h / 2, w - 6, h - 6, 6);
    r->setFillColor(0, 0, 0, 0.5);
    r->setStroke(kWhite, 3);
}

// The game cell: the thumbnail lies over its upper two thirds (the cell's
// picture sits 31 units above its background's middle), the lower third is
// the cell's foot, a dark band with a golden play badge between two stars.
void gameCell(Group& g, double w, double h) {
    gradientPlate(kGreen, kDeepGreen, kGold, 0.08)(g, w, h);
    const double top = h * 0.68, bottom = h - 14, middle = (top + bottom) / 2;
    auto band = engine::RoundedRect::create(&g, w / 2, middle, w - 28, bottom - top, 12);
    band->setFillColor(0, 0, 0, 0.35);
    band->setStroke(rgb(250, 200, 60, 0.6), 2);
    const double radius = (bottom - top) * 0.36;
    auto badge = engine::Circle::create(&g, w / 2, middle, radius);
    badge->setFill(kGold);
    badge->setStroke(kWhite, 3);
    auto play = polygon(g, {{w / 2 - radius * 0.35, middle - radius * 0.5},
                            {w / 2 + radius * 0.55, middle},
                            {w / 2 - radius * 0.35, middle + radius * 0.5}});
    play->setFill(kDeepGreen);
    for (const double x : {w * 0.22, w * 0.78}) {
        polygon(g, starPoints(x, middle, radius * 0.55, radius * 0.24))->setFill(kGold);
    }
}

// The info layer's picture: what the lobby is, then how its coins go, one
// line a step, so the layer explains more than its name.
Paint infoContent(const std::string& title, const std::vector<std::string>& steps) {
    return [=](engine::Group& g, double w, double h) {
        gradientPlate(rgb(20, 90, 60), kDeepGreen, kGold, 0.1)(g, w, h);
        fitWidth(*letter(g, title, w / 2, h * 0.22, h * 0.12, kWhite), w * 0.9);
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const double y = h * (0.45 + 0.15 * static_cast<double>(i));
            polygon(g, starPoints(w * 0.12, y, h * 0.04, h * 0.018))->setFill(kGold);
            // Each line starts just right of its star.
            auto line = letter(g, steps[i], w * 0.55, y, h * 0.065, kGold);
            fitWidth(*line, w * 0.74);
            line->setX(w * 0.18 + line->width() * line->xScale() / 2);
        }
    };
}

}  // namespace

bool drawRealMoneyLobbyArtwork(const std::filesystem::path& res) {
    bool ok = drawAll(res / "real-vuzidi" / "lobby",
                      {{"game_bg", 260, 360, gameCell}});
    ok &= drawAll(res / "real-vuzidi" / "infolayer", {{"checkmark_bg", 40, 40, tickBox}, {"checkmark_ico", 40, 40, tick}});
    for (const std::string locale : {"en", "de"}) {
        const bool en = locale == "en";
        ok &= drawAll(res / "real-vuzidi" / "infolayer",
                      {{"img_content_" + locale, 560, 300,
                        en ? infoContent("Play for real money", {"Play the slots of this lobby for coins",
                                                                 "Your coins gather in your credit",
                                                                 "Change them into euros at the cashier"})
                           : infoContent("Um echtes Geld spielen", {"Spiele die Slots dieser Lobby um Münzen",
                                                                    "Deine Münzen sammeln sich im Guthaben",
                                                                    "Tausche sie an der Kasse in Euro"})},
                       {"headline_" + locale, 560, 64,
                        wordedOn(gradientPlate(kGold, rgb(190, 130, 20), kWhite, 0.4),
                                 en ? "Real-money lobby" : "Echtgeld-Lobby", kDeepGreen, 0.5)}});
    }
    ok &= drawAll(res / "real-vuzidi" / "mainbar",
                  {{"bar_bg", 420, 64, gradientPlate(rgb(20, 80, 50), kDeepGreen, kGold, 0.4)},
                   {"btn_cashier", 140, 52, wordedOn(gradientPlate(kGold, rgb(190, 130, 20), kWhite, 0.4), "KASSE", kDeepGreen, 0.45)},
                   // The real-money credit: a green chip, marked as the coins are.
                   {"ico_real", 44, 44, withChipMark(wordedDisc(kGreen, kDeepGreen, ""), kWhite)}});
    return ok;
}

}  // namespace artwork

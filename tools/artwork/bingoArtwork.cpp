#include "tools/artwork/bingoArtwork.h"

#include <string>
#include <utility>
#include <vector>

#include "tools/artwork/ArtworkKit.h"
#include "tools/artwork/sideBarPanelArtwork.h"

namespace artwork {

namespace {

// The help picture: a headline and the game's three steps, each under a
// picture (a slot's sevens, balls in the tank, a card with a full row).
Paint helpPage(bool german, engine::Color top, engine::Color bottom) {
    return [german, top, bottom](engine::Group& g, double w, double h) {
        gradientPlate(top, bottom, kGold, 0.04)(g, w, h);
        letter(g, german ? "So geht Bingo" : "How bingo works", w / 2, h * 0.14, h * 0.09, kGold);
        const std::vector<std::pair<std::string, std::string>> steps =
            german ? std::vector<std::pair<std::string, std::string>>{{"Spiele Slots und", "sammle Kugeln."},
                                                                       {"Ab 10 Kugeln", "startet dein Bingo."},
                                                                       {"Volle Reihen bringen", "Chips und Gewinne!"}}
                   : std::vector<std::pair<std::string, std::string>>{{"Play slots and", "collect balls."},
                                                                       {"With 10 balls", "your bingo starts."},
                                                                       {"Full rows win", "chips and prizes!"}};
        const engine::Color ballColours[] = {rgb(230, 60, 70), rgb(250, 180, 40), rgb(70, 190, 90), rgb(60, 140, 240)};
        for (int i = 0; i < 3; ++i) {
            const double cx = w * (0.2 + 0.3 * i), cy = h * 0.45;
            auto card = engine::RoundedRect::create(&g, cx, cy, w * 0.24, h * 0.3, h * 0.03);
            card->setFill(engine::Color{1, 1, 1, 0.12});
            card->setStroke(kGold, 3);
            if (i == 0) {
                for (int k = -1; k <= 1; ++k) {
                    box(g, cx + k * w * 0.05, cy, w * 0.045, h * 0.14, rgb(250, 245, 230));
                    letter(g, "7", cx + k * w * 0.05, cy, h * 0.1, rgb(200, 30, 40));
                }
            } else if (i == 1) {
                for (int k = 0; k < 4; ++k) {
                    auto ball = engine::Circle::create(&g, cx + (k - 1.5) * w * 0.045, cy + (k % 2) * h * 0.04, h * 0.045);
                    ball->setFill(ballColours[k]);
                    ball->setStroke(kWhite, 2);
                }
            } else {
                for (int r = 0; r < 3; ++r) {
                    for (int c = 0; c < 3; ++c) {
                        auto cell = engine::RoundedRect::create(&g, cx + (c - 1) * w * 0.05, cy + (r - 1) * h * 0.08,
                                                                w * 0.042, h * 0.065, 4);
                        cell->setFill(r == 1 ? kGold : rgb(246, 238, 255));
                    }
                }
            }
            letter(g, steps[static_cast<std::size_t>(i)].first, cx, h * 0.7, h * 0.045, kWhite);
            letter(g, steps[static_cast<std::size_t>(i)].second, cx, h * 0.76, h * 0.045, kWhite);
        }
    };
}

}  // namespace

bool drawBingoContent(const std::filesystem::path& contentFolder) {
    const engine::Color violet = rgb(122, 47, 176);
    const engine::Color night = rgb(42, 26, 110);
    bool ok = true;
    for (const std::string locale : {"en", "de"}) {
        ok &= drawAll(contentFolder / "events" / "bingo",
                      {{"lobbyteaser_" + locale, 109, 200, wordedOn(gradientPlate(violet, night, kGold, 0.04), "Bingo", kWhite, 0.15)}});
    }
    // The help teaser's picture and button, with and without the language
    // (the winter edition's card is drawn with the other help pages).
    const auto help = contentFolder / "events" / "bingo" / "infolayer";
    for (const std::string part : {"", "_en", "_de"}) {
        // Shown a pixel to a unit, as wide as the screen's content.
        ok &= drawAll(help, {{"bg" + part, 568, 320, helpPage(part == "_de", violet, night)},
                             {"button" + part, 300, 80, wordedOn(gradientPlate(kGold, kDeepGold, kWhite, 0.45), "OK", kWhite, 0.5)}});
    }
    // The game-view teaser beside the slot and its flag.
    const engine::Color blue = rgb(60, 140, 240);
    const auto white = [](engine::Group& g, double w, double h) { box(g, w / 2, h / 2, w, h, kWhite); };
    const auto ball = [](engine::Color c) { return gradientPlate(c, rgb(40, 30, 60), kWhite, 0.5); };
    std::vector<Picture> ingame = {
        {"bg", 136, 300, sideBarPanel(gradientPlate(violet, night, kGold, 0.08))},
        // The word sits left of the middle: the info button stands at the
        // plate's right end, inside its rim.
        {"logo/logo", 100, 40,
         [=](engine::Group& g, double w, double h) {
             gradientPlate(violet, night, kGold, 0.3)(g, w, h);
             fitWidth(*letter(g, "Bingo", w * 0.4, h / 2, h * 0.44, kWhite), w * 0.56);
         }},
        // Shorter than the task box, so the bar and the ball at its left end
        // stay inside the box's rim.
        {"bar_fill", 68, 14, gradientPlate(kGold, kDeepGold, kGold, 0.5)},
        {"bar_mask", 136, 28, white},
        // Narrower than the card, so that its rim stays inside the card's gold rim;
        // tall enough that three lines of the task stand clear of its top rim.
        {"bg_count", 98, 68, gradientPlate(rgb(50, 25, 70), rgb(25, 10, 40), kGold, 0.2)},
        {"icon_bg_count", 22, 22, ball(rgb(230, 60, 70))},
        // At 22 across it keeps clear of the card's rim and of the bar above the card.
        {"btn_info", 18, 18, wordedOn(gradientPlate(blue, rgb(20, 60, 140), kWhite, 0.5), "i", kWhite, 0.6)},
        // Well inside the 110 wide card's gold rim, halo and all, yet wide
        // enough for the drum's 53 units at the tank's 0.7.
        {"illu_tank", 88, 88, gradientPlate(rgb(160, 200, 255, 0.5), rgb(90, 110, 200, 0.6), kGold, 0.5)},
        {"illu_tank_glow", 92, 92, gradientPlate(rgb(255, 240, 160, 0.35), rgb(255, 200, 60, 0.2), rgb(255, 240, 160, 0.6), 0.5)},
        {"bg_amount", 56, 24, gradientPlate(rgb(30, 15, 45), rgb(10, 5, 20), kGold, 0.4)},
        {"event_flag/event_flag", 30, 44, withEmblem(gradientPlate(violet, night, kGold, 0.2), Emblem::Ball, 0.36)},
    };
    const engine::Color colours[] = {rgb(230, 60, 70), rgb(250, 180, 40), rgb(70, 190, 90), blue, rgb(190, 80, 220)};
    for (int c = 1; c <= 5; ++c) ingame.push_back({"tank_ball_" + std::to_string(c), 16, 16, ball(colours[c - 1])});
    ok &= drawAll(contentFolder / "events" / "bingo" / "ingame", ingame);
    return ok;
}

bool drawBingoAppArtwork(const std::filesystem::path& res) {
    const engine::Color colours[] = {rgb(230, 60, 70), rgb(250, 180, 40), rgb(70, 190, 90), rgb(60, 140, 240),
                                     rgb(190, 80, 220)};
    std::vector<Picture> balls;
    for (int c = 1; c <= 5; ++c) {
        balls.push_back({"tank-ball-" + std::to_string(c), 32, 32, gradientPlate(colours[c - 1], rgb(40, 30, 60), kWhite, 0.5)});
    }
    return drawAll(res / "bingo", balls);
}

}  // namespace artwork

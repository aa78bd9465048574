/*
 * Paints the bingo event's pictures twice over: drawBingoContent fills the event folders with
 * teasers, help pictures and the in-game set, and drawBingoAppArtwork puts larger balls into the
 * app's own resources. Both build lists of name, size and paint for drawAll. They share no data,
 * so the five ball colours stand in each function and have to be kept in the same order for ball
 * 3, say, to be green in both places.
 */
#include "app/artwork/bingoArtwork.h"

#include <string>
#include <vector>

#include "app/artwork/ArtworkKit.h"

namespace artwork {

// Results are gathered with `&=`, so one failed list does not keep the later ones from being
// drawn, yet the function still returns false.
bool drawBingoContent(const std::filesystem::path& contentFolder) {
    const engine::Color violet = rgb(122, 47, 176);
    const engine::Color night = rgb(42, 26, 110);
    bool ok = true;
    for (const std::string locale : {"en", "de"}) {
        ok &= drawAll(contentFolder / "events" / "bingo",
                      {{"lobbyteaser_" + locale, 109, 200, wordedOn(gradientPlate(violet, night, kGold), "Bingo", kWhite, 0.15)}});
    }
    // The help teaser's picture and button, with and without the language,
    // and the winter edition's card with and without real prizes.
    const auto help = contentFolder / "events" / "bingo" / "infolayer";
    const auto winter = contentFolder / "events" / "xmas18-winteredition-info";
    // The part is appended to the name as it stands: "" gives "bg", "_de" gives "bg_de". It
    // changes the name only; the words painted are English in all three.
    for (const std::string part : {"", "_en", "_de"}) {
        ok &= drawAll(help, {{"bg" + part, 1136, 640, wordedOn(gradientPlate(violet, night, kGold, 0.04), "Bingo rules", kWhite, 0.08)},
                             {"button" + part, 300, 80, wordedOn(gradientPlate(kGold, kDeepGold, kWhite, 0.45), "OK", kWhite, 0.5)}});
        ok &= drawAll(winter, {{"winter_info" + part, 600, 400, wordedOn(gradientPlate(rgb(200, 235, 255), rgb(60, 140, 220), kWhite, 0.08), "Winter prizes", kWhite, 0.12)},
                               {"winter_info_noprize" + part, 600, 400, wordedOn(gradientPlate(rgb(200, 235, 255), rgb(60, 140, 220), kWhite, 0.08), "Winter edition", kWhite, 0.12)}});
    }
    // The game-view teaser beside the slot and its flag.
    const engine::Color blue = rgb(60, 140, 240);
    // Covers the whole picture to its edges with no rim. The bar's mask uses it at 192 x 28,
    // exactly twice the 96 x 14 of the fill, so both have the same proportions.
    const auto white = [](engine::Group& g, double w, double h) { box(g, w / 2, h / 2, w, h, kWhite); };
    const auto ball = [](engine::Color c) { return gradientPlate(c, rgb(40, 30, 60), kWhite, 0.5); };
    std::vector<Picture> ingame = {
        {"bg", 136, 300, gradientPlate(violet, night, kGold, 0.08)},
        {"logo/logo", 100, 40, wordedOn(gradientPlate(violet, night, kGold, 0.3), "Bingo", kWhite, 0.5)},
        {"bar_fill", 96, 14, gradientPlate(kGold, kDeepGold, kGold, 0.5)},
        {"bar_mask", 192, 28, white},
        {"bg_count", 110, 56, gradientPlate(rgb(50, 25, 70), rgb(25, 10, 40), kGold, 0.2)},
        {"icon_bg_count", 22, 22, ball(rgb(230, 60, 70))},
        {"btn_info", 26, 26, wordedOn(gradientPlate(blue, rgb(20, 60, 140), kWhite, 0.5), "i", kWhite, 0.6)},
        // Inside the 110 wide card's gold rim, halo and all.
        {"illu_tank", 98, 98, gradientPlate(rgb(160, 200, 255, 0.5), rgb(90, 110, 200, 0.6), kGold, 0.5)},
        {"illu_tank_glow", 104, 104, gradientPlate(rgb(255, 240, 160, 0.35), rgb(255, 200, 60, 0.2), rgb(255, 240, 160, 0.6), 0.5)},
        {"bg_amount", 56, 24, gradientPlate(rgb(30, 15, 45), rgb(10, 5, 20), kGold, 0.4)},
        {"event_flag/event_flag", 30, 44, wordedOn(gradientPlate(violet, night, kGold, 0.2), "B", kWhite, 0.4)},
    };
    const engine::Color colours[] = {rgb(230, 60, 70), rgb(250, 180, 40), rgb(70, 190, 90), blue, rgb(190, 80, 220)};
    // Names count from 1 and the array from 0, so "tank_ball_1" takes colours[0]. The 5 is tied to
    // the array's length: a larger limit without another colour would read past its end.
    for (int c = 1; c <= 5; ++c) ingame.push_back({"tank_ball_" + std::to_string(c), 16, 16, ball(colours[c - 1])});
    ok &= drawAll(contentFolder / "events" / "bingo" / "ingame", ingame);
    return ok;
}

// Same colours as the in-game balls, but 32 instead of 16 wide and named with hyphens,
// "tank-ball-1" against "tank_ball_1".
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

// The channel slot race's stand-in pictures. Sizes are in pixels, twice the units.
#include "tools/testserver/artwork/slotRaceChannelArtwork.h"

#include <algorithm>

#include "tools/artwork/ArtworkKit.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"

namespace artwork {
namespace {

const engine::Color kAsphalt = rgb(40, 44, 60), kDeepAsphalt = rgb(18, 20, 30), kRacingRed = rgb(220, 30, 40);
const engine::Color kLane = rgb(90, 200, 255), kGrass = rgb(30, 120, 60);

Paint plate(engine::Color top, engine::Color bottom, double corner = 0.08) {
    return gradientPlate(top, bottom, kGold, corner);
}
Paint word(engine::Color top, engine::Color bottom, const char* text) {
    return wordedOn(gradientPlate(top, bottom, kWhite, 0.3), text, kWhite, 0.45);
}
// The U band the markers run along: left leg, bottom and right leg, the
// middle left clear for the slot.
Paint uTrack() {
    return [](engine::Group& g, double w, double h) {
        const double band = 48;
        box(g, band / 2, h / 2, band, h, kAsphalt);
        box(g, w - band / 2, h / 2, band, h, kAsphalt);
        box(g, w / 2, h - band / 2, w, band, kAsphalt);
        box(g, band / 2, h / 2, 4, h - band, kLane);
        box(g, w - band / 2, h / 2, 4, h - band, kLane);
        box(g, w / 2, h - band / 2, w - band, 4, kLane);
        // The start line a white stripe across the left column, the finish a
        // chequered one across the right, both at the same height and across
        // the lane: they read as the road's lines and not as bars left over
        // on the frame.
        box(g, band / 2, 40, band, 8, kWhite);
        const double square = band / 6;
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 6; ++column) {
                const bool light = (row + column) % 2 == 0;
                box(g, w - band + square * (column + 0.5), 40 + square * (row - 0.5), square, square,
                    light ? kWhite : kRacingRed);
            }
        }
        // The start and finish labels' plates on the columns' inner sides,
        // clear of the lane the racers ride (80 long around 40 above the
        // middle, where the track writes them).
        const double tab = 56, tabLength = 96, tabY = h / 2 - 80;
        box(g, band + tab / 2, tabY, tab, tabLength, kAsphalt);
        box(g, w - band - tab / 2, tabY, tab, tabLength, kAsphalt);
    };
}
// A racer's frame: a rim around the avatar, open in the middle.
Paint rim() {
    return [](engine::Group& g, double w, double h) {
        auto circle = engine::Circle::create(&g, w / 2, h / 2, std::min(w, h) / 2 - 4);
        circle->setFill(rgb(0, 0, 0, 0));
        circle->setStroke(kGrass, 7);
    };
}
// A cut gem: the icon of the line about what every race pays out.
Paint gem() {
    return [](engine::Group& g, double w, double h) {
        auto stone = polygon(g, {{w * 0.25, h * 0.12}, {w * 0.75, h * 0.12}, {w * 0.96, h * 0.38}, {w / 2, h * 0.94},
                                 {w * 0.04, h * 0.38}});
        stone->setFill(engine::LinearGradient{rgb(190, 240, 255), rgb(20, 110, 200)});
        stone->setStroke(kWhite, 1.5);
        strokes(g, {{w * 0.04, h * 0.38}, {w * 0.96, h * 0.38}}, kWhite, 1);
        strokes(g, {{w * 0.35, h * 0.38}, {w / 2, h * 0.94}, {w * 0.65, h * 0.38}}, kWhite, 1);
    };
}
Paint clear(engine::Color colour) {
    return [colour](engine::Group& g, double w, double h) { box(g, w / 2, h / 2, w, h, colour); };
}

}  // namespace

bool drawChannelSlotRacePack(const std::filesystem::path& folder) {
    const auto pack = folder / "eventslotrace";
    bool ok = drawAll(pack / "lobby_layer", {
        {"bg", 1040, 620, plate(kAsphalt, kDeepAsphalt, 0.04)},
        {"arrows", 600, 22, wordedOn(clear(rgb(0, 0, 0, 0)), ">>>   >>>   >>>", kGold, 0.8)},
        {"header_en", 360, 56, word(kRacingRed, rgb(120, 10, 20), "SLOT RACE")},
        {"header_de", 360, 56, word(kRacingRed, rgb(120, 10, 20), "SLOT-RENNEN")},
        {"close_btn", 48, 48, word(rgb(230, 60, 60), rgb(140, 20, 20), "X")},
        // A deep enough silver that the gold amounts and white place labels stand out.
        {"box1", 280, 360, plate(rgb(176, 182, 194), rgb(108, 114, 128))},
        // A deeper gold than the amounts written on it, so that they stand out.
        {"box2", 280, 360, plate(rgb(240, 160, 60), rgb(170, 90, 20))},
        {"box3", 280, 360, plate(rgb(60, 110, 220), rgb(20, 40, 120))},
        {"ico_flag", 24, 24, withEmblem(wordedDisc(kWhite, rgb(60, 60, 60), ""), Emblem::Flag, 0.34)},
        {"btn_green", 220, 44, plate(rgb(120, 210, 60), rgb(40, 120, 20), 0.4)},
        {"btn_grey", 280, 44, plate(rgb(170, 170, 170), rgb(90, 90, 90), 0.4)},
        {"ico_diamond", 28, 24, gem()},
    });
    ok &= drawAll(pack / "playon_layer", {
        // Just tall enough for the question and the two buttons under it.
        {"bg", 640, 260, plate(kAsphalt, kDeepAsphalt, 0.06)},
        {"btn_green", 240, 56, plate(rgb(120, 210, 60), rgb(40, 120, 20), 0.4)},
        {"btn_grey", 240, 56, plate(rgb(170, 170, 170), rgb(90, 90, 90), 0.4)},
    });
    ok &= drawAll(pack / "track", {
        {"bar_bg", 940, 520, uTrack()},
        {"boost_trail", 20, 40, clear(rgb(255, 220, 80, 0.8))},
        {"player_frame", 60, 60, rim()},
        {"circle_dark", 32, 32, wordedDisc(rgb(40, 40, 40), rgb(0, 0, 0), "")},
    });
    ok &= drawAll(pack / "top_notification", {
        {"top_bg", 560, 128, plate(kAsphalt, kDeepAsphalt, 0.2)},
        {"top_light_off", 76, 76, wordedDisc(rgb(70, 70, 80), rgb(20, 20, 25), "")},
        {"top_light_on", 76, 76, wordedDisc(rgb(255, 60, 60), rgb(150, 0, 0), "")},
        // Lower than the rows' pitch, so a highlighted row just below the
        // result window leaves no edge showing under the rows in it.
        {"top_select", 460, 26, clear(rgb(255, 210, 80, 0.45))},
        {"top_flag_big", 36, 36, withEmblem(wordedDisc(kWhite, kRacingRed, ""), Emblem::Flag, 0.34)},
    });
    const auto dim = [](const char* letter) { return wordedDisc(rgb(150, 150, 160), rgb(70, 70, 80), letter); };
    ok &= drawAll(pack / "flag_bonus", {
        // Short enough that the logo above its top edge stays on a 320-unit screen.
        {"bg", 1000, 512, plate(kAsphalt, kDeepAsphalt, 0.05)},
        {"loka_en", 360, 70, word(kRacingRed, rgb(120, 10, 20), "FLAG BONUS")},
        {"loka_de", 360, 70, word(kRacingRed, rgb(120, 10, 20), "FLAGGEN-BONUS")},
        {"close_button", 56, 56, word(rgb(230, 60, 60), rgb(140, 20, 20), "X")},
        {"rectangle_glow", 196, 48, plate(rgb(255, 210, 80), rgb(200, 120, 10), 0.3)},
        // A steel blue between light and dark: a reached step's white words
        // with their dark shadow read on it, and at half opacity, under a
        // step's dimmed words, it still stands out from the dark page.
        {"rectangle_normal", 196, 48, plate(rgb(165, 175, 210), rgb(105, 115, 160), 0.3)},
        {"flag_on", 32, 32, withEmblem(wordedDisc(kWhite, kRacingRed, ""), Emblem::Flag, 0.34)},
        {"flag_off", 32, 32, withEmblem(wordedDisc(rgb(150, 150, 150), rgb(60, 60, 60), ""), Emblem::Flag, 0.34)},
        // The rewards' icons show what they give: a chip, a gift.
        {"chips_on", 32, 32, withEmblem(wordedDisc(kGold, rgb(160, 100, 10), ""), Emblem::Coin, 0.34)},
        {"chips_off", 32, 32, withEmblem(dim(""), Emblem::Coin, 0.34)},
        {"wintergift_on", 32, 32, withEmblem(wordedDisc(rgb(120, 200, 255), rgb(20, 80, 160), ""), Emblem::Gift, 0.34)},
        {"wintergift_off", 32, 32, withEmblem(dim(""), Emblem::Gift, 0.34)},
        {"tc_on", 32, 32, wordedDisc(rgb(200, 120, 255), rgb(90, 20, 140), "T")},
        {"tc_off", 32, 32, dim("T")},
        {"3gewinnt_on", 32, 32, wordedDisc(rgb(120, 230, 120), rgb(20, 120, 40), "3")},
        {"3gewinnt_off", 32, 32, dim("3")},
        // Wide enough to take in the pointer with the avatar at the row's left.
        {"selected", 800, 60, clear(rgb(255, 255, 255, 0.25))},
        {"pointer", 90, 60, plate(rgb(255, 210, 80), rgb(200, 120, 10), 0.5)},
        {"flags", 80, 80, withEmblem(wordedDisc(kWhite, kRacingRed, ""), Emblem::Flag, 0.34)},
    });
    return ok;
}

}  // namespace artwork

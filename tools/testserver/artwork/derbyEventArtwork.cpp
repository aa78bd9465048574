// The horse race's stand-in pictures. Sizes are in pixels, twice the units.
#include "tools/testserver/artwork/derbyEventArtwork.h"

#include <cmath>
#include <utility>
#include <vector>

#include "tools/artwork/ArtworkKit.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"

namespace artwork {

namespace {

const engine::Color kTurf = rgb(40, 110, 50), kDeepTurf = rgb(15, 60, 25), kWood = rgb(120, 70, 35);
const engine::Color kCream = rgb(255, 240, 200), kSand = rgb(230, 200, 140), kOrange = rgb(250, 140, 30);

Paint plate(engine::Color top, engine::Color bottom, double corner = 0.08) {
    return gradientPlate(top, bottom, kGold, corner);
}
// A row of bulbs along the top and bottom edges; `phase` shifts them, so
// two such pictures light in turns.
Paint bulbs(int phase) {
    return [phase](engine::Group& g, double w, double h) {
        for (int i = phase; i < 24; i += 2) {
            // Along the straight run of the rim alone: a bulb at a rounded
            // corner would stand out past the plate.
            constexpr double kCorner = 28;
            const double x = kCorner + (w - 2 * kCorner) * (i + 0.5) / 24;
            for (const double y : {10.0, h - 10}) {
                engine::Circle::create(&g, x, y, 6)->setFill(rgb(255, 240, 150));
            }
        }
    };
}
Paint rim() {
    return [](engine::Group& g, double w, double h) {
        auto frame = engine::RoundedRect::create(&g, w / 2, h / 2, w - 8, h - 8, 20);
        frame->setFill(rgb(0, 0, 0, 0));
        frame->setStroke(rgb(255, 230, 120), 4);
    };
}
// The bet chooser's plate: the layer writes its title 42 units above the
// picture's middle, so the plate reaches 55 above it and leaves its lowest
// 10 units clear for the win label below.
// Unfilled, its bare outline to lay over the plate.
Paint chooserPlate(bool filled = true) {
    return [filled](engine::Group& g, double w, double h) {
        constexpr double kClearBelow = 20;
        auto shape = engine::RoundedRect::create(&g, w / 2, (h - kClearBelow) / 2, w - 6, h - kClearBelow - 6, h * 0.1);
        if (filled) {
            shape->setFill(engine::LinearGradient{kCream, kSand});
        } else {
            shape->setFill(rgb(0, 0, 0, 0));
        }
        shape->setStroke(kGold, 4);
    };
}
Paint button(engine::Color top, engine::Color bottom) { return gradientPlate(top, bottom, kWhite, 0.4); }
// Chalked on the turf: a dark copy one pixel lower keeps the letters
// readable on the light green of the band.
Paint turfLettering(std::string text) {
    return [text](engine::Group& g, double w, double h) {
        // It names the meeting and marks no place on the lanes.
        letter(g, text, w / 2, h / 2 + 1, h * 0.6, rgb(10, 50, 15, 0.6));
        letter(g, text, w / 2, h / 2, h * 0.6, rgb(225, 245, 205, 0.9));
    };
}
// A stage medal: a disc with a star on it, the star white on the gold stage.
Paint starredDisc(engine::Color top, engine::Color bottom) {
    return [=](engine::Group& g, double w, double h) {
        const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 2;
        auto disc = engine::Circle::create(&g, cx, cy, r);
        disc->setFill(engine::LinearGradient{top, bottom});
        disc->setStroke(kGold, 2);
        const bool gold = top.r > 0.8 && top.g > 0.6 && top.b < 0.4;
        polygon(g, starPoints(cx, cy, r * 0.62, r * 0.26))->setFill(gold ? kWhite : kGold);
    };
}
// The achievement pin: a rosette with a star, its two ribbon tails below.
Paint rosette(engine::Color top, engine::Color bottom) {
    return [=](engine::Group& g, double w, double h) {
        const double cx = w / 2, r = w * 0.42, cy = r + 3;
        for (const double side : {-1.0, 1.0}) {
            polygon(g, {{cx + side * r * 0.15, cy}, {cx + side * r * 0.8, h - 2}, {cx + side * r * 0.45, h - 10},
                        {cx + side * r * 0.1, h - 4}})
                ->setFill(bottom);
        }
        auto disc = engine::Circle::create(&g, cx, cy, r);
        disc->setFill(engine::LinearGradient{top, bottom});
        disc->setStroke(kGold, 3);
        polygon(g, starPoints(cx, cy, r * 0.62, r * 0.26))->setFill(kGold);
    };
}
// A word mark whose word stands right of the picture's middle: the logo
// slides the mark 0.3 of its width left and puts the horseshoe 0.4 of it
// right of the centre, so the word ends where the shoe begins and the two
// together stand centred on the plate.
Paint wordBeforeShoe(std::string text, engine::Color colour) {
    return [=](engine::Group& g, double w, double h) {
        fitWidth(*letter(g, text, w * 0.6, h / 2, h * 0.5, colour), w * 0.62);
    };
}
// The achievements medal: a cup in the disc's upper half, the lower half
// left clear for the label the frame writes on it.
Paint medal() {
    return [](engine::Group& g, double w, double h) {
        wordedDisc(kGold, kDeepGold, "")(g, w, h);
        const double cx = w / 2, top = h * 0.14, cupW = w * 0.3, cupH = h * 0.26;
        polygon(g, {{cx - cupW / 2, top}, {cx + cupW / 2, top}, {cx + cupW * 0.25, top + cupH},
                    {cx - cupW * 0.25, top + cupH}})
            ->setFill(kCream);
        box(g, cx, top + cupH + h * 0.04, w * 0.05, h * 0.08, kCream);
        box(g, cx, top + cupH + h * 0.09, cupW * 0.6, h * 0.04, kCream);
        // The frame writes the button's label 5 units below its centre: a
        // ribbon across the medal carries it, so it does not cross the rim.
        auto ribbon = engine::RoundedRect::create(&g, cx, h / 2 + 10, w - 2, 20, 6);
        ribbon->setFill(engine::LinearGradient{rgb(200, 40, 50), rgb(120, 15, 25)});
        ribbon->setStroke(kCream, 1.5);
    };
}
Paint flag() {
    return [](engine::Group& g, double w, double h) {
        box(g, 6, h / 2, 6, h, kWood);
        polygon(g, {{9, 4}, {w - 2, 18}, {9, 34}})->setFill(rgb(220, 30, 40));
    };
}
// A horseshoe open at the bottom, with its nail holes: a thick arc from the
// lower left round over the top to the lower right.
Paint horseshoe() {
    return [](engine::Group& g, double w, double h) {
        constexpr double kRadians = 3.14159265358979323846 / 180;
        const double cx = w / 2, cy = h / 2, r = w / 2 - 6, thick = w * 0.16;
        std::vector<engine::Point> arc;
        for (int angle = 120; angle <= 420; angle += 10)
            arc.push_back({cx + r * std::cos(angle * kRadians), cy + r * std::sin(angle * kRadians)});
        strokes(g, arc, rgb(190, 190, 200), thick);
        for (int angle = 150; angle <= 390; angle += 40) {
            engine::Circle::create(&g, cx + r * std::cos(angle * kRadians), cy + r * std::sin(angle * kRadians),
                                   thick * 0.14)
                ->setFill(rgb(90, 90, 100));
        }
    };
}
// A pile of chips: flat gold discs stacked and leaning on each other.
Paint chipPile() {
    return [](engine::Group& g, double w, double h) {
        const double chipW = w * 0.5, chipH = h * 0.22;
        for (const auto& [x, y] : {std::pair{0.3, 0.85}, {0.7, 0.85}, {0.3, 0.68}, {0.7, 0.68}, {0.5, 0.76}, {0.5, 0.58}, {0.5, 0.4}}) {
            auto chip = engine::Ellipse::create(&g, w * x, h * y, chipW, chipH);
            chip->setFill(engine::LinearGradient{kGold, kDeepGold});
            chip->setStroke(rgb(120, 70, 10), 2);
        }
    };
}
Paint horse(engine::Color coat) {
    return [coat](engine::Group& g, double w, double h) {
        engine::RoundedRect::create(&g, w * 0.45, h * 0.6, w * 0.6, h * 0.35, 10)->setFill(coat);
        polygon(g, {{w * 0.7, h * 0.5}, {w * 0.95, h * 0.15}, {w, h * 0.3}, {w * 0.8, h * 0.6}})->setFill(coat);
        for (const double x : {0.25, 0.4, 0.55, 0.65}) box(g, w * x, h * 0.88, 6, h * 0.25, coat);
    };
}

}  // namespace

bool drawDerbyEventPack(const std::filesystem::path& folder, const std::string& name) {
    const auto pack = folder / name;
    bool ok = drawAll(pack / "betsize", {
        {"bg", 600, 500, plate(kTurf, kDeepTurf, 0.06)},
        {"lights", 600, 500, rim()},
        {"lights1", 600, 500, bulbs(0)},
        {"lights2", 600, 500, bulbs(1)},
        // The white bet and the range line's white min and max labels read on
        // dark bands; the range's dark first word stays on the light plate.
        // The plate starts 14 pixels down, so its top rim stays clear below the
        // logo's plate, which ends just above the picture.
        {"middle", 520, 240, [](engine::Group& g, double w, double h) {
             constexpr double kTop = 14, kBottom = 220;
             auto shape = engine::RoundedRect::create(&g, w / 2, (kTop + kBottom) / 2, w - 6, kBottom - kTop, h * 0.1);
             shape->setFill(engine::LinearGradient{kCream, kSand});
             shape->setStroke(kGold, 4);
             engine::RoundedRect::create(&g, w / 2, 124, w * 0.5, h * 0.2, h * 0.1)->setFill(rgb(40, 30, 20, 0.55));
             engine::RoundedRect::create(&g, w * 0.59, 176, w * 0.52, h * 0.15, h * 0.07)
                 ->setFill(rgb(40, 30, 20, 0.55));
         }},
        {"btn_minus", 72, 72, wordedDisc(kOrange, rgb(180, 80, 10), "-")},
        {"btn_plus", 72, 72, wordedDisc(kOrange, rgb(180, 80, 10), "+")},
        {"btn_orange", 260, 80, button(kOrange, rgb(190, 80, 10))},
        {"btn_green", 260, 80, button(rgb(120, 200, 60), rgb(40, 120, 20))},
        // The winter race's surprise: a wrapped parcel with a gold ribbon and bow.
        {"winter_surprise_icon", 80, 80, [](engine::Group& g, double w, double h) {
             auto body = engine::RoundedRect::create(&g, w / 2, h * 0.62, w * 0.7, h * 0.56, 5);
             body->setFill(engine::LinearGradient{rgb(220, 50, 70), rgb(130, 15, 35)});
             body->setStroke(kGold, 2);
             auto lid = engine::RoundedRect::create(&g, w / 2, h * 0.34, w * 0.82, h * 0.16, 4);
             lid->setFill(engine::LinearGradient{rgb(240, 70, 90), rgb(170, 30, 50)});
             lid->setStroke(kGold, 2);
             box(g, w / 2, h * 0.6, w * 0.12, h * 0.68, kGold);
             for (const double side : {-1.0, 1.0}) {
                 auto loop = engine::Ellipse::create(&g, w / 2 + side * w * 0.13, h * 0.2, w * 0.24, h * 0.14);
                 loop->setFill(rgb(0, 0, 0, 0));
                 loop->setStroke(kGold, 4);
             }
         }},
    });
    ok &= drawAll(pack / "playOn", {
        {"bg", 600, 340, plate(kTurf, kDeepTurf, 0.08)},
        {"bg_lights", 600, 340, rim()},
        {"bg_lights1", 600, 340, bulbs(0)},
        {"bg_lights2", 600, 340, bulbs(1)},
        {"btn_orange", 260, 80, button(kOrange, rgb(190, 80, 10))},
        {"btn_green", 260, 80, button(rgb(120, 200, 60), rgb(40, 120, 20))},
    });
    ok &= drawAll(pack / "common", {
        {"top", 400, 120, plate(kWood, rgb(70, 35, 15), 0.3)},
        {"top_lights", 400, 120, rim()},
        {"top_lights1", 400, 120, bulbs(0)},
        {"top_lights2", 400, 120, bulbs(1)},
        {"logo_en", 240, 80, wordBeforeShoe("HORSE RACE", kCream)},
        {"logo_de", 240, 80, wordBeforeShoe("PFERDERENNEN", kCream)},
        // The shoe stands between the plate's top rim and its ribbon.
        {"logo_horseshoe", 64, 64, horseshoe()},
        {"logo_horse", 80, 64, horse(rgb(140, 80, 40))},
        {"coin_zk", 32, 32, wordedDisc(kGold, rgb(160, 110, 20), "")},
        {"flag", 60, 92, flag()},
        {"notification_bg", 520, 70, plate(rgb(60, 40, 25), rgb(30, 20, 10), 0.3)},
    });
    // The result layers: the panels, the winner plates, the top plate and the chips of the fountain.
    for (const char* layer : {"won", "lose"}) {
        const bool lose = std::string(layer) == "lose";
        ok &= drawAll(pack / layer, {
            // The lose layer writes its ranking rows in dark letters below the
            // winner's plate: they stand on a light band of their own there.
            {"bg", 600, 560, [lose](engine::Group& g, double w, double h) {
                 plate(kTurf, kDeepTurf, 0.06)(g, w, h);
                 if (!lose) return;
                 auto band = engine::RoundedRect::create(&g, w / 2, h * 0.665, w * 0.84, h * 0.28, 16);
                 band->setFill(engine::LinearGradient{rgb(250, 242, 215), rgb(235, 220, 180)});
                 band->setStroke(kGold, 3);
             }},
            {"bg_lights", 600, 560, rim()},
            {"bg_lights1", 600, 560, bulbs(0)},
            {"bg_lights2", 600, 560, bulbs(1)},
            // The lose layer's winner plate is a little lower: it keeps clear
            // of the title plate above it and of the rows' band below it.
            // Its white winner's prize reads on a dark band at the plate's right.
            // The win layer's plate holds only the title and the winner's
            // avatar and name: it is no wider than they need.
            {"middle", lose ? 520 : 360, lose ? 228 : 200, [lose](engine::Group& g, double w, double h) {
                 chooserPlate()(g, w, h);
                 if (!lose) return;
                 engine::RoundedRect::create(&g, w * 0.64, h * 0.665, w * 0.32, h * 0.17, h * 0.085)
                     ->setFill(rgb(40, 30, 20, 0.55));
             }},
        });
    }
    ok &= drawAll(pack / "won", {
        // Laid over "middle" and flashing: the plate's own outline, so the two rims are one.
        {"middle_gold", 360, 200, chooserPlate(false)},
        {"btn_orange", 260, 80, button(kOrange, rgb(190, 80, 10))},
    });
    std::vector<Picture> lose = {{"button_orange", 260, 80, button(kOrange, rgb(190, 80, 10))}};
    for (const auto& [colour, coat] : {std::pair{"blue", rgb(60, 120, 230)}, std::pair{"pink", rgb(240, 110, 180)},
                                       std::pair{"purple", rgb(140, 70, 200)}, std::pair{"yellow", rgb(240, 200, 40)}}) {
        lose.push_back({std::string("horse_") + colour, 100, 80, horse(coat)});
    }
    ok &= drawAll(pack / "lose", lose);
    // Wide enough that the winning title keeps its full size with room to
    // the lamps at both ends.
    ok &= drawAll(pack / "wltop", {
        {"top", 540, 120, plate(kWood, rgb(70, 35, 15), 0.3)},
        {"top_lights", 540, 120, rim()},
        {"top_lights1", 540, 120, bulbs(0)},
        {"top_lights2", 540, 120, bulbs(1)},
    });
    ok &= drawAll(pack / "chipexplosion", {
        {"cl1", 40, 40, wordedDisc(kGold, kDeepGold, "")},
        {"cl2", 40, 40, wordedDisc(rgb(230, 60, 60), rgb(140, 20, 20), "")},
        {"cl4", 40, 40, wordedDisc(rgb(60, 120, 230), rgb(20, 60, 140), "")},
        {"cl5", 40, 40, wordedDisc(rgb(60, 190, 90), rgb(20, 110, 40), "")},
        {"sp4", 40, 40, wordedDisc(kWhite, kSand, "")},
    });
    // The achievements: the list's panel, head and boxes, the stage won and all won.
    const engine::Color kBlue = rgb(60, 120, 230), kRed = rgb(220, 50, 50), kYellow = rgb(240, 200, 40);
    const auto check = [](engine::Group& g, double w, double h) {
        strokes(g, {{w * 0.15, h * 0.55}, {w * 0.4, h * 0.8}, {w * 0.85, h * 0.2}}, rgb(40, 170, 60), w * 0.18);
    };
    // A dark band under the box's light reward amount, so it reads on the cream.
    const auto groove = [](engine::Group& g, double w, double h) {
        plate(kCream, kSand, 0.1)(g, w, h);
        engine::RoundedRect::create(&g, w / 2, h * 0.555, w * 0.66, h * 0.17, h * 0.085)
            ->setFill(rgb(40, 30, 20, 0.55));
        box(g, w / 2, h * 0.74, 204, 24, rgb(60, 40, 25));
        // The reward in the groove is chips: the app's chip stands just left of it.
        const double d = 28;
        auto chip = engine::Group::create(&g);
        chip->setPosition(w * 0.17 - 4 - d, h * 0.555 - d / 2);
        casinoChip(*chip, d, d);
    };
    ok &= drawAll(pack / "achievements", {
        {"bg", 840, 520, plate(kTurf, kDeepTurf, 0.05)},
        {"bg_lights", 840, 520, rim()},
        {"bg_lights_01", 840, 520, bulbs(0)},
        {"bg_lights_02", 840, 520, bulbs(1)},
        {"top", 440, 120, plate(kWood, rgb(70, 35, 15), 0.3)},
        {"top_lights", 440, 120, rim()},
        {"top_lights_01", 440, 120, bulbs(0)},
        {"top_lights_02", 440, 120, bulbs(1)},
        {"top_ribbon", 400, 36, plate(rgb(200, 40, 50), rgb(130, 20, 30), 0.4)},
        {"btn_close", 48, 48, wordedDisc(kOrange, rgb(180, 80, 10), "X")},
        {"box_numbers", 248, 220, groove},
        {"bar_fill", 200, 20, plate(rgb(120, 220, 90), rgb(40, 140, 30), 0.5)},
        // The stage medals: a disc of the stage's colour with a gold star.
        {"badge_blue_nr", 40, 40, starredDisc(kBlue, rgb(20, 60, 140))},
        {"badge_red_nr", 40, 40, starredDisc(kRed, rgb(130, 20, 20))},
        {"badge_yellow_nr", 40, 40, starredDisc(kYellow, rgb(170, 130, 10))},
        {"checkmark", 28, 28, check},
    });
    ok &= drawAll(pack / "status", {
        // Tall enough that the OK button stands above the lower row of bulbs.
        {"bg", 600, 360, plate(kTurf, kDeepTurf, 0.08)},
        {"bg_lights", 600, 360, rim()},
        {"bg_lights1", 600, 360, bulbs(0)},
        {"bg_lights2", 600, 360, bulbs(1)},
        {"layer_pin", 80, 100, rosette(kBlue, rgb(20, 60, 140))},
    });
    ok &= drawAll(pack / "achievement_won", {
        // Tall enough that the OK button stands above the lower row of bulbs.
        {"bg", 640, 480, plate(kTurf, kDeepTurf, 0.06)},
        {"bg_lights", 640, 480, rim()},
        {"bg_lights1", 640, 480, bulbs(0)},
        {"bg_lights2", 640, 480, bulbs(1)},
        // Wide and tall enough that the heading keeps off its upper rim and
        // the chip piles either side of the pins stay inside it.
        {"middle", 580, 190, plate(kCream, kSand, 0.1)},
        {"pin_blue", 70, 90, wordedDisc(kBlue, rgb(20, 60, 140), "")},
        {"pin_red", 70, 90, wordedDisc(kRed, rgb(130, 20, 20), "")},
        {"pin_yellow", 70, 90, wordedDisc(kYellow, rgb(170, 130, 10), "")},
        {"checkmark", 28, 28, check},
        {"chips_left", 90, 70, chipPile()},
        {"chips_right", 90, 70, chipPile()},
    });
    const auto strip = [](engine::Color coat) {
        // Four frames of a running horse, one under the other.
        return [coat](engine::Group& g, double w, double h) {
            const double frame = h / 4;
            for (int i = 0; i < 4; ++i) {
                engine::Group& part = *engine::Group::create(&g);
                part.setPosition(0, frame * i);
                // Short of the frame's edge: hooves touching it bleed into the
                // top of the next frame as specks above the running horse.
                horse(coat)(part, w, frame * 0.94);
                box(part, w * (0.2 + 0.1 * i), frame * 0.95, 8, 4, rgb(60, 40, 20));
            }
        };
    };
    std::vector<Picture> game = {
        {"bg", 1280, 160, plate(rgb(90, 160, 70), rgb(40, 100, 40), 0.02)},
        {"ui/player_bg", 180, 60, plate(rgb(60, 40, 90), rgb(30, 20, 50), 0.3)},
        {"ui/lvlbar_fill", 90, 10, plate(rgb(120, 220, 90), rgb(40, 140, 30), 0.5)},
        {"btn_achievements", 72, 56, medal()},
        // Lettering on the turf above the finish: the corner the staggered lanes leave free,
        // right of the front lane's finishing horse, above the next lane's, left of the hint horse.
        {"loka_de", 120, 32, turfLettering("DERBY")},
        {"loka_en", 120, 32, turfLettering("DERBY")},
        // The floor runs between the achievements medal at the band's left
        // end and the offer button at its right end on the narrowest screen,
        // so neither hides its ends' bulbs.
        {"middle", 780, 24, plate(kSand, rgb(180, 150, 90), 0.3)},
        {"lights_full", 780, 24, bulbs(0)},
        {"lights_01", 780, 24, bulbs(0)},
        {"lights_02", 780, 24, bulbs(1)},
        {"middle_display", 400, 36, plate(rgb(30, 30, 30), rgb(10, 10, 10), 0.3)},
        {"offer_de", 120, 70, wordedOn(button(kOrange, rgb(190, 80, 10)), "ANGEBOT", kWhite, 0.3)},
        {"offer_en", 120, 70, wordedOn(button(kOrange, rgb(190, 80, 10)), "OFFER", kWhite, 0.3)},
        // The hint's speaker: a saddled horse with an eye, mane and tail, a
        // character rather than a bare shape.
        {"hint-horse", 80, 80, [](engine::Group& g, double w, double h) {
             const engine::Color dark = rgb(110, 60, 25);
             strokes(g, {{w * 0.17, h * 0.52}, {w * 0.06, h * 0.7}}, dark, w * 0.06);
             horse(rgb(230, 180, 90))(g, w, h);
             strokes(g, {{w * 0.74, h * 0.5}, {w * 0.93, h * 0.18}}, dark, w * 0.05);
             engine::RoundedRect::create(&g, w * 0.45, h * 0.47, w * 0.22, h * 0.09, 3)->setFill(rgb(200, 40, 40));
             engine::Circle::create(&g, w * 0.92, h * 0.26, w * 0.025)->setFill(rgb(30, 20, 10));
         }},
        {"start_bubble", 220, 70, plate(kWhite, rgb(230, 230, 230), 0.4)},
    };
    const std::pair<const char*, engine::Color> coats[] = {{"blue", rgb(60, 120, 230)}, {"pink", rgb(240, 110, 180)},
                                                           {"purple", rgb(140, 70, 200)}, {"yellow", rgb(240, 200, 40)}};
    for (int i = 0; i < 4; ++i) {
        const auto& [colour, coat] = coats[i];
        game.push_back({std::string("horse-run-") + colour, 88, 264, strip(coat)});
        // The lanes lie 10 units apart: a rider's tag is no higher than that.
        // A light tint of the lane's colour, so the rider's black name reads on it.
        const auto tint = [&coat](double share) {
            return engine::Color{coat.r + (1 - coat.r) * share, coat.g + (1 - coat.g) * share,
                                 coat.b + (1 - coat.b) * share, 1};
        };
        game.push_back({std::string("player_") + colour, 72, 20, plate(tint(0.65), tint(0.4), 0.5)});
        // A hedge along the lane's lower edge; above it the turf shows. All
        // lanes are as long: the frame sets each further lane back by a
        // horse's width, so the track runs aslant and the horses wait side by side.
        game.push_back({"row_" + std::to_string(i + 1), 272, 14, [](engine::Group& g, double w, double h) {
                            engine::RoundedRect::create(&g, w / 2, h - 3, w, 6, 3)->setFill(rgb(30, 110, 40));
                        }});
    }
    ok &= drawAll(pack / "game", game);
    return ok;
}

bool drawDerbyEventMasks(const std::filesystem::path& resources) {
    // White where the horse shows: the inside of the horseshoe, put on at a quarter.
    const Paint horseshoe = [](engine::Group& g, double w, double h) {
        box(g, w / 2, h / 2, w, h, rgb(0, 0, 0));
        // At a quarter: the horseshoe's own round, 15 units about its middle.
        engine::Circle::create(&g, w / 2, h / 2, w / 2 - 60)->setFill(kWhite);
    };
    // The plain race's logo and the winter race's, whose horseshoe is the same.
    return drawAll(resources / "assets" / "masks" / "derbyevent",
                   {{"logo_horseshoe-", 240, 240, horseshoe},
                    {"logo_horseshoe-xmas18", 240, 240, horseshoe},
                    // The level bar's window, put on at a quarter.
                    {"lvlbar_fill", 180, 20, [](engine::Group& g, double w, double h) {
                         box(g, w / 2, h / 2, w, h, kWhite);
                     }},
                    // The achievement bar's window, as wide as the bar at a quarter.
                    {"achievement_bar_fill", 400, 40, [](engine::Group& g, double w, double h) {
                         box(g, w / 2, h / 2, w, h, kWhite);
                     }}});
}

}  // namespace artwork

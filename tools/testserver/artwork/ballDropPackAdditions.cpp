// The ball-drop board's pack: backgrounds, glyph strips, doors, the start
// screen's plates, the games' bugs, pins, markers and buttons, the risk bet
// chooser, the win layer and its coins, and every sound of the board.
// Sizes are in pixels, twice the units the board places them in (the
// board is 300 x 300 units).
#include <string>
#include <vector>

#include "tools/testserver/artwork/packAdditions.h"
#include "tools/testserver/artwork/packAdditionsKit.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"

namespace artwork {
namespace {

using namespace additions;
using tones::Voice;

const engine::Color kSand = rgb(214, 170, 90), kUmber = rgb(90, 55, 20), kNile = rgb(40, 90, 170);
const engine::Color kNight = rgb(20, 30, 70), kBlood = rgb(170, 30, 30), kDusk = rgb(70, 10, 15);
const engine::Color kTurquoise = rgb(70, 200, 200), kEmber = rgb(255, 90, 60);
// The normal game's bug is light, so it stands out on the board's blue.
const engine::Color kBug = rgb(200, 255, 245);

// A bucket heaped with chips, the same both ways round: the win layer
// mirrors the right-hand pair, so it carries no sign that would read backwards.
void chipsBucket(engine::Group& g, double w, double h) {
    for (int i = 0; i < 3; ++i) {
        auto chip = engine::Ellipse::create(&g, w * (0.32 + 0.18 * i), h * (0.36 - 0.08 * (i == 1)), w * 0.34, h * 0.16);
        chip->setFill(engine::LinearGradient{kGold, kDeepGold});
        chip->setStroke(kUmber, 2);
    }
    auto bucket = polygon(g, {{w * 0.12, h * 0.4}, {w * 0.88, h * 0.4}, {w * 0.76, h * 0.94}, {w * 0.24, h * 0.94}});
    bucket->setFill(engine::LinearGradient{kSand, kUmber});
    bucket->setStroke(kUmber, 3);
    auto rim = engine::RoundedRect::create(&g, w / 2, h * 0.42, w * 0.84, h * 0.1, h * 0.05);
    rim->setFill(engine::LinearGradient{kGold, kDeepGold});
}

// The risk plate: the plate with a beetle sitting on a tall stack of chips
// in its upper part, between the title and the text, which is the bet the
// risk game asks for.
void riskPlate(engine::Group& g, double w, double h) {
    panel(rgb(200, 60, 60), kDusk)(g, w, h);
    const double cx = w / 2, chipW = w * 0.34, chipH = h * 0.045;
    for (int i = 0; i < 5; ++i) {
        auto chip = engine::Ellipse::create(&g, cx, h * (0.4 - 0.032 * i), chipW, chipH);
        chip->setFill(engine::LinearGradient{kGold, kDeepGold});
        chip->setStroke(kUmber, 2);
    }
    const double by = h * 0.235, bw = w * 0.2;
    auto body = engine::Ellipse::create(&g, cx, by, bw, bw * 0.8);
    body->setFill(engine::LinearGradient{kTurquoise, kNile});
    body->setStroke(kWhite, 2);
    strokes(g, {{cx, by - bw * 0.4}, {cx, by + bw * 0.4}}, kNile, 2);
    engine::Circle::create(&g, cx, by - bw * 0.5, bw * 0.18)->setFill(kNile);
}

// The bug placer: a rail with the five sockets the bugs sit in (the slots
// stand 85 and 42 units either side of its middle), so it reads as the
// line the bugs start from, not as an empty title bar.
Paint placer(engine::Color colour) {
    return [colour](engine::Group& g, double w, double h) {
        bar(colour)(g, w, h);
        for (const double x : {-85.0, -42.0, 0.0, 43.0, 86.0}) {
            auto socket = engine::Ellipse::create(&g, w / 2 + 2 * x, h / 2, h * 1.1, h * 0.6);
            socket->setFill(engine::LinearGradient{kNight, kUmber});
            socket->setStroke(kGold, 2);
        }
    };
}

// A strip of glyphs, one to a square along the strip's long side (rings,
// ankhs, eyes, waves and pyramids), drawn bare so that only the glyphs light
// up where the board's band of light sweeps along it.
Paint glyphStrip(engine::Color colour) {
    return [colour](engine::Group& g, double w, double h) {
        const bool across = w > h;
        const double cell = across ? h : w, length = across ? w : h;
        const engine::Color none{0, 0, 0, 0};
        const double line = cell * 0.09;
        // The strips' ends stay bare: the board's corners carry its close
        // button, which a glyph would run into.
        constexpr int kBareEnd = 2;
        int cells = 0;
        while (cells * cell < length - cell / 2) ++cells;
        for (int i = kBareEnd; i < cells - kBareEnd; ++i) {
            const double centre = (i + 0.5) * cell, m = cell / 2;
            // A point of the glyph: u along the strip, v across it from the
            // strip's top or left edge; every glyph stands upright.
            const auto at = [across, centre, m](double u, double v) {
                return across ? engine::Point{u, v} : engine::Point{m + (u - centre), centre + (v - m)};
            };
            const double u = centre;
            switch (i % 5) {
                case 0: {
                    const auto c = at(u, m);
                    auto ring = engine::Circle::create(&g, c.x, c.y, cell * 0.26);
                    ring->setFill(none);
                    ring->setStroke(colour, line);
                    break;
                }
                case 1: {
                    const auto top = at(u, cell * 0.3);
                    auto loop = engine::Circle::create(&g, top.x, top.y, cell * 0.13);
                    loop->setFill(none);
                    loop->setStroke(colour, line);
                    strokes(g, {at(u, cell * 0.43), at(u, cell * 0.88)}, colour, line);
                    strokes(g, {at(u - cell * 0.22, cell * 0.52), at(u + cell * 0.22, cell * 0.52)}, colour, line);
                    break;
                }
                case 2: {
                    strokes(g, {at(u - cell * 0.34, m), at(u, m - cell * 0.18), at(u + cell * 0.34, m),
                                at(u, m + cell * 0.18), at(u - cell * 0.34, m)},
                            colour, line);
                    const auto c = at(u, m);
                    engine::Circle::create(&g, c.x, c.y, cell * 0.08)->setFill(colour);
                    break;
                }
                case 3:
                    strokes(g, {at(u - cell * 0.34, m), at(u - cell * 0.17, m - cell * 0.15), at(u, m),
                                at(u + cell * 0.17, m - cell * 0.15), at(u + cell * 0.34, m)},
                            colour, line);
                    strokes(g, {at(u - cell * 0.34, m + cell * 0.2), at(u - cell * 0.17, m + cell * 0.05),
                                at(u, m + cell * 0.2), at(u + cell * 0.17, m + cell * 0.05),
                                at(u + cell * 0.34, m + cell * 0.2)},
                            colour, line);
                    break;
                default:
                    polygon(g, {at(u, cell * 0.18), at(u + cell * 0.32, cell * 0.82), at(u - cell * 0.32, cell * 0.82)})
                        ->setFill(colour);
                    break;
            }
        }
    };
}

// The board of pins the bugs fall through: staggered rows of small studs on
// a see-through plate. The plate leaves the picture's top strip bare: the
// bug placer, shrunk and lowered when the drop starts, sits on that strip
// and so stays clear of the plate's rim.
Paint pinArray(engine::Color top, engine::Color bottom, engine::Color stud) {
    return [=](engine::Group& g, double w, double h) {
        const double bare = h * 0.045;
        auto plate = engine::Group::create(&g);
        plate->setPosition(0, bare);
        panel(top, bottom)(*plate, w, h - bare);
        constexpr int kRows = 7, kPerRow = 10;
        const double step = w * 0.84 / (kPerRow - 1), radius = h * 0.014;
        for (int row = 0; row < kRows; ++row) {
            const bool shifted = row % 2 == 1;
            const double y = h * (0.14 + 0.12 * row);
            for (int i = 0; i < kPerRow - (shifted ? 1 : 0); ++i) {
                auto pin = engine::Circle::create(&g, w * 0.08 + step * (i + (shifted ? 0.5 : 0)), y, radius);
                pin->setFill(stud);
                pin->setStroke(rgb(0, 0, 0, 0.5), 1.5);
            }
        }
    };
}

std::vector<Picture> pictures() {
    const std::string p = "vivudadar/";
    std::vector<Picture> list = {
        {p + "game_normal/bg_normal", 600, 600, panel(kNile, kNight)},
        {p + "game_risk/bg_risk", 600, 600, panel(kBlood, kDusk)},
        {p + "game_normal/btn_close", 56, 56, icon(kSand, kUmber, "x")},
        {p + "game_normal/handle_normal1", 24, 120, bar(kSand)},
        {p + "game_normal/handle_normal2", 60, 400, panel(kSand, kUmber)},
        {p + "game_risk/handle_risk1", 24, 120, bar(kEmber)},
        {p + "game_risk/handle_risk2", 60, 400, panel(kEmber, kDusk)},
        {p + "anims/hiero_door_lft", 44, 300, glow(kTurquoise)},
        {p + "anims/hiero_door_lft_risk", 44, 300, glow(kEmber)},
        {p + "start_layer/start_header", 300, 60, headline("", kSand, kUmber)},
        {p + "start_layer/start_plate_normal", 224, 400, panel(rgb(60, 110, 200), kNight)},
        {p + "start_layer/start_plate_risk", 224, 400, riskPlate},
        {p + "start_layer/start_bug", 56, 56, icon(kTurquoise, kNile, "")},
        {p + "start_layer/start_bug_highlight", 56, 56, glow(kTurquoise)},
        {p + "start_layer/start_btn_normal", 200, 64, button("")},
        {p + "start_layer/start_btn_risk", 200, 64, button("")},
        // The games' pieces.
        {p + "game_normal/start_normal", 440, 40, placer(kSand)},
        {p + "game_risk/start_risk", 440, 40, placer(kEmber)},
        {p + "game_normal/slotmarker", 20, 20, glow(kTurquoise)},
        // The pins' plate lies over the falling bugs: faint, so they keep their
        // colour behind it.
        {p + "game_normal/pin_array", 480, 300, pinArray(rgb(30, 50, 110, 0.15), rgb(10, 20, 50, 0.15), kSand)},
        {p + "game_risk/pin_array_risk", 480, 300, pinArray(rgb(110, 30, 30, 0.15), rgb(50, 10, 10, 0.15), kSand)},
        {p + "game_normal/bug_normal_big", 40, 40, icon(kBug, kTurquoise, "")},
        {p + "game_risk/bug_risk_big", 40, 40, icon(kEmber, kBlood, "")},
        {p + "game_normal/Bug_anim1", 40, 40, icon(kBug, kTurquoise, "")},
        // The placing hint lies over the pin rows: as wide as the pins, so
        // none peeks out at its sides.
        {p + "game_normal/ui_setbug", 440, 80, panel(kNile, kNight)},
        // The arrows point at the placer: an arrow, small enough to stay
        // clear of the pins below it.
        {p + "game_normal/arrow_up", 30, 30, withEmblem({}, Emblem::ArrowUp, 0.45)},
        {p + "game_risk/arrow_up_risk", 30, 30, withEmblem({}, Emblem::ArrowUp, 0.45)},
        {p + "game_normal/cta_normal", 240, 70, button("")},
        {p + "game_risk/cta_risk", 240, 70, button("")},
        {p + "game_risk/cta_risk_disabled", 240, 70, panel(rgb(120, 120, 120), rgb(60, 60, 60))},
        {p + "game_risk_ui/bg_risk_ui", 420, 320, panel(kBlood, kDusk)},
        {p + "game_risk_ui/bet_ui", 220, 56, panel(kDusk, kNight)},
        {p + "game_risk_ui/btn_active", 56, 56, icon(kSand, kUmber, "")},
        {p + "game_risk_ui/btn_disabled", 56, 56, icon(rgb(130, 130, 130), rgb(60, 60, 60), "")},
        {p + "game_risk_ui/placebug_ui", 360, 80, panel(kBlood, kDusk)},
        // The win layer.
        // A chip at its left end tells the won amount's unit.
        {p + "winlayer/amount_display", 300, 80, [](engine::Group& g, double w, double h) {
             panel(kUmber, rgb(40, 20, 5))(g, w, h);
             emblem(g, Emblem::Coin, w * 0.12, h / 2, h * 0.3);
         }},
        // The buckets and the bug keep to the board, within its frame and
        // about one pin gap across; the outer buckets, 100 units out, end a
        // clear pin gap short of the frame's line.
        {p + "winlayer/chipsbucket", 44, 44, chipsBucket},
        {p + "winlayer/win_bug_normal", 64, 64, icon(kTurquoise, kNile, "")},
        {p + "winlayer/win_bug_risk", 64, 64, icon(kEmber, kBlood, "")},
        {p + "winlayer/winframe_normal", 320, 100, glow(rgb(71, 203, 59))},
        {p + "winlayer/winframe_risk", 320, 100, glow(rgb(203, 59, 59))},
    };
    // The glyph strips run round the board inside its rim.
    for (const std::string look : {"", "_risk"}) {
        const engine::Color c = look.empty() ? kTurquoise : kEmber;
        list.push_back({p + "anims/hiero_top" + look, 520, 32, glyphStrip(c)});
        list.push_back({p + "anims/hiero_btm" + look, 520, 32, glyphStrip(c)});
        list.push_back({p + "anims/hiero_lft" + look, 32, 520, glyphStrip(c)});
        list.push_back({p + "anims/hiero_rgt" + look, 32, 520, glyphStrip(c)});
    }
    for (const std::string coin : {"cl1", "cl2", "cl4", "cl5", "sp4"})
        list.push_back({p + "coins/" + coin, 40, 40, icon(kGold, kDeepGold, "")});
    return list;
}

std::vector<tones::Tone> sounds() {
    const std::string s = "vivudadar/sounds/";
    std::vector<tones::Tone> list = {
        {s + "intro", Voice::Pad, {{262, 300}, {392, 300}}},
        {s + "place_ball", Voice::Blip, {{660, 80}}},
        {s + "startballs", Voice::Whoosh, {{900, 150}}},
        {s + "suspense", Voice::Pad, {{196, 400}}},
        {s + "release_balls", Voice::Whoosh, {{600, 120}}},
        {s + "ball_01touches", Voice::Bell, {{784, 100}}},
        {s + "ball_02touches", Voice::Bell, {{880, 100}}},
        {s + "ball_final", Voice::Bell, {{1046, 160}}},
        {s + "risk_countdown", Voice::Blip, {{440, 100}, {0, 100}, {440, 100}}},
        {s + "win", Voice::Bell, {{784, 120}, {1046, 200}}},
        {s + "power_increase", Voice::Whoosh, {{1200, 200}}},
        {s + "counter", Voice::Blip, {{1200, 60}}},
    };
    for (int i = 1; i <= 5; ++i) list.push_back({s + "bumper0" + std::to_string(i), Voice::Blip, {{500.0 + 60 * i, 50}}});
    return list;
}

}  // namespace

std::vector<PackAddition> ballDropPackAdditions() { return {{"vivudadar", pictures(), sounds()}}; }

}  // namespace artwork

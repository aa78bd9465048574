// The jackpot journey's pack of the test server. Sizes are in pixels, twice
// the units.
#include "tools/testserver/artwork/jackpotJourneyPackArtwork.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "tools/artwork/ArtworkKit.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"

namespace artwork {
namespace {

const engine::Color kSea = rgb(20, 70, 120), kDeepSea = rgb(10, 30, 70), kSand = rgb(220, 190, 120);

Paint plate(engine::Color top, engine::Color bottom) { return gradientPlate(top, bottom, kGold, 0.08); }

Paint word(engine::Color top, engine::Color bottom, const char* text) {
    return wordedOn(gradientPlate(top, bottom, kGold, 0.3), text, kWhite, 0.4);
}

// Three gold stars in a rising row: the help's picture of what tasks bring.
void threeStars(engine::Group& g, double w, double h) {
    for (int i = 0; i < 3; ++i) {
        const double r = h * (i == 1 ? 0.42 : 0.32);
        auto shape = polygon(g, starPoints(w * (0.22 + 0.28 * i), h * (i == 1 ? 0.46 : 0.56), r, r * 0.45));
        shape->setFill(engine::LinearGradient{rgb(255, 240, 150), kDeepGold});
        shape->setStroke(kWhite, 2);
    }
}

// A map card: one island in the sea with a trail of stops across it.
void mapCard(engine::Group& g, double w, double h) {
    gradientPlate(kSea, kDeepSea, kGold, 0.15)(g, w, h);
    polygon(g, {{w * 0.1, h * 0.55}, {w * 0.3, h * 0.2}, {w * 0.7, h * 0.18}, {w * 0.9, h * 0.5}, {w * 0.7, h * 0.82},
                {w * 0.3, h * 0.8}})
        ->setFill(kSand);
    const std::vector<engine::Point> trail{{w * 0.22, h * 0.6}, {w * 0.42, h * 0.38}, {w * 0.6, h * 0.62}, {w * 0.78, h * 0.4}};
    strokes(g, trail, rgb(150, 60, 30), 4);
    for (const auto& stop : trail) {
        auto dot = engine::Circle::create(&g, stop.x, stop.y, h * 0.07);
        dot->setFill(kGold);
        dot->setStroke(rgb(150, 60, 30), 2);
    }
}

// A video: a white play mark on the plate, where a word would read as a stand-in.
void videoPlate(engine::Group& g, double w, double h) {
    gradientPlate(rgb(200, 80, 160), rgb(120, 30, 90), kGold, 0.3)(g, w, h);
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.24;
    polygon(g, {{cx - r * 0.6, cy - r}, {cx + r, cy}, {cx - r * 0.6, cy + r}})->setFill(kWhite);
}

// A task list: three lines, each behind a ticked box, on a light card.
void taskList(engine::Group& g, double w, double h) {
    gradientPlate(rgb(240, 235, 220), rgb(210, 200, 180), kGold, 0.15)(g, w, h);
    for (int i = 0; i < 3; ++i) {
        const double y = h * (0.25 + 0.25 * i), s = h * 0.2;
        auto tick = engine::Group::create(&g);
        tick->setPosition(w * 0.12, y - s / 2);
        withTickMark(gradientPlate(rgb(60, 200, 90), rgb(20, 120, 40), kWhite, 0.2), kWhite, 0.35)(*tick, s, s);
        box(g, w * 0.58, y, w * 0.56, h * 0.06, rgb(120, 110, 100));
    }
}

// A button drawn inside a clear rim of `share` of its size: the panel rests
// its close a point past the screen's right edge, and the plate stays whole.
Paint rimmed(Paint base, double share) {
    return [base = std::move(base), share](engine::Group& g, double w, double h) {
        auto inner = engine::Group::create(&g);
        inner->setScale(1 - share, 1 - share);
        inner->setPosition(w * share / 2, h * share / 2);
        base(*inner, w, h);
    };
}

void disc(engine::Group& g, double w, double h, engine::Color colour) {
    polygon(g, starPoints(w / 2, h / 2, std::min(w, h) / 2, std::min(w, h) / 2.2))->setFill(colour);
}

// A sea with an island and a dotted trail, the map's nodes along it.
void map(engine::Group& g, double w, double h) {
    box(g, w / 2, h / 2, w, h, kSea);
    // Islands down the whole length, so that any window of the map (a map
    // card shows one) holds land, trail and stops.
    for (int i = 0; i < 5; ++i) {
        const double cy = h * (0.1 + 0.2 * i), cx = w * (i % 2 ? 0.62 : 0.38);
        polygon(g, {{cx - w * 0.3, cy}, {cx - w * 0.12, cy - h * 0.08}, {cx + w * 0.2, cy - h * 0.07},
                    {cx + w * 0.32, cy + h * 0.02}, {cx + w * 0.1, cy + h * 0.09}, {cx - w * 0.2, cy + h * 0.07}})
            ->setFill(kSand);
        engine::Circle::create(&g, cx + w * 0.12, cy - h * 0.02, w * 0.06)->setFill(rgb(60, 150, 70));
    }
    std::vector<engine::Point> trail;
    for (int i = 0; i <= 10; ++i) trail.push_back({w * (i % 2 ? 0.7 : 0.3), h * (0.05 + 0.09 * i)});
    strokes(g, trail, rgb(150, 60, 30), 6);
    for (const auto& stop : trail) {
        auto dot = engine::Circle::create(&g, stop.x, stop.y, w * 0.04);
        dot->setFill(kGold);
        dot->setStroke(rgb(150, 60, 30), 3);
    }
}

bool writeText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

// Positions on the map picture, in units (the picture's centre at 110, 130).
const char* const kMapFile = R"({
  "mapNames": ["jackpot-journey", "jackpot-journey2"],
  "maps": [
    {"name": "jackpot-journey",
     "nodes": {"1": {"x": 60, "y": 330, "adjacentNodes": [2]},
               "2": {"x": 150, "y": 280, "adjacentNodes": [1, 3]},
               "3": {"x": 70, "y": 220, "adjacentNodes": [2, 4]},
               "4": {"x": 160, "y": 160, "adjacentNodes": [3, 5]},
               "5": {"x": 60, "y": 100, "adjacentNodes": [4, 6]},
               "6": {"x": 150, "y": 30, "adjacentNodes": [5, 7]},
               "7": {"x": 100, "y": -60, "adjacentNodes": [6]}}}
  ]
}
)";

Paint round(engine::Color colour) {
    return [colour](engine::Group& g, double w, double h) { disc(g, w, h, colour); };
}

// A compass rose: a double ring with the four long points and four short
// ones between them, drawn in lines so that it reads as the map's compass
// behind what stands on it, not as a plate.
Paint compass(engine::Color colour) {
    return [colour](engine::Group& g, double w, double h) {
        const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 3;
        for (const double ring : {r, r * 0.86}) {
            auto circle = engine::Circle::create(&g, cx, cy, ring);
            circle->setFill(engine::Paint{});
            circle->setStroke(colour, std::max(1.0, r * 0.03));
        }
        for (int i = 0; i < 8; ++i) {
            const double a = 3.14159265358979 * i / 4, tip = i % 2 == 0 ? r * 0.8 : r * 0.5, side = r * 0.09;
            const double dx = std::sin(a), dy = -std::cos(a);
            auto point = polygon(g, {{cx + dx * tip, cy + dy * tip}, {cx - dy * side, cy + dx * side},
                                     {cx - dx * side, cy - dy * side}, {cx + dy * side, cy - dx * side}});
            point->setFill(engine::Paint{});
            point->setStroke(colour, std::max(1.0, r * 0.025));
        }
    };
}

// A five-pointed star with a darker rim: the journey's stars read as stars,
// not as the round plates the other pictures are.
Paint star(engine::Color colour) {
    return [colour](engine::Group& g, double w, double h) {
        const double r = std::min(w, h) / 2 - 1;
        auto shape = polygon(g, starPoints(w / 2, h / 2 + r * 0.06, r, r * 0.45));
        shape->setFill(colour);
        shape->setStroke(rgb(150, 90, 10), std::max(1.0, r * 0.08));
    };
}

// A treasure chest drawn rather than named, so it reads in every language:
// a wooden box under a rounded lid, gold bands and a keyhole plate; an open
// one shows its lid raised and gold heaped inside. The chest keeps to the
// picture's upper part: the end layer sets it on its star counter.
Paint chest(bool open) {
    return [open](engine::Group& g, double w, double fullH) {
        const double h = fullH * 0.84;
        const engine::Color wood = rgb(160, 90, 40), darkWood = rgb(90, 50, 20);
        const double bodyTop = h * 0.45, bodyH = h * 0.5;
        if (open) {
            engine::RoundedRect::create(&g, w / 2, h * 0.2, w * 0.86, h * 0.34, h * 0.08)
                ->setFill(engine::LinearGradient{darkWood, wood});
            for (int i = 0; i < 5; ++i) {
                engine::Circle::create(&g, w * (0.22 + 0.14 * i), bodyTop + h * 0.02, h * 0.1)
                    ->setFill(engine::LinearGradient{kGold, kDeepGold});
            }
        } else {
            engine::RoundedRect::create(&g, w / 2, h * 0.3, w * 0.9, h * 0.34, h * 0.14)
                ->setFill(engine::LinearGradient{wood, darkWood});
        }
        box(g, w / 2, bodyTop + bodyH / 2, w * 0.9, bodyH, engine::LinearGradient{wood, darkWood});
        for (const double x : {0.2, 0.8}) box(g, w * x, h * (open ? 0.7 : 0.6), w * 0.08, h * (open ? 0.5 : 0.7), kGold);
        box(g, w / 2, bodyTop, w * 0.9, h * 0.05, kDeepGold);
        engine::RoundedRect::create(&g, w / 2, bodyTop + h * 0.1, w * 0.16, h * 0.18, w * 0.02)->setFill(kGold);
        engine::Circle::create(&g, w / 2, bodyTop + h * 0.08, w * 0.025)->setFill(darkWood);
    };
}

// A padlock: a steel shackle over a golden body.
void padlock(engine::Group& g, double w, double h) {
    strokes(g, {{w * 0.3, h * 0.5}, {w * 0.3, h * 0.26}, {w * 0.5, h * 0.1}, {w * 0.7, h * 0.26}, {w * 0.7, h * 0.5}},
            rgb(200, 200, 210), w * 0.12);
    engine::RoundedRect::create(&g, w / 2, h * 0.7, w * 0.86, h * 0.5, w * 0.1)
        ->setFill(engine::LinearGradient{kGold, kDeepGold});
    engine::Circle::create(&g, w / 2, h * 0.68, w * 0.09)->setFill(rgb(90, 50, 20));
}

// The joker button's unlock: an opened padlock, its shackle swung up and
// aside, so the button says what a tap on it does without a word.
void openPadlock(engine::Group& g, double w, double h) {
    strokes(g, {{w * 0.62, h * 0.5}, {w * 0.62, h * 0.22}, {w * 0.78, h * 0.06}, {w * 0.94, h * 0.22}, {w * 0.94, h * 0.34}},
            kWhite, w * 0.12);
    auto body = engine::RoundedRect::create(&g, w * 0.42, h * 0.68, w * 0.7, h * 0.5, w * 0.1);
    body->setFill(engine::LinearGradient{kGold, kDeepGold});
    body->setStroke(kWhite, 2);
    engine::Circle::create(&g, w * 0.42, h * 0.66, w * 0.09)->setFill(rgb(90, 50, 20));
}

// The task view's back button is a picture with no label of its own, so it
// shows a left-pointing arrow rather than a word in one language.
void backButton(engine::Group& g, double w, double h) {
    gradientPlate(rgb(120, 120, 130), rgb(60, 60, 70), kGold, 0.3)(g, w, h);
    const double cy = h / 2, tip = w * 0.3, shaft = w * 0.7, head = h * 0.28;
    polygon(g, {{tip, cy}, {tip + head * 1.2, cy - head}, {tip + head * 1.2, cy - head * 0.4}, {shaft, cy - head * 0.4},
                {shaft, cy + head * 0.4}, {tip + head * 1.2, cy + head * 0.4}, {tip + head * 1.2, cy + head}})
        ->setFill(kWhite);
}

// The pictures of the panel beside the slot, its map, side views and end layer.
bool drawPanel(const std::filesystem::path& pack) {
    const auto darkPlate = plate(rgb(30, 60, 100), kDeepSea);
    bool ok = drawAll(pack, {
        {"logo", 240, 90, word(kGold, kDeepGold, "REISE")},
        {"logo2", 200, 76, word(kGold, kDeepGold, "REISE")},
        // The map's window keeps inside the panel's gold rim on the right; the
        // milestone view's window, masked by it too, keeps its whole rim.
        {"map_mask", 440, 600, [](engine::Group& g, double w, double h) {
             auto window = engine::RoundedRect::create(&g, (w - 30) / 2, h / 2, w - 30, h - 2, 24);
             window->setFill(kWhite);
         }},
    });
    ok &= drawAll(pack / "game_ui", {
        // As wide as the map's window and a small margin: the slot shows beside it.
        {"src_mainbg", 420, 640, plate(rgb(25, 55, 95), kDeepSea)},
        {"src_game_shadow", 200, 200, gradientPlate(rgb(0, 0, 0), rgb(0, 0, 0), rgb(0, 0, 0), 0.1)},
        {"timer_bg", 180, 40, plate(rgb(10, 20, 40), rgb(10, 20, 40))},
        {"timer_icon", 28, 28, round(kWhite)},
        // In the journey strip's own blue and gold, so it reads as the close of
        // the journey's panel and not of the slot beside it.
        {"src_btn_eventclose", 56, 56, rimmed(word(rgb(40, 100, 170), kDeepSea, "X"), 0.14)},
        {"src_btn_info", 36, 36, word(rgb(60, 120, 200), rgb(20, 60, 130), "i")},
    });
    ok &= drawAll(pack / "maps", {
        {"glow", 110, 110, round(rgb(255, 240, 150))},
        {"video", 74, 74, videoPlate},
        {"coinstack", 74, 74, withChipMark(word(kGold, kDeepGold, ""), kWhite)},
        {"truhe", 90, 80, chest(false)},
        {"notification", 20, 20, round(rgb(230, 40, 40))},
        {"star_0", 20, 20, star(rgb(90, 90, 100))},
        {"star_1", 20, 20, star(kGold)},
        {"big_star", 60, 60, star(kGold)},
    });
    ok &= drawAll(pack / "taskview", {
        // The window's picture stands 17 past the screen's left edge: its plate
        // keeps 17 clear on both sides, so the whole frame, 188 wide, shows
        // from the screen's edge around the content centred in the picture
        // (the task rows, 35 in from the picture's left, are centred too).
        {"mainlayer_window", 444, 600, [darkPlate](engine::Group& g, double w, double h) {
             auto plate = engine::Group::create(&g);
             plate->setX(34);
             darkPlate(*plate, w - 68, h);
         }},
        {"mainlayer_compass", 300, 300, compass(rgb(90, 150, 200))},
        {"video", 120, 120, videoPlate},
        {"btn_back", 120, 48, backButton},
        {"btn_to_slot", 160, 48, gradientPlate(rgb(80, 200, 90), rgb(30, 120, 40), kWhite)},
        {"task_bg_running", 300, 88, plate(rgb(60, 110, 170), rgb(30, 60, 110))},
        {"joker_btn_active", 48, 48, withJokerMark(word(rgb(250, 170, 40), rgb(200, 90, 10), ""), rgb(200, 40, 60))},
        {"bar_background", 160, 16, plate(rgb(10, 20, 40), rgb(10, 20, 40))},
        {"bar_fill_maske", 160, 16, gradientPlate(kWhite, kWhite, kWhite, 0.2)},
        {"bar_fill", 160, 16, plate(rgb(80, 220, 90), rgb(30, 150, 40))},
        // The row's yes and no stand a quarter of its width in from either end,
        // 10 units under its middle: each gets a button plate there, so the two
        // words read as buttons, not as text on the row.
        {"task_bg_joker", 300, 88,
         [base = plate(rgb(250, 170, 40), rgb(200, 90, 10))](engine::Group& g, double w, double h) {
             base(g, w, h);
             const struct {
                 double x;
                 engine::Color top, bottom;
             } choices[] = {{w / 4, rgb(80, 200, 90), rgb(30, 120, 40)}, {w * 3 / 4, rgb(230, 80, 80), rgb(150, 30, 30)}};
             for (const auto& c : choices) {
                 auto button = engine::Group::create(&g);
                 button->setPosition(c.x - 46, h / 2 + 20 - 17);
                 gradientPlate(c.top, c.bottom, kWhite, 0.4)(*button, 92, 34);
             }
         }},
        // A deep green: the row's pulsing prompt, white, still reads on it at
        // half its alpha.
        {"task_bg_achieved", 300, 88, plate(rgb(25, 100, 45), rgb(8, 55, 20))},
        {"task_bg_collected", 300, 88, plate(rgb(110, 110, 120), rgb(60, 60, 70))},
        {"star", 36, 36, star(kGold)},
        // A bare plus sign between the reward and the star: on a plate it read
        // as one more small coin.
        {"plus", 24, 24, [](engine::Group& g, double w, double h) {
             const double a = w * 0.38, b = w * 0.62, top = h * 0.1, bottom = h * 0.9;
             auto sign = polygon(g, {{a, top}, {b, top}, {b, a}, {w - top, a}, {w - top, b}, {b, b}, {b, bottom},
                                     {a, bottom}, {a, b}, {top, b}, {top, a}, {a, a}});
             sign->setFill(kWhite);
             sign->setStroke(rgb(40, 40, 50), 2);
         }},
        {"haken", 40, 40, withTickMark(word(rgb(60, 200, 90), rgb(20, 120, 40), ""), kWhite)},
    });
    ok &= drawAll(pack / "milestoneRewardView", {
        // A soft glow fading out to its rim: the reward's gold description
        // stands on its lower part and must stay readable there.
        {"reward_glow", 240, 240, [](engine::Group& g, double w, double h) {
             engine::Circle::create(&g, w / 2, h / 2, std::min(w, h) / 2)
                 ->setFill(engine::RadialGradient{rgb(255, 230, 140, 0.75), rgb(255, 200, 80, 0)});
         }},
        {"text_bg", 300, 50, plate(rgb(10, 20, 40), rgb(10, 20, 40))},
        {"btn", 200, 56, gradientPlate(rgb(80, 200, 90), rgb(30, 120, 40), kWhite)},
    });
    ok &= drawAll(pack / "startview", {
        {"text_bg", 340, 110, plate(rgb(240, 220, 170), rgb(200, 170, 110))},
        {"chest", 140, 110, chest(false)},
        {"btn", 220, 60, gradientPlate(rgb(80, 200, 90), rgb(30, 120, 40), kWhite)},
    });
    ok &= drawAll(pack / "end_layer", {
        // 280 units high: the choice layout's title, 115 above the centre,
        // stands inside the window's top, and the chest stands inside it too
        // with the counter, the texts and the buttons below.
        {"background", 640, 560, plate(rgb(40, 110, 170), kDeepSea)},
        {"bg_mask", 640, 560, gradientPlate(kWhite, kWhite, kWhite, 0.08)},
        {"chest1", 140, 110, chest(false)},
        {"chest2", 220, 180, chest(false)},
        {"chest3", 220, 180, chest(true)},
        {"bg_overlay", 200, 60, plate(rgb(10, 20, 40), rgb(10, 20, 40))},
        {"star_icon", 44, 44, star(kGold)},
        {"star", 140, 110, star(kGold)},
    });
    return ok;
}

}  // namespace

bool drawJackpotJourneyPack(const std::filesystem::path& folder) {
    const auto pack = folder / "jackpotjourney";
    const auto selection = pack / "map_selection_layer";
    bool ok = drawAll(selection, {
        {"jj_bg_full", 1040, 600, plate(rgb(40, 110, 170), kDeepSea)},
        {"jj_compass_bg", 400, 400, compass(rgb(90, 150, 200))},
        // Dark enough for the white lines written on it.
        {"jj_bg_info", 260, 340, plate(rgb(60, 90, 150), rgb(25, 40, 90))},
        {"jj_bg_map_active", 260, 340, plate(rgb(60, 160, 90), rgb(20, 90, 50))},
        {"jj_bg_map_inactive", 260, 340, plate(rgb(120, 120, 130), rgb(60, 60, 70))},
        {"jj_maske_bg", 240, 320, gradientPlate(kWhite, kWhite, kWhite, 0.08)},
        {"joker_btn", 200, 56, gradientPlate(rgb(250, 170, 40), rgb(200, 90, 10), kWhite)},
        {"jj_haken", 60, 60, withTickMark(word(rgb(60, 200, 90), rgb(20, 120, 40), ""), kWhite)},
        {"jj_lock", 60, 70, padlock},
        {"jj_ico_unlockmap", 36, 36, openPadlock},
        {"reward_joker", 80, 80, withJokerMark(word(rgb(120, 60, 220), rgb(60, 20, 130), ""), rgb(200, 40, 60))},
    });
    ok &= drawAll(pack, {{"btn_close", 56, 56, word(rgb(230, 60, 60), rgb(140, 20, 20), "X")},
                         {"end_layer/btn", 220, 60, gradientPlate(rgb(80, 200, 90), rgb(30, 120, 40), kWhite)},
                         {"maps/jackpot-journey/map", 440, 1000, map}});
    ok &= drawPanel(pack);
    ok &= drawAll(pack / "help", {
        // Nearly as high as the screen, so the inner panel below the title
        // can reach up close to it.
        {"jj_helplayer_bg_mar20", 520, 308, plate(rgb(40, 110, 170), kDeepSea)},
        // Deep enough for the pages' white texts to read on it; tall enough
        // that its top edge comes near the title.
        {"jj_helplayer_panel_mar20", 1000, 530, plate(rgb(30, 70, 120), rgb(10, 35, 70))},
        {"btn_close", 56, 56, word(rgb(230, 60, 60), rgb(140, 20, 20), "X")},
        {"jj_helplayer_arrow_lft_mar20", 50, 70, word(kGold, kDeepGold, "<")},
        {"jj_helplayer_arrow_rgt_mar20", 50, 70, word(kGold, kDeepGold, ">")},
        // As tall as the room between the panel's top rim and the texts at
        // its middle allows on the lower second page, so no empty band shows
        // between the pictures and their texts.
        {"page1_elemlft", 192, 120, mapCard},
        {"page1_elemrgt", 192, 120, taskList},
        {"page2_elemlft", 192, 120, threeStars},
        {"page2_elemrgt", 192, 120, chest(false)},
    });
    return writeText(pack / "maps" / "mapConfigs.json", kMapFile) && ok;
}

}  // namespace artwork

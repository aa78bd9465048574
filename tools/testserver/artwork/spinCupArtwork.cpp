// The spin cup's stand-in pictures. Sizes are in pixels, twice the units.
#include "tools/testserver/artwork/spinCupArtwork.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tools/artwork/ArtworkKit.h"

namespace artwork {
namespace {

const engine::Color kNight = rgb(40, 10, 70), kDeepNight = rgb(15, 5, 35), kMagenta = rgb(248, 0, 248);
const engine::Color kPink = rgb(255, 51, 204), kCyan = rgb(0, 204, 255);
// The list stands on the panel's centre (110 wide): rows 96 wide leave the
// panel's border 7 clear on both sides.
constexpr int kRowWidth = 192;
// A row's place (a lower row's badge, a top row's numeral) stands 38 units
// (76 pixels) left of the row's centre.
constexpr double kPlaceX = 76;

Paint plate(engine::Color top, engine::Color bottom, double corner = 0.1) {
    return gradientPlate(top, bottom, kPink, corner);
}
// The word keeps clear of the plate's rounded ends.
Paint word(engine::Color top, engine::Color bottom, const char* text) {
    return [=](engine::Group& g, double w, double h) {
        gradientPlate(top, bottom, kGold, 0.3)(g, w, h);
        fitWidth(*letter(g, text, w / 2, h / 2, h * 0.4, kWhite), w * 0.74);
    };
}
// A top row: the place sits where lower rows show their badge, left of the avatar.
// Its rim is thin and at the very edge: the reward line reaches down to a
// unit and a half above the row's foot.
Paint topRow(engine::Color top, engine::Color bottom, const std::string& place) {
    return [=](engine::Group& g, double w, double h) {
        auto shape = engine::RoundedRect::create(&g, w / 2, h / 2, w - 3, h - 3, h * 0.3);
        shape->setFill(engine::LinearGradient{top, bottom});
        shape->setStroke(kGold, 2);
        letter(g, place, w / 2 - kPlaceX, h / 2, h * 0.45, kWhite);
    };
}
// The neon floor grid at the panel's top and bottom: lines fading towards
// the panel's middle instead of a flat band.
// Faint enough that the numbers written over the bottom one stay readable.
// A neon floor in perspective: its lines run towards a far edge at the top
// and fade there, so it reads as a backdrop rather than a table's grid.
void neonGrid(engine::Group& g, double w, double h) {
    for (int row = 0; row <= 5; ++row) {
        const double y = std::clamp(h * std::pow(0.62, row), 1.0, h - 1);
        strokes(g, {{0, y}, {w, y}}, rgb(200, 100, 255, 0.08 + 0.3 * y / h), 1.5);
    }
    for (int column = 0; column <= 8; ++column) {
        const double x = w * column / 8.0;
        strokes(g, {{w / 2 + (x - w / 2) * 0.4, 0}, {x, h}}, rgb(200, 100, 255, 0.18), 1.5);
    }
}
Paint clear(engine::Color colour) {
    return [colour](engine::Group& g, double w, double h) { box(g, w / 2, h / 2, w, h, colour); };
}
// The marker beside the round's clock: a small wedge pointing at the clock
// (the right-hand one is the same picture mirrored).
void clockArrow(engine::Group& g, double w, double h) {
    polygon(g, {{w * 0.15, h * 0.1}, {w * 0.9, h / 2}, {w * 0.15, h * 0.9}})->setFill(kCyan);
}
// A gold trophy: handles, bowl, stem and foot. The handles and the dark
// rim keep it a cup when it is shown small, beside a number.
void trophy(engine::Group& g, double w, double h) {
    const engine::Paint gold = engine::LinearGradient{kGold, kDeepGold};
    for (const double x : {0.2, 0.8}) {
        auto handle = engine::Ellipse::create(&g, w * x, h * 0.3, w * 0.26, h * 0.28);
        handle->setFill(rgb(0, 0, 0, 0));
        handle->setStroke(kDeepGold, std::max(3.0, w * 0.07));
    }
    auto bowl = polygon(g, {{w * 0.2, h * 0.12}, {w * 0.8, h * 0.12}, {w * 0.66, h * 0.55}, {w * 0.34, h * 0.55}});
    bowl->setFill(gold);
    bowl->setStroke(rgb(150, 90, 10), 2);
    box(g, w / 2, h * 0.66, w * 0.1, h * 0.2, gold);
    auto foot = engine::RoundedRect::create(&g, w / 2, h * 0.82, w * 0.44, h * 0.1, h * 0.03);
    foot->setFill(gold);
    foot->setStroke(rgb(150, 90, 10), 2);
}
engine::Color faded(engine::Color colour) { return {colour.r, colour.g, colour.b, 0}; }
// A round light, strongest at its centre and gone at its edge.
Paint softLight(engine::Color colour) {
    return [colour](engine::Group& g, double w, double h) {
        engine::Ellipse::create(&g, w / 2, h / 2, w, h)->setFill(engine::RadialGradient{colour, faded(colour)});
    };
}
// Rays from the centre, a wedge every 30 degrees, fading outwards.
Paint rays(engine::Color colour) {
    return [colour](engine::Group& g, double w, double h) {
        constexpr double kPi = 3.14159265358979323846;
        const double r = std::min(w, h) / 2;
        for (int i = 0; i < 12; ++i) {
            const double a = i * kPi / 6, half = kPi / 30;
            polygon(g, {{w / 2, h / 2},
                        {w / 2 + r * std::cos(a - half), h / 2 + r * std::sin(a - half)},
                        {w / 2 + r * std::cos(a + half), h / 2 + r * std::sin(a + half)}})
                ->setFill(engine::RadialGradient{colour, faded(colour)});
        }
    };
}
// The light on a glossy face: a pale band over its upper half.
Paint gloss() {
    return [](engine::Group& g, double w, double h) {
        engine::Ellipse::create(&g, w / 2, h * 0.4, w * 0.9, h * 0.7)
            ->setFill(engine::LinearGradient{rgb(255, 255, 255, 0.45), rgb(255, 255, 255, 0)});
    };
}
// Two thin arcs over a reward plate.
Paint arcs(engine::Color colour) {
    return [colour](engine::Group& g, double w, double h) {
        for (const double lift : {0.0, 0.35}) {
            std::vector<engine::Point> points;
            for (int i = 0; i <= 20; ++i) {
                const double t = i / 20.0;
                points.push_back({w * (0.05 + 0.9 * t), h * (0.85 - lift) - h * 0.5 * std::sin(t * 3.14159265358979323846)});
            }
            strokes(g, points, colour, 3);
        }
    };
}

// The game's panel in small for the help page: the three leading rows and the
// player's own row at the foot, each with its place, a face, a name and
// points, so the page shows what the leaderboard holds.
void helpPanel(engine::Group& g, double w, double h) {
    plate(kNight, kDeepNight)(g, w, h);
    struct Row {
        double y;
        const char* place;
        const char* name;
        const char* points;
        bool own;
    };
    // One picture for every language: names that need no translation and
    // points below a thousand, which no language groups.
    for (const Row& r : {Row{h * 0.12, "1", "Mia", "950", false}, Row{h * 0.27, "2", "Leo", "820", false},
                         Row{h * 0.42, "3", "Zoe", "760", false}, Row{h * 0.88, "7", "Max", "640", true}}) {
        const double rowW = w * 0.8, rowH = h * 0.1, left = (w - rowW) / 2;
        auto row = engine::RoundedRect::create(&g, w / 2, r.y, rowW, rowH, h * 0.03);
        row->setFill(r.own ? rgb(140, 30, 160) : rgb(60, 20, 90));
        row->setStroke(r.own ? kMagenta : kGold, 1.5);
        letter(g, r.place, left + rowW * 0.06, r.y, rowH * 0.7, r.own ? kWhite : kGold);
        // A face: a coloured disc with a head and shoulders on it.
        const double fx = left + rowW * 0.16, fr = rowH * 0.38;
        auto face = engine::Ellipse::create(&g, fx, r.y, fr * 2, fr * 2);
        face->setFill(r.own ? rgb(255, 150, 220) : rgb(110, 170, 240));
        face->setStroke(kWhite, 1);
        engine::Ellipse::create(&g, fx, r.y - fr * 0.25, fr * 0.8, fr * 0.8)->setFill(rgb(250, 215, 180));
        engine::Ellipse::create(&g, fx, r.y + fr * 0.7, fr * 1.3, fr * 0.8)->setFill(rgb(60, 40, 110));
        auto name = letter(g, r.name, left + rowW * 0.42, r.y, rowH * 0.6, kWhite);
        fitWidth(*name, rowW * 0.36);
        auto points = letter(g, r.points, left + rowW * 0.84, r.y, rowH * 0.6, kCyan);
        fitWidth(*points, rowW * 0.24);
    }
}

}  // namespace

bool drawSpinCupPack(const std::filesystem::path& folder) {
    const auto pack = folder / "spincup";
    bool ok = drawAll(pack / "game_ui", {
        // Under the panel only: the slot's page beside it stays clear.
        {"sp_mainbg", 224, 640, plate(kNight, kDeepNight, 0.02)},
        // Laid around the slot's page, which shows through its clear middle.
        {"sp_game_shadow", 200, 200, frameShadow(24)},
        // A tab at the screen's right edge, where the frame puts it: rounded
        // all round with its rim whole, a little clear of the edge.
        {"sp_btn_eventclose", 44, 60, [](engine::Group& g, double w, double h) {
             auto tab = engine::RoundedRect::create(&g, w / 2 - 2, h / 2, w - 8, h - 4, 14);
             tab->setFill(engine::LinearGradient{kMagenta, kNight});
             tab->setStroke(kGold, 3);
             letter(g, "X", w / 2 - 2, h / 2, h * 0.38, kWhite);
         }},
    });
    ok &= drawAll(pack / "event_display", {
        {"sc_eventdisplay_bg", 220, 600, plate(kNight, kDeepNight, 0.04)},
        {"sc_eventdisplay_bg_outline", 224, 604, gradientPlate(rgb(0, 0, 0, 0), rgb(0, 0, 0, 0), kPink, 0.04)},
        {"sc_eventdisplay_btn_help", 36, 36, word(rgb(60, 120, 200), rgb(20, 60, 130), "?")},
        {"sc_eventdisplay_bg_grid", 200, 60, neonGrid},
        {"sc_eventdisplay_logo_big", 180, 80, word(kMagenta, kNight, "DREH-POKAL")},
        // Narrow enough to leave the help button beside it a gap.
        {"sc_eventdisplay_logo", 124, 32, word(kMagenta, kNight, "DREH-POKAL")},
        // The leaderboard's window: the panel's width, so rows are cut at its edges.
        // Centred on the list's scroll group 34 above the panel's centre, it opens
        // from just under the time line's plate (54 units above that centre, a
        // few above the first row, so that row's rim shows whole) down to the
        // panel's bottom, so the rows below the 170-high scroll window still show.
        {"sc_eventdisplay_bg_mask", 220, 560, [](engine::Group& g, double w, double h) {
             box(g, w / 2, h / 2, w, h, engine::Color{0, 0, 0, 1});
             box(g, w / 2, (172 + h) / 2, w, h - 172, kWhite);
         }},
        {"sc_eventdisplay_slots", 160, 100, slotReels(rgb(90, 40, 160), kNight, kGold)},
        {"sc_eventdisplay_bg_queue_timer", 180, 70, plate(kDeepNight, kDeepNight)},
        {"sc_eventdisplay_ico_countdown", 24, 24, word(kCyan, kDeepNight, "")},
        // Wide enough that its label keeps clear of the rim.
        {"sc_eventdisplay_btn_shop", 150, 34, plate(rgb(120, 200, 60), rgb(40, 110, 20), 0.3)},
        {"sc_eventdisplay_timerbg", 160, 32, plate(kDeepNight, kDeepNight)},
        {"sc_eventdisplay_arrow_l", 12, 20, clockArrow},
        {"sc_eventdisplay_divider", 180, 2, clear(rgb(200, 100, 255, 0.6))},
        {"sc_eventdisplay_row_norm", kRowWidth, 46, plate(rgb(60, 20, 100), kNight)},
        {"sc_eventdisplay_row_active", kRowWidth, 46, plate(rgb(140, 30, 160), rgb(80, 10, 100))},
        // Small enough to stay inside a top row beside its reward.
        // The rows' reward is trophies: a small cup, as the win layer shows it.
        {"sc_eventdisplay_ico_cup_small", 16, 16, withEmblem({}, Emblem::Trophy, 0.45)},
    });
    // The top rows are as tall as their 32-unit pitch allows, less a unit
    // between them, so the reward line 10 below a row's centre stays off its rim.
    for (const std::string place : {"1", "2", "3"}) {
        ok &= drawAll(pack / "event_display", {
            {"sc_eventdisplay_top" + place + "_norm", kRowWidth, 62, topRow(rgb(80, 30, 130), kNight, place)},
            {"sc_eventdisplay_top" + place + "_active", kRowWidth, 62, topRow(rgb(160, 40, 180), rgb(80, 10, 100), place)},
        });
    }
    ok &= drawAll(pack / "winlayer", {
        {"sc_win_bg_glow", 600, 600, softLight(rgb(200, 60, 230, 0.7))},
        {"sc_win_bg_rays", 560, 560, rays(rgb(255, 200, 255, 0.5))},
        {"sc_win_rankbg", 200, 200, word(kMagenta, kNight, "")},
        {"sc_win_rankbg_light", 240, 240, softLight(rgb(255, 255, 255, 0.6))},
        {"sc_win_flash", 80, 160, softLight(rgb(255, 255, 255, 0.8))},
        {"sc_win_rankbg_gloss", 180, 90, gloss()},
        {"sc_win_rewardbg_arcs", 400, 40, arcs(rgb(255, 120, 255, 0.8))},
        // Just tall enough for the title and the amount, so the collect
        // button fits under it above the screen's bottom edge.
        {"sc_win_rewardbg", 400, 116, plate(kNight, kDeepNight, 0.2)},
        {"sc_win_ico_cup_big", 60, 60, trophy},
        {"sc_win_logo", 240, 90, word(kMagenta, kNight, "DREH-POKAL")},
    });
    ok &= drawAll(pack / "infolayer", {
        {"bg", 1136, 640, plate(kNight, kDeepNight, 0.02)},
        {"logo", 240, 90, word(kMagenta, kNight, "DREH-POKAL")},
        {"close_btn", 56, 56, word(rgb(230, 60, 60), rgb(140, 20, 20), "X")},
        {"shop_img", 200, 200, word(kGold, kDeepGold, "SHOP")},
        // The page sets the text 70 right of the middle and the shop 160 left:
        // at 280 units across the text's far edge mirrors the shop's, so the
        // pair stands balanced on the page with a gap between them.
        {"help_text_shop_en", 560, 200, wordedOn(plate(kDeepNight, kDeepNight), "Trade trophies in the shop", kWhite, 0.16)},
        {"help_text_shop_de", 560, 200, wordedOn(plate(kDeepNight, kDeepNight), "Pokale im Shop eintauschen", kWhite, 0.16)},
    });
    return ok;
}

bool drawSpinCupContent(const std::filesystem::path& contentFolder) {
    // The help's pictures come from the content server, one pixel to the unit:
    // drawn at the units of the shop page's pack pictures, so both pages match.
    const auto help = contentFolder / "events" / "rivozadiravi2-spincup" / "infolayer";
    return drawAll(help, {
        {"bg", 568, 320, plate(kNight, kDeepNight, 0.02)},
        {"close_btn", 28, 28, word(rgb(230, 60, 60), rgb(140, 20, 20), "X")},
        // The game's panel in small, centred 3 below the middle: its top stays
        // below the logo (120 above the middle) and its rows frame the help
        // text, which lies 30 below the middle across it.
        {"event_display", 240, 190, helpPanel},
        {"event_text_en", 200, 56, wordedOn(plate(kDeepNight, kDeepNight), "Spin to collect the most points", kWhite, 0.2)},
        {"event_text_de", 200, 56, wordedOn(plate(kDeepNight, kDeepNight), "Sammle beim Drehen die meisten Punkte", kWhite, 0.2)},
        // 120 above the middle: 45 high, its top stays on the screen.
        {"logo", 120, 45, word(kMagenta, kNight, "DREH-POKAL")},
    });
}

}  // namespace artwork

// The PAC-MAN panel beside the slot: its background, the maze with its
// gems, the avatars' frames and charge levels, the status bar's counters
// and the result's pictures. Sizes are in pixels, twice the units the panel
// places them in: the maze is laid out 130 x 190 with a grid of 14.5, the
// status bar's counters stand 70 apart above it and the photos are 22 wide.
// The panel stands centred below the slot's top bar, 248 high at most.
#include <string>
#include <vector>

#include "tools/testserver/artwork/packAdditions.h"
#include "tools/testserver/artwork/packAdditionsKit.h"

namespace artwork {
namespace {

using namespace additions;
using engine::Group;
using engine::Point;

const engine::Color kNight = rgb(20, 24, 80), kDeep = rgb(8, 8, 40), kWall = rgb(40, 90, 230);
constexpr double kGridPx = 29;  // one grid unit of the maze, in pixels

// The track's two halves, in grid units, as the panel runs them: down the
// left half and up the right one, joined by tunnels at the edges.
const std::vector<Point> kLeftHalf = {{1, 1}, {3, 1}, {3, 5}, {1, 5}, {1, 8}, {3, 8}, {3, 12}, {1, 12}};
const std::vector<Point> kRightHalf = {{8, 12}, {6, 12}, {6, 8}, {8, 8}, {8, 5}, {6, 5}, {6, 1}, {8, 1}};

std::vector<Point> inPixels(const std::vector<Point>& cells) {
    std::vector<Point> points;
    for (const auto& [column, row] : cells) points.push_back({column * kGridPx, row * kGridPx});
    return points;
}

// Corridors with blue walls along the track, the tunnels open at the edges.
void maze(Group& g, double w, double h) {
    gradientPlate(kDeep, kDeep, kWall, 0.04)(g, w, h);
    for (const auto* half : {&kLeftHalf, &kRightHalf}) {
        const auto points = inPixels(*half);
        strokes(g, points, kWall, kGridPx * 0.8);
        strokes(g, points, kDeep, kGridPx * 0.8 - 6);
    }
    for (const double row : {1.0, 12.0}) {
        box(g, 10, row * kGridPx, 20, kGridPx * 0.8 - 6, kDeep);
        box(g, w - 10, row * kGridPx, 20, kGridPx * 0.8 - 6, kDeep);
    }
}

// The charge of an avatar: a battery with a light rim and a nub, its five
// cells lit up to its level and the others dim, so that even the lowest
// level reads as a charge and not as an empty tag.
Paint charge(int level) {
    return [level](Group& g, double w, double h) {
        const double body = w - 3;
        auto shell = engine::RoundedRect::create(&g, body / 2, h / 2, body - 1, h - 1, 2);
        shell->setFill(rgb(20, 20, 30));
        shell->setStroke(rgb(220, 220, 230), 1);
        box(g, w - 1.5, h / 2, 2, h * 0.45, rgb(220, 220, 230));
        const double inner = body - 4, step = inner / 5;
        for (int i = 0; i < 5; ++i) {
            box(g, 2 + step * (i + 0.5), h / 2, step - 1, h - 5, i < level ? rgb(120, 230, 90) : rgb(60, 60, 75));
        }
    };
}

std::vector<Picture> pictures() {
    const std::string p = "pacman/";
    std::vector<Picture> list = {
        // Wide enough for the maze, and as high as the room below the slot's top bar.
        {p + "db_eventdisplay_bg", 300, 496, panel(kNight, kDeep)},
        {p + "db_track1", 260, 380, maze},
        // Laid around the slot's page, which shows through its clear middle.
        {p + "db_game_shadow", 200, 200, frameShadow(24)},
        // The panel shows the logo at half its pixels: its word, the game's
        // German name, fills the plate, as large as the rim leaves room for.
        {p + "db_logo", 140, 28, [](Group& g, double w, double h) {
             gradientPlate(rgb(250, 210, 40), rgb(220, 140, 0), kGold, 0.3)(g, w, h);
             fitWidth(*letter(g, "Edelsteinjagd", w / 2, h / 2, h * 0.56, kWhite), w * 0.86);
         }},
        {p + "db_btn_info", 24, 24, icon(rgb(60, 120, 230), kDeep, "i")},
        // Narrow and short enough to stand at the screen's right edge in the
        // room between the slot's top bar and the ladder's top; its arrow
        // points the way the panel goes. A whole tab: its rim shows all round
        // against the screen's edge, so it never reads as cut off.
        {p + "db_arrowtab", 26, 64, [](Group& g, double w, double h) {
             gradientPlate(kWall, kDeep, kGold, 0.3)(g, w - 2, h);
             polygon(g, {{w * 0.68, h * 0.38}, {w * 0.68, h * 0.62}, {w * 0.3, h * 0.5}})->setFill(kGold);
         }},
        // As tall as its bold 11 text and wide enough for the icon left of a
        // chip amount or a clock; the status bar sets two 70 units apart.
        {p + "db_counter", 132, 30, gradientPlate(kDeep, kDeep, kWall, 0.45)},
        {p + "db_ico_gem", 18, 18, icon(rgb(120, 255, 200), rgb(0, 130, 110), "")},
        {p + "db_ico_gem_small", 12, 12, icon(rgb(120, 255, 200), rgb(0, 130, 110), "")},
        {p + "db_ico_gem_small_marked", 12, 12, icon(rgb(255, 240, 120), rgb(220, 120, 0), "")},
        {p + "db_ico_timer_small", 14, 14, icon(kWhite, rgb(90, 90, 120), "")},
        {p + "db_ico_timer", 36, 36, icon(kWhite, rgb(90, 90, 120), "")},
        // A row icon of the round's result, beside the gem row's small gem:
        // no wider than the room between its centre and the label.
        {p + "db_ico_takeover", 14, 14, icon(rgb(255, 120, 120), rgb(170, 20, 30), ">")},
        {p + "db_player_frame", 52, 52, icon(rgb(255, 220, 60), rgb(220, 140, 0), "")},
        {p + "db_opponent_frame", 52, 52, icon(rgb(120, 160, 255), kWall, "")},
        {p + "db_btn_cta", 160, 36, button("")},
        {p + "db_eventdisplay_slots", 200, 120, slotReels(rgb(90, 40, 160), kDeep, kGold)},
        {p + "db_loader", 60, 60, icon(kWall, kDeep, "...")},
    };
    for (int level = 1; level <= 5; ++level) {
        static const char* const kSuffixes[] = {"0", "25", "50", "75", "100"};
        list.push_back({p + "db_bar" + kSuffixes[level - 1], 20, 12, charge(level)});
    }
    return list;
}

}  // namespace

std::vector<PackAddition> pacmanPackAdditions() { return {{"pacman", pictures(), {}}}; }

}  // namespace artwork

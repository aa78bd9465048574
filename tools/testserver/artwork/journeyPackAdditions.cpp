// The road to vegas' screens of both generations: the challenge, the info
// bar across the slot, the map's top bar, filters, rewards and splash.
// Sizes are in pixels, twice the units the screens place them in, matching
// the packs' own pictures.
#include <algorithm>
#include <cmath>
#include <string>

#include "tools/testserver/artwork/packAdditions.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "tools/testserver/artwork/packAdditionsKit.h"
#include "src/manager/roadtovegas/MapSpots.h"

namespace artwork {
namespace {

using namespace additions;

const engine::Color kTeal = rgb(30, 120, 160), kNight = rgb(10, 20, 45), kGreen = rgb(134, 214, 56);

Paint sign(const char* word) { return icon(rgb(90, 160, 230), rgb(20, 60, 130), word); }
Paint good(const char* word) { return icon(kGreen, rgb(30, 120, 30), word); }
Paint bad(const char* word) { return icon(rgb(255, 60, 110), rgb(150, 10, 50), word); }

// A chooser's arrow: a disc with a solid triangle pointing right.
Paint pointerDisc(engine::Color top, engine::Color bottom) {
    return [top, bottom](engine::Group& g, double w, double h) {
        icon(top, bottom, "")(g, w, h);
        polygon(g, {{w * 0.4, h * 0.28}, {w * 0.72, h * 0.5}, {w * 0.4, h * 0.72}})->setFill(kNight);
    };
}

// White pictograms on a disc, where a letter would read as a stand-in: a
// clock for the time limit, a padlock for the
// locked jackpot, a star on the road for the journey, a play mark for going
// on and a double chevron for the next challenge.
enum class Mark { Clock, Padlock, Journey, Play, Next };

Paint marked(Paint disc, Mark kind) {
    return [disc = std::move(disc), kind](engine::Group& g, double w, double h) {
        disc(g, w, h);
        const double cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.3;
        const double line = std::max(2.0, r * 0.28);
        switch (kind) {
            case Mark::Clock: {
                auto face = engine::Circle::create(&g, cx, cy, r);
                face->setFillColor(0, 0, 0, 0);
                face->setStroke(kWhite, line * 0.8);
                strokes(g, {{cx, cy - r * 0.65}, {cx, cy}, {cx + r * 0.5, cy}}, kWhite, line * 0.8);
                break;
            }
            case Mark::Padlock: {
                auto shackle = engine::RoundedRect::create(&g, cx, cy - r * 0.35, r * 1.1, r * 1.2, r * 0.55);
                shackle->setFillColor(0, 0, 0, 0);
                shackle->setStroke(kWhite, line * 0.8);
                engine::RoundedRect::create(&g, cx, cy + r * 0.35, r * 1.6, r * 1.1, r * 0.2)->setFill(kWhite);
                break;
            }
            case Mark::Journey:
                polygon(g, {{cx - r, cy + r}, {cx + r, cy + r}, {cx + r * 0.15, cy - r * 0.1}, {cx - r * 0.15, cy - r * 0.1}})
                    ->setFill(rgb(255, 255, 255, 0.8));
                polygon(g, starPoints(cx, cy - r * 0.45, r * 0.6, r * 0.27))->setFill(kGold);
                break;
            case Mark::Play:
                polygon(g, {{cx - r * 0.5, cy - r * 0.75}, {cx + r * 0.8, cy}, {cx - r * 0.5, cy + r * 0.75}})->setFill(kWhite);
                break;
            case Mark::Next:
                for (const double dx : {-r * 0.45, r * 0.35}) {
                    strokes(g, {{cx + dx - r * 0.3, cy - r * 0.65}, {cx + dx + r * 0.3, cy}, {cx + dx - r * 0.3, cy + r * 0.65}},
                            kWhite, line);
                }
                break;
        }
    };
}

// The map's tab signs, white pictograms on the blue disc: a map pin for
// the map, a podium for the ranks, a cup for the top players and an arrow
// for the way back up.
enum class Tab { Map, Ranks, TopPlayers, Up };

Paint tabSign(Tab kind) {
    return [kind](engine::Group& g, double w, double h) {
        sign("")(g, w, h);
        const double cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.28;
        switch (kind) {
            case Tab::Map:
                polygon(g, {{cx - r * 0.7, cy - r * 0.35}, {cx, cy - r}, {cx + r * 0.7, cy - r * 0.35}, {cx, cy + r}})
                    ->setFill(kWhite);
                engine::Circle::create(&g, cx, cy - r * 0.35, r * 0.28)->setFill(rgb(20, 60, 130));
                break;
            case Tab::Ranks:
                box(g, cx - r * 0.6, cy + r * 0.35, r * 0.55, r * 0.9, kWhite);
                box(g, cx, cy + r * 0.1, r * 0.55, r * 1.4, kWhite);
                box(g, cx + r * 0.6, cy + r * 0.5, r * 0.55, r * 0.6, kWhite);
                break;
            case Tab::TopPlayers:
                polygon(g, {{cx - r * 0.8, cy - r * 0.8}, {cx + r * 0.8, cy - r * 0.8}, {cx + r * 0.35, cy + r * 0.3},
                            {cx - r * 0.35, cy + r * 0.3}})
                    ->setFill(kWhite);
                box(g, cx, cy + r * 0.55, r * 0.22, r * 0.5, kWhite);
                box(g, cx, cy + r * 0.85, r * 0.9, r * 0.18, kWhite);
                break;
            case Tab::Up:
                polygon(g, {{cx, cy - r * 0.8}, {cx + r * 0.8, cy + r * 0.1}, {cx + r * 0.3, cy + r * 0.1},
                            {cx + r * 0.3, cy + r * 0.8}, {cx - r * 0.3, cy + r * 0.8}, {cx - r * 0.3, cy + r * 0.1},
                            {cx - r * 0.8, cy + r * 0.1}})
                    ->setFill(kWhite);
                break;
        }
    };
}

// A faint, tall beam of light: the challenge windows swing two of them,
// tinted in full colour, behind their tables, so they must light the panel
// without drawing a bright band through the figures.
void beam(engine::Group& g, double w, double h) {
    engine::Ellipse::create(&g, w / 2, h / 2, w, h)
        ->setFill(engine::RadialGradient{rgb(255, 240, 160, 0.1), rgb(255, 240, 160, 0)});
}

// The light the star-goal window turns behind its three stars: soft golden
// rays wider than the stars, so that turning it reads as a glow, not as a
// second star.
void starBurst(engine::Group& g, double w, double h) {
    constexpr double kPi = 3.14159265358979323846;
    constexpr int kRays = 12;
    for (int i = 0; i < kRays; ++i) {
        const double a = i * 2 * kPi / kRays, b = a + kPi / kRays;
        auto ray = polygon(g, {{w / 2, h / 2},
                               {w / 2 + std::cos(a) * w / 2, h / 2 + std::sin(a) * h / 2},
                               {w / 2 + std::cos(b) * w / 2, h / 2 + std::sin(b) * h / 2}});
        ray->setFill(engine::RadialGradient{rgb(255, 235, 150, 0.7), rgb(255, 200, 80, 0)});
    }
}

// The stage the month result's sign stands on: two steps, narrower upwards,
// with gold edges and a row of lights.
void stageSteps(engine::Group& g, double w, double h) {
    const auto step = [&](double top, double bottom, double inset) {
        auto slab = polygon(g, {{inset + w * 0.08, top}, {w - inset - w * 0.08, top}, {w - inset, bottom}, {inset, bottom}});
        slab->setFill(engine::LinearGradient{rgb(60, 150, 190), kNight});
        slab->setStroke(kGold, 3);
    };
    step(h * 0.05, h * 0.5, w * 0.18);
    step(h * 0.5, h * 0.95, 2);
    for (int i = 1; i < 8; ++i) {
        engine::Circle::create(&g, w * i / 8, h * 0.72, 4)->setFillColor(1, 0.9, 0.5);
    }
}

// A chip amount's display: the count stands in the middle, a chip at each
// end says what it counts. chipY is the share of the height the chips sit at
// (under a title, when the display carries one).
Paint chipDisplay(double chipY) { return withEndChips(panel(rgb(20, 30, 60), rgb(5, 10, 25)), 14, 0.42, chipY, 36); }

// The first generation's challenge window: a night-blue ground with a gold
// rim and, 18 units under its middle, the teal plate the goals stand on.
void challengeWindow(engine::Group& g, double w, double h) {
    panel(rgb(45, 40, 95), kNight)(g, w, h);
    constexpr double kPlateWidth = 840, kPlateHeight = 340, kPlateBelowMiddle = 36;
    auto plate = engine::Group::create(&g);
    plate->setPosition((w - kPlateWidth) / 2, h / 2 + kPlateBelowMiddle - kPlateHeight / 2);
    panel(kTeal, kNight)(*plate, kPlateWidth, kPlateHeight);
}

std::vector<Picture> firstGeneration() {
    const std::string p = "roadtovegas/";
    return {
        // As tall as the countdown written on them, so its digits stay on the bar.
        {p + "bar_fill", 160, 20, bar(kGreen)},
        {p + "barbg", 160, 20, bar(rgb(20, 30, 50))},
        // The splash picture, its lower edge under the title band and as
        // wide as the widest screen, so no cut edge shows beside it: a desert
        // road at dusk running up to a lit sign.
        {p + "bg_splash", 1400, 320, [](engine::Group& g, double w, double h) {
             const double c = w / 2;
             box(g, c, h * 0.3, w, h * 0.6, engine::LinearGradient{rgb(70, 30, 110), rgb(250, 150, 70)});
             box(g, c, h * 0.8, w, h * 0.4, engine::LinearGradient{rgb(215, 160, 90), rgb(150, 95, 50)});
             polygon(g, {{c - 190, h}, {c + 190, h}, {c + 14, h * 0.6}, {c - 14, h * 0.6}})->setFill(rgb(60, 60, 70));
             strokes(g, {{c, h}, {c, h * 0.6}}, kGold, 4);
             auto sign = engine::Group::create(&g);
             sign->setPosition(c - 150, h * 0.1);
             headline("VEGAS", rgb(255, 90, 140), rgb(120, 10, 60))(*sign, 300, h * 0.32);
         }},
        // The challenge window's whole ground: its head and close at the
        // top, the goals' plate under the star goal and the buttons below,
        // so the map's own header never shows through the window.
        {p + "bg_ui", 880, 628, challengeWindow},
        // 100 units wide: the box keeps a gap to the map's close button.
        {p + "bg_lockinfo", 200, 36, panel(rgb(80, 80, 100), kNight)},
        // The bubble a tap on a locked stage shows, behind its two-line hint.
        {p + "bg_infolayer", 520, 130, panel(rgb(80, 80, 100), kNight)},
        // The arrow at the first stage while no challenge runs.
        {p + "start_pointer", 64, 64, icon(rgb(255, 210, 80), rgb(200, 120, 10), ">")},
        // The jackpot's claim box under the header, holding what it claims
        // over its two buttons, and the jackpot window behind its amount, texts and buttons,
        // reaching up to the header so no map button peeks out between them.
        {p + "jackpot_buttonbox", 450, 180, panel(kTeal, kNight)},
        {p + "bg_jackpot", 720, 508, panel(kTeal, kNight)},
        {p + "bottom_divider_half", 240, 4, bar(kGold)},
        {p + "btn_grey", 48, 48, icon(rgb(180, 180, 190), rgb(90, 90, 100), "")},
        {p + "btn_grey_shape", 48, 48, icon(rgb(180, 180, 190), rgb(90, 90, 100), "")},
        // The challenge's marks: a star reached to collect, one collected,
        // the stage completed or failed, the other challenge running, and
        // the collected display's two ways on.
        {p + "ico_alert", 48, 48, bad("!")},
        {p + "ico_check", 24, 24, withTickMark(good(""), kWhite)},
        {p + "ico_collectable_a", 24, 24, icon(rgb(255, 210, 80), rgb(200, 120, 10), "!")},
        {p + "ico_collectable_b", 32, 32, icon(rgb(255, 210, 80), rgb(200, 120, 10), "!")},
        {p + "ico_continue", 32, 32, marked(sign(""), Mark::Play)},
        {p + "ico_fail", 64, 64, bad("x")},
        {p + "ico_next", 32, 32, marked(sign(""), Mark::Next)},
        {p + "ico_success", 64, 64, withTickMark(good(""), kWhite)},
        // The count-in's plate behind the challenge's number and its go.
        {p + "golayer", 460, 190, gradientPlate(rgb(40, 150, 200), rgb(10, 50, 100), kGold, 0.3)},
        {p + "ico_jackpot_lock", 48, 48, marked(sign(""), Mark::Padlock)},
        {p + "ico_pull", 32, 32, sign("v")},
        {p + "ico_r2v", 48, 48, marked(sign(""), Mark::Journey)},
        {p + "ico_star", 24, 24, star()},
        {p + "ico_star_blank", 24, 24, star(true)},
        {p + "ico_timer", 24, 24, marked(sign(""), Mark::Clock)},
        {p + "info_bar_bg", 1400, 40, bar(rgb(20, 30, 60))},
        {p + "info_bar_fill", 1400, 40, bar(kGreen)},
        {p + "info_bar_star", 48, 48, star()},
        // The bar only: the map writes its title over it, in the edition's
        // dark title colour, so the bar is lit gold where the title stands (a
        // fifth of the width, some units wider than the title, its centre 7 %
        // of the width left of the middle) and dark under the light counters.
        {p + "r2v_header", 400, 80, [](engine::Group& g, double w, double h) {
             panel(kTeal, kNight)(g, w, h);
             auto plate = engine::Group::create(&g);
             plate->setPosition(w * 0.328, h * 0.12);
             gradientPlate(rgb(255, 230, 150), rgb(230, 170, 70), kGold, 0.3)(*plate, w * 0.204, h * 0.76);
         }},
        {p + "spot", 160, 720, beam},
        {p + "spot_position", 24, 24, icon(rgb(255, 90, 90), rgb(170, 20, 20), "")},
        {p + "star1", 60, 60, star()},
        {p + "star2", 60, 60, star()},
        {p + "star3", 60, 60, star()},
        {p + "table_star", 24, 24, star()},
        {p + "table_chip", 24, 24, withChipMark(icon(rgb(255, 230, 130), kDeepGold, ""), kWhite)},
    };
}

// The challenge's ground: the panel with, faint in its left half, the road
// running up to the glow of the town, a backdrop for the stars and the slot
// icon that stand there once a task runs or is collected.
void challengeGround(engine::Group& g, double w, double h) {
    panel(rgb(70, 30, 80), rgb(25, 10, 35))(g, w, h);
    auto scene = engine::Group::create(&g);
    scene->setAlpha(0.35);
    // The road keeps its place left of the centre however wide the ground.
    constexpr double u = 1200;
    const double cx = w / 2 - u * 0.23;
    polygon(*scene, {{cx - u * 0.14, h * 0.92}, {cx + u * 0.14, h * 0.92}, {cx + u * 0.015, h * 0.42}, {cx - u * 0.015, h * 0.42}})
        ->setFill(engine::LinearGradient{rgb(60, 50, 70), rgb(110, 90, 120)});
    for (int i = 0; i < 5; ++i) {
        const double y = h * (0.46 + 0.09 * i), len = h * (0.02 + 0.01 * i);
        strokes(*scene, {{cx, y}, {cx, y + len}}, kGold, 2 + i * 0.6);
    }
    // The town's lights glowing at the road's end.
    engine::Ellipse::create(scene.get(), cx, h * 0.42, u * 0.3, h * 0.16)
        ->setFill(engine::RadialGradient{rgb(255, 120, 200, 0.8), rgb(255, 120, 200, 0)});
}

std::vector<Picture> secondGeneration() {
    const std::string p = "roadtovegasv2/";
    std::vector<Picture> list = {
        // The challenge's ground, wider than the widest screen and a little
        // taller than the screen, so its rim never shows cut by an edge and
        // nothing of the bar below shows beside it; its light beams.
        {p + "challenge/bg_ui", 1480, 650, challengeGround},
        {p + "challenge/spot", 160, 720, beam},
        // The running task's bar: a dark groove with a light rim, so the bar
        // reads as one whole however little of it the fill takes; as tall as
        // the percent written on it.
        {p + "challenge/barbg", 160, 26, [](engine::Group& g, double w, double h) {
             auto groove = engine::RoundedRect::create(&g, w / 2, h / 2, w - 2, h - 2, (h - 2) / 2);
             groove->setFill(rgb(25, 12, 35));
             groove->setStroke(rgb(210, 180, 235), 1.5);
         }},
        {p + "challenge/bar_fill", 160, 26, [](engine::Group& g, double w, double h) {
             engine::RoundedRect::create(&g, w / 2, h / 2, w - 4, h - 4, (h - 4) / 2)
                 ->setFill(engine::LinearGradient{rgb(140, 220, 60), rgb(60, 140, 20)});
         }},
        // The count-in's plate, large enough for the stage line and the go.
        {p + "challenge/golayer", 640, 300, gradientPlate(rgb(255, 220, 90), rgb(190, 130, 20), kWhite, 0.3)},
        // The kinds of a task's reward beside its amount.
        // The other challenge running: the warning over the prompt's title.
        {p + "challenge/ico_alert", 64, 64, bad("!")},
        {p + "challenge/ico_chip", 24, 24, withChipMark(icon(rgb(255, 230, 130), kDeepGold, ""), kWhite)},
        {p + "challenge/ico_loyalty", 24, 24, withEmblem(icon(rgb(120, 200, 255), rgb(30, 90, 170), ""), Emblem::Crown, 0.3)},
        {p + "challenge/ico_premium", 24, 24, icon(rgb(255, 120, 200), rgb(150, 20, 110), "P")},
        // The chooser's arrows point right; the left one is the same picture
        // mirrored. Off is the end of the list: greyed.
        // As high as the bar they stand on (20 units), with a solid pointer.
        {p + "filter/arrow_off", 40, 40, pointerDisc(rgb(120, 120, 130), rgb(60, 60, 70))},
        {p + "filter/arrow_on", 40, 40, pointerDisc(rgb(255, 210, 80), rgb(200, 120, 10))},
        {p + "filter/btn_search", 160, 48, button("")},
        // The hint a tap on a locked spot shows in the middle of the screen.
        {p + "info_layer/bg_infolayer", 320, 110, panel(rgb(80, 80, 100), kNight)},
        {p + "filter/ico_filter", 32, 32, sign("F")},
        // Tall enough for the size-14 stage label under the progress line
        // along its upper edge, standing on the screen's bottom edge.
        {p + "infobar/info_bar_bg", 1400, 64, bar(rgb(20, 30, 60))},
        {p + "infobar/info_bar_bg_fill", 1400, 64, bar(rgb(40, 60, 100))},
        {p + "infobar/info_bar_fill", 1400, 64, bar(kGreen)},
        // Inside the bar it stands on at the screen's bottom edge. A deep
        // amber face: the star count on it is white with an orange outline,
        // which a light gold face would swallow.
        {p + "infobar/info_bar_star", 48, 48, [](engine::Group& g, double w, double h) {
             const double r = std::min(w, h) / 2 - 2;
             auto shape = polygon(g, starPoints(w / 2, h / 2 + r * 0.08, r, r * 0.5));
             shape->setFill(engine::LinearGradient{rgb(190, 95, 10), rgb(110, 40, 0)});
             shape->setStroke(kGold, 2);
         }},
        {p + "map_top/top_bg", 1400, 100, panel(kTeal, kNight)},
        {p + "map_top/top_full_bg", 1400, 140, panel(kTeal, kNight)},
        {p + "map_top/display", 280, 76, panel(rgb(20, 30, 60), rgb(5, 10, 25))},
        // The logo every language but one shares: the one word that reads
        // the same in all of them.
        {p + "map_top/logo_international", 160, 48, headline("VEGAS", rgb(255, 90, 140), rgb(120, 10, 60))},
        {p + "map_top/display_bar_empty", 160, 14, bar(rgb(20, 30, 50))},
        {p + "map_top/display_bar_fill_left", 8, 14, bar(kGreen)},
        {p + "map_top/display_bar_fill_middle", 8, 14, bar(kGreen)},
        {p + "map_top/display_bar_fill_right", 8, 14, bar(kGreen)},
        {p + "map_top/gray_bar", 160, 14, bar(rgb(120, 120, 130))},
        {p + "map_top/btn_close", 48, 48, icon(rgb(240, 80, 140), rgb(160, 20, 80), "X")},
        {p + "map_top/btn_start", 200, 60, button("")},
        {p + "map_top/checker", 40, 40, icon(kWhite, rgb(40, 40, 40), "F")},
        {p + "map_top/chip", 24, 24, withChipMark(icon(rgb(255, 230, 130), kDeepGold, ""), kWhite)},
        {p + "map_top/ico_help", 48, 48, sign("?")},
        {p + "map_top/ico_leaderboard", 48, 48, tabSign(Tab::TopPlayers)},
        // Upright it points up: the back-to-top button shows it so while it
        // leads up, and turned over while it leads down to the page.
        {p + "map_top/ico_pull", 48, 48, tabSign(Tab::Up)},
        {p + "map_top/ico_top_player", 48, 48, tabSign(Tab::Ranks)},
        {p + "map_top/ico_vegas", 48, 48, tabSign(Tab::Map)},
        {p + "reward/display_big", 400, 120, chipDisplay(0.68)},
        {p + "reward/fireworks_left", 300, 300, glow(rgb(255, 180, 80))},
        {p + "reward/stage_small", 200, 80, stageSteps},
        {p + "reward/star", 60, 60, star()},
        // A lit plate: the month's rank and time are written on it.
        {p + "reward/vegas_sign", 400, 240, panel(rgb(200, 50, 110), rgb(90, 10, 50))},
        // Above the screen's centre line, as wide as the widest screen: the
        // road running up to a lit sign in the middle.
        {p + "splash/bg_splash", 1400, 320, [](engine::Group& g, double w, double h) {
             const double c = w / 2;
             box(g, c, h / 2, w, h, engine::LinearGradient{kNight, kTeal});
             polygon(g, {{c - 170, h}, {c + 170, h}, {c + 25, h * 0.45}, {c - 25, h * 0.45}})
                 ->setFill(rgb(60, 60, 70));
             strokes(g, {{c, h}, {c, h * 0.45}}, kGold, 4);
             auto sign = engine::Group::create(&g);
             sign->setPosition(c - 168, h * 0.05);
             headline("VEGAS", rgb(255, 90, 140), rgb(120, 10, 60))(*sign, 336, h * 0.36);
         }},
        {p + "new_start/bg_stage", 760, 580, panel(kTeal, kNight)},
        {p + "new_start/btn_close", 48, 48, icon(rgb(240, 80, 140), rgb(160, 20, 80), "x")},
        {p + "new_start/btn_restart_real", 340, 64, button("")},
        {p + "new_start/btn_restart_chips", 340, 64, button("")},
        {p + "new_start/ico_start", 72, 72, sign("1")},
        {p + "new_start/ico_ranking", 72, 72, sign("#")},
        {p + "new_start/ico_tasks", 72, 72, withTickMark(sign(""), kWhite)},
        {p + "new_start/ico_fun", 72, 72, star()},
        {p + "splash/checkbox", 32, 32, gradientPlate(kWhite, rgb(220, 220, 230), kTeal, 0.2)},
        {p + "splash/checker", 32, 32, withTickMark(good(""), kWhite)},
        {p + "stargoalwin/btn", 240, 64, button("")},
        {p + "stargoalwin/display", 360, 80, chipDisplay(0.5)},
        {p + "stargoalwin/logo_INT", 320, 100, headline("VEGAS", kTeal, kNight)},
        {p + "stargoalwin/star", 240, 240, starBurst},
        {p + "stargoalwin/stars", 200, 70, [](engine::Group& g, double w, double h) {
             for (int i = 0; i < 3; ++i) {
                 polygon(g, starPoints(w * (0.2 + 0.3 * i), h / 2, h * 0.42, h * 0.18))
                     ->setFill(engine::LinearGradient{rgb(255, 240, 150), kDeepGold});
             }
         }},
    };
    // The goal balls are blank: the bar writes each goal's number on its own,
    // 4 units higher for each later goal, so each later ball stands that much
    // higher in a picture grown upwards by twice as much around the same centre.
    const char* tops[] = {"top_30", "top_60", "top_90"};
    for (int k = 0; k < 3; ++k) {
        const int lift = 8 * k;
        // The ball fills the picture's top 48 pixels.
        list.push_back({p + "map_top/" + tops[k], 48, 48 + 2 * lift, [](engine::Group& g, double w, double) {
                            icon(rgb(255, 210, 80), rgb(200, 120, 10), "")(g, w, 48);
                        }});
    }
    return list;
}

// The road through the thirty stages' spots (fractions of the picture, the
// order in which both generations' maps place stages 1 to 30) from the start
// at the top, in the lines given from the widest out.
struct RoadLine {
    engine::Color colour;
    double width;
};

Paint roadMap(engine::Color top, engine::Color bottom, std::vector<RoadLine> lines) {
    return [=](engine::Group& g, double w, double h) {
        box(g, w / 2, h / 2, w, h, engine::LinearGradient{top, bottom});
        std::vector<engine::Point> road{{w * 0.5, 0}};
        for (const auto& [x, y] : roadtovegas::kMapSpots) road.push_back({w * x, h * y});
        road.push_back({w * 0.95, h});
        for (const auto& line : lines) strokes(g, road, line.colour, line.width);
    };
}

}  // namespace

std::vector<PackAddition> journeyPackAdditions() {
    return {{"roadtovegas", firstGeneration(), {}},
            {"roadtovegasde", {{"roadtovegasde/start", 140, 44, button("START")}, {"roadtovegasde/map", 640, 1430, roadMap(rgb(222, 178, 112), rgb(186, 132, 78), {{rgb(150, 105, 60), 52}, {rgb(70, 58, 66), 40}, {rgb(240, 205, 120, 0.7), 3}})}}, {}},
            // The second generation's map: a green land with the gold road its spots stand on.
            {"roadtovegasv2de", {{"roadtovegasv2de/map", 640, 1600, roadMap(rgb(48, 96, 62), rgb(36, 78, 52), {{rgb(150, 110, 50), 22}, {rgb(212, 164, 76), 16}})}}, {}},
            {"roadtovegasv2", secondGeneration(),
             {{"roadtovegasv2/sounds/funk_loop", tones::Voice::Pad,
               {{261.6, 300}, {329.6, 300}, {392, 300}, {329.6, 300}}},
              // The challenge panel's slide in and out, its stars and buttons.
              {"roadtovegasv2/sounds/task_side_in", tones::Voice::Whoosh, {{1800, 160}}},
              {"roadtovegasv2/sounds/task_side_out", tones::Voice::Whoosh, {{1400, 160}}},
              {"roadtovegasv2/sounds/stars", tones::Voice::Bell, {{784, 120}, {1046.5, 200}}},
              {"roadtovegasv2/sounds/button_pop", tones::Voice::Bell, {{880, 80}}},
              {"roadtovegasv2/sounds/infobubble", tones::Voice::Bell, {{660, 100}}}}}};
}

}  // namespace artwork

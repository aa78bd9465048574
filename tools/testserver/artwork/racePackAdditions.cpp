// The slot race's and the derby's displays beside the slot: leaderboards,
// ranks, laps, tracks and their masks, and the races' sounds. Sizes are in
// pixels, twice the units the displays place them in, matching the packs'
// own pictures.
#include <cmath>
#include <string>
#include <utility>

#include "tools/testserver/artwork/packAdditions.h"
#include "tools/testserver/artwork/packAdditionsKit.h"

namespace artwork {
namespace {

using namespace additions;
using tones::Voice;

const engine::Color kAsphalt = rgb(60, 60, 70), kNight = rgb(15, 20, 40);

// Gold, silver and bronze for the first three places, blue after them.
Paint placeBadge(int place) {
    const engine::Color top = place == 1 ? rgb(255, 220, 110) : place == 2 ? rgb(230, 230, 235)
                              : place == 3 ? rgb(220, 150, 110) : rgb(120, 130, 200);
    return icon(top, place <= 3 ? rgb(120, 80, 30) : kNight, std::to_string(place));
}

// A chequered flag on a pole, its cloth bent by `wave` (-1 .. 1).
void chequeredFlag(engine::Group& g, double x, double y, double w, double h, double wave) {
    box(g, x + 2, y + h / 2, 4, h, rgb(90, 70, 50));
    constexpr int kColumns = 5, kRows = 4;
    const double cellW = (w - 6) / kColumns, cellH = h * 0.55 / kRows;
    for (int c = 0; c < kColumns; ++c) {
        const double lift = wave * std::sin((c + 1) * 0.9) * cellH * 0.6;
        for (int r = 0; r < kRows; ++r) {
            box(g, x + 4 + cellW * (c + 0.5), y + 4 + cellH * (r + 0.5) + lift, cellW + 0.5, cellH + 0.5,
                (c + r) % 2 ? rgb(20, 20, 20) : kWhite);
        }
    }
}

// The start lights' board: a dark plate with the sockets of the four lamps.
void lightsBoard(engine::Group& g, double w, double h) {
    gradientPlate(rgb(60, 60, 70), rgb(20, 20, 25), rgb(150, 150, 160), 0.4)(g, w, h);
    for (int n = 0; n < 4; ++n) {
        engine::Circle::create(&g, w / 2 + (n - 1.5) * 55.4, h / 2, h * 0.32)->setFill(rgb(10, 10, 12));
    }
}

// A figure of eight of asphalt on grass: two loops of radius 100 pixels, one
// above the other, touching at the centre where the bridge crosses.
void figureEight(engine::Group& g, double w, double h) {
    engine::RoundedRect::create(&g, w / 2, h / 2, w, h, 40)->setFill(rgb(50, 130, 60));
    for (const double cy : {h / 2 - 110, h / 2 + 110}) {
        auto kerb = engine::Circle::create(&g, w / 2, cy, 100);
        kerb->setFill(engine::Paint{});
        kerb->setStroke(kWhite, 38);
        auto road = engine::Circle::create(&g, w / 2, cy, 100);
        road->setFill(engine::Paint{});
        road->setStroke(kAsphalt, 32);
    }
}

// A cockpit's side gauge: a column of lamps from green at the foot through
// yellow to red at the top, the lower ones lit, so it reads as a rev meter.
void revGauge(engine::Group& g, double w, double h) {
    gradientPlate(rgb(60, 70, 120), kNight, kGold, 0.5)(g, w, h);
    constexpr int kLamps = 9, kLit = 6;
    const double top = h * 0.16, step = (h * 0.68) / kLamps;
    for (int n = 0; n < kLamps; ++n) {
        const int fromFoot = kLamps - 1 - n;
        const engine::Color colour = fromFoot < 4 ? rgb(110, 220, 90) : fromFoot < 7 ? rgb(255, 210, 60) : rgb(235, 60, 50);
        auto lamp = box(g, w / 2, top + step * (n + 0.5), w * 0.56, step * 0.62, colour);
        if (fromFoot >= kLit) lamp->setAlpha(0.25);
    }
}

// An avatar mask: white shows, black hides, so the picture is cut round.
void roundMask(engine::Group& g, double w, double h) {
    box(g, w / 2, h / 2, w, h, engine::Color{0, 0, 0, 1});
    engine::Circle::create(&g, w / 2, h / 2, w / 2 - 1)->setFill(kWhite);
}

void giftParcel(engine::Group& g, double w, double h) {
    box(g, w / 2, h * 0.6, w * 0.8, h * 0.62, engine::LinearGradient{rgb(235, 60, 60), rgb(150, 20, 30)});
    box(g, w / 2, h * 0.3, w * 0.9, h * 0.2, rgb(200, 40, 40));
    box(g, w / 2, h * 0.55, w * 0.16, h * 0.72, kGold);
    box(g, w / 2, h * 0.3, w * 0.9, h * 0.07, kGold);
}

std::vector<Picture> slotRace() {
    const std::string p = "slotrace2019/";
    std::vector<Picture> list = {
        // Laid around the slot's page, which shows through its clear middle.
        {p + "game_ui/src_game_shadow", 200, 200, frameShadow(24)},
        // Eight rows of 20 under the list's header; as wide as the display, so
        // the cars on the track's outer edge stay hidden behind the open list.
        {p + "game_ui/src_leaderboard_bg", 220, 372, panel(rgb(40, 50, 90), kNight)},
        // The titles overlap the list's top rim a little and stand high
        // enough to cover a car waiting at the top of the track behind them.
        {p + "game_ui/src_leaderboard_activ", 200, 44, headline("", rgb(255, 210, 80), rgb(200, 120, 10))},
        {p + "game_ui/src_leaderboard_finish", 200, 44, headline("", rgb(60, 60, 60), rgb(20, 20, 20))},
        {p + "game_ui/src_leaderboard_row_active", 190, 40, gradientPlate(rgb(255, 210, 80), rgb(200, 120, 10), kWhite, 0.3)},
        {p + "game_ui/src_leaderboard_row_norm", 190, 40, gradientPlate(rgb(60, 70, 120), rgb(30, 35, 70), kWhite, 0.3)},
        // The avatar shows cut round inside the row's rim, as on the track.
        {p + "game_ui/src_leaderboard_row_mask", 190, 40, [](engine::Group& g, double w, double h) {
             box(g, w / 2, h / 2, w, h, engine::Color{0, 0, 0, 1});
             engine::Circle::create(&g, w / 2, h / 2, h / 2 - 3)->setFill(kWhite);
         }},
        {p + "game_ui/src_bar_mask_flag", 86, 20, maskBox(0, 0.5)},
        {p + "game_ui/src_lap_bg", 60, 24, gradientPlate(rgb(40, 40, 50), rgb(10, 10, 20), kGold, 0.4)},
        // The flag count's column head: a small chequered flag on its pole.
        {p + "game_ui/src_flag", 22, 22, [](engine::Group& g, double w, double h) {
             box(g, w * 0.15, h / 2, w * 0.1, h * 0.9, kWhite);
             constexpr int kCells = 3;
             const double left = w * 0.22, cell = (w * 0.74) / kCells, top = h * 0.1;
             for (int c = 0; c < kCells; ++c) {
                 for (int r = 0; r < kCells - 1; ++r) {
                     box(g, left + cell * (c + 0.5), top + cell * (r + 0.5), cell + 0.3, cell + 0.3,
                         (c + r) % 2 ? rgb(20, 20, 20) : kWhite);
                 }
             }
         }},
        {p + "game_ui/reward_scratch-cardgold", 22, 22, icon(rgb(255, 230, 130), kDeepGold, "S")},
        // The Christmas gift boxes a ladder step may hand out: a red parcel with a gold ribbon.
        {p + "game_ui/reward_xmas-box-small", 22, 22, giftParcel},
        {p + "game_ui/reward_xmas-box-medium", 22, 22, giftParcel},
        {p + "game_ui/reward_xmas-box-large", 22, 22, giftParcel},
        // The track's points run ±54 across and ±105 down from its centre.
        {p + "track/src_track_bg", 250, 460, figureEight},
        {p + "track/src_bridge", 90, 44, [](engine::Group& g, double w, double h) {
             box(g, w / 2, h / 2, w, h * 0.8, rgb(90, 90, 100, 0.9));
             box(g, w / 2, h * 0.1, w, 4, kWhite);
             box(g, w / 2, h * 0.9, w, 4, kWhite);
         }},
        // The panel beside the slot, as high as the room below the slot's top bar.
        {p + "game_ui/src_mainbg", 220, 500, panel(rgb(30, 40, 80), kNight)},
        // The top row's middle between the info and close buttons, its word readable.
        {p + "game_ui/src_logo", 120, 32, headline("SLOT-RENNEN", rgb(230, 60, 50), rgb(140, 20, 20))},
        {p + "game_ui/src_btn_eventclose", 24, 24, icon(rgb(230, 60, 60), rgb(140, 20, 20), "X")},
        {p + "game_ui/src_btn_info", 24, 24, icon(rgb(60, 120, 230), kNight, "i")},
        {p + "game_ui/src_btn_leaderboard", 30, 30, [](engine::Group& g, double w, double h) {
             icon(rgb(255, 210, 80), rgb(200, 120, 10), "")(g, w, h);
             // A podium: the winner's step in the middle.
             box(g, w * 0.32, h * 0.62, w * 0.16, h * 0.2, kNight);
             box(g, w * 0.5, h * 0.55, w * 0.16, h * 0.34, kNight);
             box(g, w * 0.68, h * 0.66, w * 0.16, h * 0.12, kNight);
         }},
        {p + "game_ui/src_btn_flag", 22, 22, [](engine::Group& g, double w, double h) {
             chequeredFlag(g, w * 0.15, h * 0.1, w * 0.75, h * 0.8, 0.3);
         }},
        // Tall enough that the flag count reads inside it.
        {p + "game_ui/src_bar_flag", 90, 24, gradientPlate(rgb(20, 25, 50), rgb(10, 10, 25), kGold, 0.5)},
        {p + "game_ui/src_bar_fill_flag", 86, 20, bar(rgb(110, 220, 90))},
        {p + "game_ui/reward_chips", 22, 22, icon(kGold, kDeepGold, "")},
        // A dark sign behind the word above the board and the board, opaque
        // there; below the board it fades out over the two lines of the
        // qualifying hint (which carry their own dark edge), so that while
        // no hint shows it reads as the board's shadow, not an empty box.
        // Behind the finish flag it spans the panel's width and no more. The
        // sign's upper edge fades in from 4 to 24 below the picture's top, so
        // it reads as a shadow over the track rather than a box, and the word
        // still stands on the dark with a margin above it.
        {p + "countdown/src_countdown_backshadow", 216, 170, [](engine::Group& g, double w, double h) {
             const engine::Color dark = rgb(10, 10, 20);
             const double fadeFrom = h / 2 + 16;
             engine::Rect::create(&g, w / 2, 14, w, 20)->setFill(engine::LinearGradient{rgb(10, 10, 20, 0), dark});
             engine::Rect::create(&g, w / 2, (24 + fadeFrom) / 2, w, fadeFrom - 24)->setFill(dark);
             engine::Rect::create(&g, w / 2, (fadeFrom + h) / 2, w, h - fadeFrom)
                 ->setFill(engine::LinearGradient{dark, rgb(10, 10, 20, 0)});
         }},
        // Long enough that the outer lamps (27.7 units apart) sit clear of its rounded ends.
        {p + "countdown/src_countdown_bg", 216, 44, lightsBoard},
        {p + "countdown/src_countdown_light_green", 22, 22, icon(rgb(140, 255, 120), rgb(20, 150, 40), "")},
        {p + "countdown/src_countdown_light_red", 22, 22, icon(rgb(255, 120, 110), rgb(190, 20, 20), "")},
        {p + "countdown/src_countdown_light_yellow", 22, 22, icon(rgb(255, 240, 120), rgb(220, 150, 0), "")},
        // The words over the board, as wide as most of it so the longest reads well.
        {p + "countdown/src_countdowntext1", 160, 26, wordedOn(nullptr, "BEREIT", rgb(255, 220, 90), 0.8)},
        {p + "countdown/src_countdowntext2", 160, 26, wordedOn(nullptr, "QUALIFIZIEREN", rgb(255, 220, 90), 0.8)},
        {p + "countdown/src_countdowntext3", 160, 26, wordedOn(nullptr, "LOS!", rgb(140, 255, 120), 0.8)},
        {p + "countdown/src_finishtext_en", 100, 26, wordedOn(nullptr, "FINISH", kWhite, 0.8)},
        // Six frames of a waving flag, 86 wide each. The flag keeps to the
        // frame's middle (38 x 44): tilted by 40 degrees 25 units either side
        // of the 110-unit panel's centre, it stays on the panel.
        {p + "countdown/src_flag_animation", 516, 111, [](engine::Group& g, double, double) {
             for (int f = 0; f < 6; ++f) chequeredFlag(g, f * 86 + 24, 33, 38, 44, std::sin(f * 3.14159265358979 / 3));
         }},
        {p + "track/src_player_bg", 36, 36, icon(rgb(90, 100, 160), kNight, "")},
        {p + "track/src_player_bg_active", 36, 36, icon(rgb(255, 210, 80), rgb(200, 120, 10), "")},
        {p + "track/src_player_mask", 32, 32, roundMask},
    };
    // The win ladder: a backdrop over the whole screen, the cockpit behind the
    // ladder (270 by 126 units, its titles 88 above the centre, the go button
    // 110 below), the two cells of each 28-unit row (98 units wide, so the
    // left one, centred 50 in from the ladder's edge, keeps inside it), the frame of the reached
    // row (clear inside), the avatar's pointer, the side gauges at 270 from
    // the centre, the flag count's plate and the reward icons.
    const engine::Color red = rgb(230, 60, 50), darkRed = rgb(140, 20, 20);
    for (const auto& [name, width, height, paint] : std::vector<Picture>{
             {"flag_bonus/background", 1400, 680, gradientPlate(rgb(20, 25, 50), kNight, kNight, 0.0)},
             // Tall enough that the go button stands inside its lower rim.
             {"flag_bonus/bg", 700, 520, panel(rgb(40, 50, 90), kNight)},
             {"flag_bonus/loka_de", 320, 64, headline("SLOT-RENNEN", red, darkRed)},
             {"flag_bonus/loka_en", 320, 64, headline("SLOT RACE", red, darkRed)},
             // Light, so a step not yet reached (its frame at half opacity, its
             // words black at half opacity) still reads on the dark cockpit.
             {"flag_bonus/rectangle_normal", 196, 48, gradientPlate(rgb(205, 212, 232), rgb(150, 160, 190), kWhite, 0.3)},
             {"flag_bonus/rectangle_glow", 196, 48, gradientPlate(rgb(255, 210, 80), rgb(200, 120, 10), kWhite, 0.3)},
             {"flag_bonus/selected", 560, 60, gradientPlate(rgb(0, 0, 0, 0), rgb(0, 0, 0, 0), kGold, 0.3)},
             {"flag_bonus/pointer", 80, 72, icon(rgb(255, 210, 80), rgb(200, 120, 10), "")},
             {"flag_bonus/flag_on", 24, 24, [](engine::Group& g, double w, double h) {
                  chequeredFlag(g, w * 0.15, h * 0.1, w * 0.75, h * 0.8, 0.3);
              }},
             // The player's flag count: a flag at the plate's left end says what the number counts.
             {"flag_bonus/flags", 120, 48, [](engine::Group& g, double w, double h) {
                  gradientPlate(rgb(20, 25, 50), rgb(10, 10, 25), kGold, 0.5)(g, w, h);
                  chequeredFlag(g, w * 0.17, h * 0.22, w * 0.2, h * 0.56, 0.3);
              }},
             // Narrow enough that, centred 270 units out from the middle, the
             // whole gauge stays inside the screen's sides.
             {"flag_bonus/gauge_left", 44, 320, revGauge},
             {"flag_bonus/gauge_right", 44, 320, revGauge},
             {"flag_bonus/button", 240, 60, gradientPlate(rgb(110, 220, 90), rgb(30, 130, 40), kWhite, 0.5)},
             {"flag_bonus/close_button", 48, 48, icon(red, darkRed, "X")},
         }) {
        list.push_back({p + name, width, height, paint});
    }
    for (const char* state : {"on", "off"}) {
        const std::string suffix = std::string("_") + state;
        const bool on = suffix == "_on";
        list.push_back({p + "flag_bonus/chips" + suffix, 36, 36, withChipMark(icon(on ? kGold : rgb(150, 150, 150), kDeepGold, ""), kWhite)});
        list.push_back({p + "flag_bonus/scratch-cardgold" + suffix, 36, 36,
                        icon(on ? rgb(255, 230, 130) : rgb(150, 150, 150), kDeepGold, "S")});
        list.push_back({p + "flag_bonus/personaljackpotbooster_x2" + suffix, 36, 36,
                        icon(on ? rgb(231, 132, 239) : rgb(150, 150, 150), rgb(121, 18, 127), "x2")});
    }
    // The car's place badges (the first three) and its lap, shown at half size.
    for (int n = 1; n <= 3; ++n) list.push_back({p + "track/src_" + std::to_string(n), 24, 24, placeBadge(n)});
    for (int n = 1; n <= 5; ++n) {
        list.push_back({p + "game_ui/src_lap_" + std::to_string(n), 40, 40, wordedOn(nullptr, std::to_string(n), kWhite, 0.8)});
    }
    for (int n = 1; n <= 8; ++n) {
        // Small enough that a row's place badge at a quarter of its size
        // stays inside the row, left of the avatar; at that size its number
        // fills the disc and reads dark on a light face.
        list.push_back({p + "game_ui/src_rank" + std::to_string(n), 72, 72, [n](engine::Group& g, double w, double h) {
                            wordedDisc(n == 1 ? rgb(255, 220, 110) : rgb(235, 238, 255), n == 1 ? kDeepGold : rgb(170, 180, 225),
                                       "")(g, w, h);
                            letter(g, std::to_string(n), w / 2, h / 2, h * 0.68, rgb(25, 30, 70));
                        }});
    }
    return list;
}

std::vector<Picture> derby() {
    const std::string p = "derby2019/";
    std::vector<Picture> list = {
        // The horses', the list's and the podium's avatars are cut round by it.
        {p + "track/src_player_mask", 32, 32, roundMask},
        {p + "game_ui/vyk_game_shadow", 200, 200, frameShadow(24)},
        {p + "game_ui/vyk_reward_trophy", 24, 24, icon(rgb(255, 230, 130), kDeepGold, "T")},
        {p + "track/vyk_avatarframe_blue_me", 64, 64, icon(rgb(120, 200, 255), rgb(20, 80, 200), "")},
    };
    const std::vector<std::pair<const char*, engine::Color>> colours = {
        {"blue", rgb(60, 140, 255)}, {"pink", rgb(255, 110, 190)}, {"purple", rgb(160, 90, 230)},
        {"yellow", rgb(255, 210, 60)}};
    // The race list over the track, 148 by 252, as large as the derby panel
    // it covers: its header on the upper band, the column titles, then four
    // rows of 40 at the list's pitch of 50.
    list.push_back({p + "game_ui/vyk_leaderboard_bg", 296, 504, panel(rgb(70, 45, 25), rgb(35, 22, 12))});
    list.push_back({p + "game_ui/vyk_leaderboard_activeheader", 280, 40,
                    headline("", rgb(255, 210, 80), rgb(200, 120, 10))});
    list.push_back({p + "game_ui/vyk_leaderboard_row_active", 264, 80,
                    gradientPlate(rgb(90, 160, 240), rgb(30, 80, 170), kWhite, 0.3)});
    list.push_back({p + "game_ui/vyk_leaderboard_row_norm", 264, 80,
                    gradientPlate(rgb(95, 90, 85), rgb(50, 45, 40), kWhite, 0.3)});
    // A row's horse colour: a small token between its place and its avatar,
    // marked with a horseshoe so it reads as the racer's horse, not an empty disc.
    const auto shoeToken = [](engine::Color colour) -> Paint {
        return [colour](engine::Group& g, double w, double h) {
            icon(colour, kNight, "")(g, w, h);
            std::vector<engine::Point> shoe;
            // An arch open at the bottom, its two heels turned slightly in.
            for (int i = 0; i <= 16; ++i) {
                const double a = M_PI * (0.75 + 1.5 * i / 16.0);
                shoe.push_back({w / 2 + std::cos(a) * w * 0.2, h * 0.5 + std::sin(a) * h * 0.2});
            }
            strokes(g, shoe, rgb(235, 235, 240), w * 0.1);
        };
    };
    for (const auto& [name, colour] : colours) {
        list.push_back({p + "game_ui/vyk_leaderboard_" + name, 28, 28, shoeToken(colour)});
    }
    list.push_back({p + "game_ui/vyk_leaderboard_default", 28, 28, shoeToken(rgb(170, 170, 170))});
    // The horse's rank badges, drawn in the lower right corner of a square as
    // large as the avatar frame they are centred on, so they sit on the ring,
    // not on the face.
    for (int n = 1; n <= 4; ++n) {
        list.push_back({p + "track/vyk_" + std::to_string(n), 64, 64, [n](engine::Group& g, double w, double h) {
                            constexpr double kSide = 24;
                            auto corner = engine::Group::create(&g);
                            corner->setPosition(w - kSide, h - kSide);
                            placeBadge(n)(*corner, kSide, kSide);
                        }});
    }
    // The places of the list, the flag and the place indicator (a place that
    // is no number shows as 8).
    for (int n = 1; n <= 8; ++n) list.push_back({p + "game_ui/vyk_rank" + std::to_string(n), 40, 40, placeBadge(n)});
    for (auto& picture : derbyDisplayPictures()) list.push_back(std::move(picture));
    return list;
}

// The sounds both races share, under the race's own folder.
std::vector<tones::Tone> raceSounds(const std::string& pack) {
    const std::string s = pack + "/sounds/";
    return {
        {s + "flagge", Voice::Whoosh, {{3000, 400}}},
        {s + "state_qualify", Voice::Bell, {{659.3, 120}, {880, 160}}},
        {s + "table_slide_in", Voice::Whoosh, {{4000, 220}}},
        {s + "table_slide_out", Voice::Whoosh, {{3000, 220}}},
        {s + "win_crowed", Voice::Whoosh, {{1500, 900}}},
        // A row changing its rank in a shown list plays one of three.
        {s + "table_change_rank1", Voice::Blip, {{784, 70}}},
        {s + "table_change_rank2", Voice::Blip, {{880, 70}}},
        {s + "table_change_rank3", Voice::Blip, {{988, 70}}},
    };
}

std::vector<tones::Tone> slotRaceSounds() {
    auto list = raceSounds("slotrace2019");
    const std::string s = "slotrace2019/sounds/";
    list.push_back({s + "car_pass_1", Voice::Whoosh, {{1200, 500}}});
    list.push_back({s + "car_pass_2", Voice::Whoosh, {{1300, 500}}});
    for (int n = 1; n <= 5; ++n) {
        list.push_back({s + "car_pass_fast_" + std::to_string(n), Voice::Whoosh, {{1400.0 + 200 * n, 300}}});
    }
    list.push_back({s + "pitstop", Voice::Blip, {{392, 80}, {0, 40}, {392, 80}}});
    list.push_back({s + "state_go", Voice::Bell, {{1046.5, 300}}});
    list.push_back({s + "state_stat", Voice::Blip, {{523.3, 120}}});
    return list;
}

std::vector<tones::Tone> derbySounds() {
    auto list = raceSounds("derby2019");
    const std::string s = "derby2019/sounds/";
    for (int n = 1; n <= 4; ++n) {
        list.push_back({s + "gallop_" + std::to_string(n), Voice::Blip,
                        {{180.0 + 20 * n, 60}, {0, 60}, {160.0 + 20 * n, 60}, {0, 60}}});
    }
    list.push_back({s + "camera_shot_flash", Voice::Whoosh, {{9000, 150}}});
    list.push_back({s + "horse_snort", Voice::Whoosh, {{900, 350}}});
    list.push_back({s + "many_horses_long", Voice::Whoosh, {{800, 1500}}});
    list.push_back({s + "reward", Voice::Bell, {{784, 120}, {1046.5, 120}, {1318.5, 160}}});
    list.push_back({s + "start_shoot_and_bell", Voice::Bell, {{2000, 80}, {1568, 400}}});
    return list;
}

}  // namespace

std::vector<PackAddition> racePackAdditions() {
    return {{"slotrace2019", slotRace(), slotRaceSounds()}, {"derby2019", derby(), derbySounds()}};
}

}  // namespace artwork

// The derby panel beside the slot: its background, the oval track with its
// horses and badges, the start pistol's layers, the reward badges, the logo
// and the buttons, in place of the committed pack's flat blocks. Sizes are in
// pixels, twice the units the panel places them in, except the horse sheets,
// which the track shows at one pixel per unit. The panel is 150 wide and 250
// high; the track's points run ±57 across and from 107 above to 111 below
// its centre, the horses 17 further out.
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tools/testserver/artwork/packAdditions.h"
#include "tools/testserver/artwork/packAdditionsKit.h"

namespace artwork {
namespace {

using namespace additions;
using engine::Color;
using engine::Group;

const Color kGrass = rgb(50, 130, 60), kDirtRing = rgb(170, 120, 70), kDeepTurf = rgb(20, 40, 30);
const Color kSaddle = rgb(110, 70, 40);

// A horse seen from the side, facing left, its legs at the given step (0..3):
// chest, barrel and haunch, an arched neck with its mane, a long head with
// ear, eye and nostril, a hanging tail, and legs bent at the knee with dark
// hooves.
void horse(Group& g, double x, double y, double w, double h, Color coat, int step) {
    const Color dark{coat.r * 0.6, coat.g * 0.6, coat.b * 0.6, 1};
    const Color mane{coat.r * 0.35, coat.g * 0.35, coat.b * 0.35, 1};
    const auto at = [&](double px, double py) { return engine::Point{x + w * px, y + h * py}; };
    strokes(g, {at(0.86, 0.4), at(0.94, 0.5), at(0.95, 0.74)}, mane, std::max(1.5, w * 0.05));
    const double swing = (step % 2 ? 1 : -1) * 0.05;
    for (const auto& [hip, sign, far] :
         {std::tuple{0.34, 1.0, true}, {0.42, -1.0, false}, {0.74, -1.0, true}, {0.8, 1.0, false}}) {
        const double knee = hip + sign * swing, hoof = hip + sign * swing * 0.3;
        const Color leg = far ? dark : coat;
        strokes(g, {at(hip, 0.55), at(knee, 0.76), at(hoof, 0.92)}, leg, std::max(1.5, w * 0.045));
        box(g, x + w * hoof, y + h * 0.94, w * 0.05, h * 0.05, mane);
    }
    engine::Ellipse::create(&g, x + w * 0.58, y + h * 0.47, w * 0.5, h * 0.26)->setFill(coat);
    engine::Ellipse::create(&g, x + w * 0.38, y + h * 0.47, w * 0.2, h * 0.28)->setFill(coat);
    engine::Ellipse::create(&g, x + w * 0.78, y + h * 0.45, w * 0.2, h * 0.28)->setFill(coat);
    polygon(g, {at(0.3, 0.42), at(0.18, 0.16), at(0.27, 0.08), at(0.46, 0.36)})->setFill(coat);
    polygon(g, {at(0.19, 0.1), at(0.04, 0.3), at(0.02, 0.37), at(0.08, 0.41), at(0.22, 0.27), at(0.28, 0.13)})
        ->setFill(coat);
    polygon(g, {at(0.23, 0.1), at(0.26, 0.0), at(0.28, 0.11)})->setFill(coat);
    strokes(g, {at(0.27, 0.07), at(0.36, 0.2), at(0.45, 0.35)}, mane, std::max(1.5, w * 0.04));
    engine::Circle::create(&g, x + w * 0.15, y + h * 0.2, std::max(0.8, w * 0.018))->setFill(rgb(20, 20, 20));
    engine::Circle::create(&g, x + w * 0.05, y + h * 0.35, std::max(0.6, w * 0.012))->setFill(mane);
}

// Four frames of a running horse, one under the other: the track's sheet.
Paint horseSheet(Color coat) {
    return [coat](Group& g, double w, double h) {
        for (int i = 0; i < 4; ++i) horse(g, 0, h / 4 * i, w, h / 4, coat, i);
    };
}

// The oval: a dirt ring between white rails on turf, its bends around
// y = −50 and 54 units (−100 and 108 pixels) from the centre, the inner line
// at 37 units and the horses' lane at 57.
void ovalTrack(Group& g, double w, double h) {
    engine::RoundedRect::create(&g, w / 2, h / 2, w, h, w / 2)->setFill(kGrass);
    const double cx = w / 2, top = h / 2 - 100, bottom = h / 2 + 108, mid = (top + bottom) / 2;
    // Stadium shapes one inside the other: outer rail, dirt, inner rail, infield.
    for (const auto& [r, paint] : {std::pair{136.0, kWhite}, {133.0, kDirtRing}, {58.0, kWhite}, {55.0, rgb(70, 150, 70)}}) {
        engine::RoundedRect::create(&g, cx, mid, 2 * r, bottom - top + 2 * r, r)->setFill(paint);
    }
    // The start and finish line across the top bend.
    box(g, cx, top - 94, 6, 78, kWhite);
}

// The rails drawn over the horses' feet: thin white outlines, clear elsewhere.
void trackRails(Group& g, double w, double h) {
    const double cx = w / 2, top = h / 2 - 100, bottom = h / 2 + 108, mid = (top + bottom) / 2;
    for (const double r : {57.0, 134.0}) {
        auto rail = engine::RoundedRect::create(&g, cx, mid, 2 * r, bottom - top + 2 * r, r);
        rail->setFill(engine::Paint{});
        rail->setStroke(rgb(255, 255, 255, 0.8), 2);
    }
}

// A ring in the horse's colour around the avatar, open in the middle.
// The ring round a podium's 60-unit avatar: its band lies just outside the
// avatar's round mask.
Paint avatarRing(Color colour) {
    return [colour](Group& g, double w, double h) {
        auto ring = engine::Circle::create(&g, w / 2, h / 2, w / 2 - w * 0.04);
        ring->setFill(engine::Paint{});
        ring->setStroke(colour, w * 0.08);
    };
}

// The start pistol, its barrel pointing left: a steel barrel with a dark
// muzzle and sight, a round cylinder, a trigger guard and a wooden grip with
// grooves, each outlined so the pistol reads against the track.
void pistolBody(Group& g, double w, double h) {
    const Color steel = rgb(150, 155, 170), deepSteel = rgb(55, 58, 70), wood = rgb(150, 95, 50);
    auto grip = polygon(g, {{w * 0.62, h * 0.42}, {w * 0.9, h * 0.42}, {w * 0.98, h * 0.96}, {w * 0.74, h * 0.96}});
    grip->setFill(engine::LinearGradient{wood, kSaddle});
    grip->setStroke(rgb(60, 35, 15), 2);
    for (const double t : {0.55, 0.7, 0.85}) {
        strokes(g, {{w * (0.66 + t * 0.1), h * t}, {w * (0.84 + t * 0.1), h * t}}, rgb(90, 55, 25), 1.5);
    }
    auto guard = engine::Circle::create(&g, w * 0.6, h * 0.58, h * 0.16);
    guard->setFill(engine::Paint{});
    guard->setStroke(deepSteel, 3);
    auto barrel = engine::RoundedRect::create(&g, w * 0.42, h * 0.28, w * 0.8, h * 0.26, h * 0.08);
    barrel->setFill(engine::LinearGradient{steel, rgb(95, 100, 115)});
    barrel->setStroke(deepSteel, 2);
    strokes(g, {{w * 0.06, h * 0.24}, {w * 0.6, h * 0.24}}, rgb(210, 215, 225), 1.5);
    box(g, w * 0.04, h * 0.28, w * 0.05, h * 0.3, deepSteel);
    box(g, w * 0.1, h * 0.12, w * 0.03, h * 0.08, deepSteel);
    auto cylinder = engine::Circle::create(&g, w * 0.68, h * 0.3, h * 0.17);
    cylinder->setFill(engine::LinearGradient{rgb(175, 180, 195), deepSteel});
    cylinder->setStroke(deepSteel, 2);
    engine::Circle::create(&g, w * 0.68, h * 0.3, h * 0.05)->setFill(deepSteel);
}

Paint word(std::string text, Color colour) { return wordedOn(nullptr, std::move(text), colour, 0.75); }

// A chequered flag filling the picture.
void chequered(Group& g, double w, double h) {
    constexpr int kCells = 5;
    for (int c = 0; c < kCells; ++c) {
        for (int r = 0; r < kCells; ++r) {
            box(g, w * (c + 0.5) / kCells, h * (r + 0.5) / kCells, w / kCells + 0.5, h / kCells + 0.5,
                (c + r) % 2 ? rgb(20, 20, 20) : kWhite);
        }
    }
}

// A horseshoe: an open ring with nail holes.
void horseshoe(Group& g, double w, double h) {
    std::vector<engine::Point> points;
    for (int a = 200; a >= -20; a -= 10) {
        const double t = a * 3.14159265358979323846 / 180;
        points.push_back({w / 2 + w * 0.36 * std::cos(t), h * 0.55 - h * 0.36 * std::sin(t)});
    }
    strokes(g, points, rgb(200, 200, 210), w * 0.16);
}

// A photo's frame: white borders around its window, a wider strip below.
Paint photoFrame(double windowW, double windowH) {
    return [=](Group& g, double w, double h) {
        const double side = (w - windowW) / 2, top = side, bottom = h - top - windowH;
        const Color paper = rgb(250, 248, 240);
        box(g, w / 2, top / 2, w, top, paper);
        box(g, w / 2, h - bottom / 2, w, bottom, paper);
        box(g, side / 2, h / 2, side, h, paper);
        box(g, w - side / 2, h / 2, side, h, paper);
    };
}

// Rays from the centre, a wedge every 30 degrees, fading outwards.
void sunRays(Group& g, double w, double h) {
    constexpr double kPi = 3.14159265358979323846;
    const Color light = rgb(255, 240, 170, 0.6);
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6, half = kPi / 24;
        polygon(g, {{w / 2, h / 2},
                    {w / 2 + w / 2 * std::cos(a - half), h / 2 + h / 2 * std::sin(a - half)},
                    {w / 2 + w / 2 * std::cos(a + half), h / 2 + h / 2 * std::sin(a + half)}})
            ->setFill(engine::RadialGradient{light, Color{light.r, light.g, light.b, 0}});
    }
}

// A strip of grass: a green band with tufts along its top edge.
void grassStrip(Group& g, double w, double h) {
    box(g, w / 2, h * 0.6, w, h * 0.8, rgb(60, 150, 60));
    for (double x = 0; x < w; x += 24) {
        polygon(g, {{x, h * 0.25}, {x + 12, 0}, {x + 24, h * 0.25}})->setFill(rgb(60, 150, 60));
    }
}

// A podium block with its front in a lighter shade.
void podiumBlock(Group& g, double w, double h) {
    box(g, w / 2, h / 2, w, h, rgb(200, 160, 90));
    box(g, w / 2, h * 0.12, w, h * 0.24, rgb(240, 210, 140));
}

}  // namespace

namespace {

// The result show's pictures: scenery, galloping horses, photos, podiums
// and the summary's reward box.
std::vector<Picture> derbyResultPictures() {
    const std::string p = "derby2019/win/";
    std::vector<Picture> list = {
        // Sky and midground span the screen (569 by 320 units at 16:9).
        {p + "sky", 1140, 640, [](Group& g, double w, double h) {
             box(g, w / 2, h / 2, w, h, engine::LinearGradient{rgb(90, 160, 240), rgb(190, 225, 255)});
         }},
        {p + "clouds", 1100, 120, [](Group& g, double w, double h) {
             for (double x = 60; x < w; x += 180) {
                 for (const double dx : {-30.0, 0.0, 30.0}) {
                     engine::Ellipse::create(&g, x + dx, h / 2 + std::abs(dx) / 3, 70, 44)->setFill(rgb(255, 255, 255, 0.9));
                 }
             }
         }},
        {p + "midground", 1140, 140, [](Group& g, double w, double h) {
             engine::Ellipse::create(&g, w * 0.25, h, w * 0.8, h * 1.2)->setFill(rgb(80, 160, 80));
             engine::Ellipse::create(&g, w * 0.75, h, w * 0.9, h * 1.0)->setFill(rgb(60, 140, 70));
             for (double x = 10; x < w; x += 40) box(g, x, h * 0.8, 4, h * 0.3, kWhite);
             box(g, w / 2, h * 0.72, w, 4, kWhite);
         }},
        {p + "cameraflash", 60, 60, glow(kWhite)},
        {p + "1st", 180, 150, photoFrame(160, 110)},
        {p + "2nd", 160, 130, photoFrame(140, 95)},
        {p + "3rd", 160, 130, photoFrame(140, 95)},
        {p + "4th", 160, 130, photoFrame(140, 95)},
        {p + "winlayer/rays", 400, 400, sunRays},
        {p + "winlayer/grass", 1140, 60, grassStrip},
        {p + "winlayer/podium", 80, 60, podiumBlock},
        // Tall enough for the racer's name (size 11) inside its rim.
        {p + "winlayer/username_box", 96, 28, gradientPlate(rgb(60, 40, 20), rgb(30, 20, 10), kGold, 0.5)},
        {p + "winlayer/flag", 60, 120, [](Group& g, double w, double h) {
             box(g, 4, h / 2, 4, h, rgb(110, 70, 40));
             polygon(g, {{6, 4}, {w - 2, 22}, {6, 40}})->setFill(rgb(220, 40, 40));
         }},
        // The summary's box: its four slots (70 and 44 apart) with room around them.
        {p + "winlayer/rewards_bg", 240, 224, panel(rgb(60, 40, 20), rgb(30, 20, 10))},
        {p + "winlayer/chipamount_bg", 200, 44, gradientPlate(rgb(240, 180, 60), kSaddle, kWhite, 0.4)},
        {p + "winlayer/chip_amount_bg", 140, 22, gradientPlate(rgb(30, 20, 10), rgb(10, 5, 0), kGold, 0.5)},
        // A slot holds its icon, name and amount one under the other; one not
        // reached shows a faint question mark, so it reads as still to win and
        // not as a picture that failed to load.
        {p + "winlayer/reward_empty", 80, 76,
         wordedOn(gradientPlate(rgb(50, 40, 30), rgb(25, 20, 15), rgb(120, 100, 80), 0.2), "?", rgb(120, 100, 80), 0.5)},
        {p + "winlayer/reward_full", 80, 76, gradientPlate(rgb(120, 80, 30), rgb(70, 45, 15), kGold, 0.2)},
        {p + "winlayer/chips_reward", 24, 24, withChipMark(icon(kGold, kDeepGold, ""), kWhite)},
        {p + "winlayer/horseshoe_reward", 24, 24, [](Group& g, double w, double h) { horseshoe(g, w, h); }},
        {p + "winlayer/dbcxmas19_reward", 24, 24, icon(rgb(230, 60, 60), rgb(140, 20, 20), "*")},
        {p + "winlayer/blackfriday19_reward", 24, 24, icon(rgb(60, 60, 60), rgb(10, 10, 10), "%")},
    };
    const std::vector<std::pair<const char*, Color>> coats = {{"blue", rgb(60, 140, 255)},    {"pink", rgb(255, 110, 190)},
                                                              {"purple", rgb(160, 90, 230)},  {"yellow", rgb(255, 210, 60)},
                                                              {"default", rgb(170, 130, 90)}};
    for (const auto& [name, coat] : coats) {
        // Nine frames of 227.56 side by side, shown at one pixel per unit.
        list.push_back({p + name + "horse", 2048, 161, [coat](Group& g, double w, double h) {
                            for (int i = 0; i < 9; ++i) horse(g, w / 9 * i + 8, 10, w / 9 - 16, h - 20, coat, i % 4);
                        }});
        list.push_back({p + name, 120, 90, [coat](Group& g, double w, double h) { horse(g, 0, 0, w, h, coat, 1); }});
        list.push_back({p + "winlayer/" + name + "_avatar", 140, 140, avatarRing(coat)});
    }
    for (int place = 1; place <= 4; ++place) {
        list.push_back({p + "winlayer/" + std::to_string(place) + (place == 1 ? "st" : place == 2 ? "nd" : place == 3 ? "rd" : "th"),
                        30, 30,
                        icon(place == 1 ? rgb(255, 220, 110) : place == 2 ? rgb(230, 230, 235)
                             : place == 3 ? rgb(220, 150, 110) : rgb(120, 130, 200),
                             rgb(90, 60, 20), std::to_string(place))});
    }
    return list;
}

}  // namespace

std::vector<Picture> derbyDisplayPictures() {
    const std::string p = "derby2019/";
    const Paint logoBadge = [](Group& g, double w, double h) {
        gradientPlate(rgb(90, 50, 25), rgb(50, 25, 10), kGold, 0.45)(g, w, h);
        // Clear of the badge's rounded left end; the horse sits on the right part.
        fitWidth(*letter(g, "DERBY", w * 0.37, h / 2, h * 0.5, rgb(255, 220, 120)), w * 0.46);
    };
    std::vector<Picture> list = {
        {p + "game_ui/vyk_mainbg", 300, 500, panel(rgb(30, 70, 40), kDeepTurf)},
        // Wide and tall enough for its title and the longest amount text ("no stake") over each other.
        {p + "game_ui/vyk_bg_chipsprize", 170, 64, gradientPlate(rgb(40, 40, 50), rgb(15, 15, 20), kGold, 0.3)},
        // A round close at the screen's right edge, as wide as it is high so
        // it reads as a button and not a sliver: the display sets it one unit
        // past the edge, so the disc ends inside the picture and stands clear
        // of the edge with its rim showing all round.
        {p + "game_ui/vyk_btn_eventclose", 52, 48, [](Group& g, double w, double h) {
             constexpr double kPastEdge = 4;
             icon(rgb(230, 60, 60), rgb(140, 20, 20), "X")(g, w - kPastEdge, h);
         }},
        {p + "game_ui/vyk_btn_info", 30, 30, icon(rgb(60, 120, 230), rgb(20, 40, 120), "i")},
        {p + "game_ui/vyk_btn_leaderboard", 44, 40, [](Group& g, double w, double h) {
             icon(rgb(255, 210, 80), rgb(200, 120, 10), "")(g, w, h);
             box(g, w * 0.32, h * 0.62, w * 0.16, h * 0.2, kDeepTurf);
             box(g, w * 0.5, h * 0.55, w * 0.16, h * 0.34, kDeepTurf);
             box(g, w * 0.68, h * 0.66, w * 0.16, h * 0.12, kDeepTurf);
         }},
        {p + "game_ui/vyk_reward_bg", 36, 36, icon(rgb(60, 60, 80), rgb(20, 20, 30), "")},
        {p + "game_ui/vyk_reward_checker", 18, 18, [](Group& g, double w, double h) {
             strokes(g, {{w * 0.15, h * 0.55}, {w * 0.4, h * 0.8}, {w * 0.85, h * 0.2}}, rgb(90, 220, 80), 3);
         }},
        {p + "game_ui/vyk_reward_chips", 24, 24, withChipMark(icon(kGold, kDeepGold, ""), kWhite)},
        {p + "game_ui/vyk_reward_socket", 28, 28, avatarRing(rgb(200, 200, 210))},
        // The horseshoe sits over the word mark's right end; the mark is a
        // badge, so word and shoe read as one sign wherever it stands.
        {p + "logo/logo_de", 120, 40, logoBadge},
        {p + "logo/logo_en", 120, 40, logoBadge},
        {p + "logo/logo_horse", 30, 30, [](Group& g, double w, double h) { horse(g, 0, 0, w, h, kSaddle, 0); }},
        {p + "logo/logo_horseshoe", 40, 40, horseshoe},
        // Tall enough for a state layer's logo, text and both controls inside its rim.
        {p + "pistol/vyk_uibox", 240, 340, panel(rgb(40, 60, 45), kDeepTurf)},
        // The bet layer's two buttons: the stake (green) and the free ride (yellow).
        {p + "pistol/vyk_btn_green", 180, 36, gradientPlate(rgb(110, 210, 90), rgb(30, 120, 40), rgb(20, 70, 25), 0.4)},
        {p + "pistol/vyk_btn_yellow", 180, 36, gradientPlate(rgb(255, 220, 90), rgb(210, 140, 20), rgb(120, 70, 10), 0.4)},
        {p + "pistol/vyk_pistol_body", 110, 60, pistolBody},
        {p + "pistol/vyk_pistol_top", 30, 20, gradientPlate(rgb(120, 125, 140), rgb(60, 60, 70), rgb(30, 30, 40), 0.3)},
        {p + "pistol/vyk_pistol_trigger", 12, 24, [](Group& g, double w, double h) {
             strokes(g, {{w * 0.5, 0}, {w * 0.8, h * 0.5}, {w * 0.3, h * 0.9}}, rgb(40, 40, 50), 3);
         }},
        {p + "pistol/vyk_pistol_flagpole", 4, 60, [](Group& g, double w, double h) {
             engine::RoundedRect::create(&g, w / 2, h / 2, w, h, w / 2)
                 ->setFill(engine::LinearGradient{rgb(230, 230, 230), rgb(120, 120, 120)});
         }},
        {p + "pistol/vyk_pistol_flag", 50, 30, [](Group& g, double w, double h) {
             polygon(g, {{0, 0}, {w, h * 0.1}, {w * 0.85, h * 0.5}, {w, h * 0.9}, {0, h}})->setFill(rgb(220, 40, 40));
             letter(g, "BANG", w * 0.45, h / 2, h * 0.4, kWhite);
         }},
        // One picture serves every language; the test pack's speaks the build's German.
        {p + "pistol/vyk_gotext_en", 80, 30, word("LOS!", rgb(140, 255, 120))},
        {p + "pistol/vyk_readytext_en", 120, 30, word("BEREIT", rgb(255, 220, 90))},
        {p + "pistol/vyk_finishtext_en", 120, 30, word("ZIEL", kWhite)},
        {p + "pistol/vyk_finish_flag", 60, 60, chequered},
        {p + "track/vyk_track_base", 280, 500, ovalTrack},
        {p + "track/vyk_track_top", 280, 500, trackRails},
    };
    const std::vector<std::pair<const char*, Color>> coats = {{"blue", rgb(60, 140, 255)},    {"pink", rgb(255, 110, 190)},
                                                              {"purple", rgb(160, 90, 230)},  {"yellow", rgb(255, 210, 60)},
                                                              {"default", rgb(170, 130, 90)}};
    for (const auto& [name, coat] : coats) {
        // Around the avatar, which the badge shows 27 across.
        list.push_back({p + "track/vyk_avatarframe_" + name, 64, 64, avatarRing(coat)});
        list.push_back({p + "track/vyk_horse-run-" + name, 70, 208, horseSheet(coat)});
    }
    for (auto& picture : derbyResultPictures()) list.push_back(std::move(picture));
    return list;
}

}  // namespace artwork

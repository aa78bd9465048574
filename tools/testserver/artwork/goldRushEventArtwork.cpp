// The gold rush's stand-in pictures. Sizes are in pixels, twice the units.
#include "tools/testserver/artwork/goldRushEventArtwork.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tools/artwork/ArtworkKit.h"

namespace artwork {

namespace {

const engine::Color kRock = rgb(95, 70, 45), kDeepRock = rgb(45, 30, 20), kCream = rgb(255, 240, 200);
const engine::Color kFox = rgb(240, 130, 60), kBilly = rgb(90, 170, 220), kPink = rgb(245, 187, 223),
                    kBlue = rgb(128, 218, 234);

Paint plate(engine::Color top, engine::Color bottom, double corner = 0.3) {
    return gradientPlate(top, bottom, kGold, corner);
}

// A miner in his team's colour, facing right (left when facing is -1):
// helmet with its lamp, head, shirt with a belt, trousers, boots and a pick
// over his shoulder. He is as
// tall as eight tenths of the picture's height (or width, when narrower),
// his feet on that line.
Paint figure(engine::Color coat, double lift = 0, double facing = 1) {
    return [coat, lift, facing](engine::Group& g, double w, double h) {
        const double u = std::min(w, h) * 0.08 * facing, cx = w / 2;
        const double up = std::abs(u);
        const auto at = [&](double dx, double dy) { return engine::Point{cx + dx * u, dy * up - lift}; };
        const engine::Color dark{coat.r * 0.55, coat.g * 0.55, coat.b * 0.55, 1};
        // Denim, so the legs read on the frame's dark brown and the boots do not float.
        const engine::Color trousers = rgb(70, 105, 170), skin = rgb(250, 205, 165), steel = rgb(170, 170, 180);
        strokes(g, {at(1.4, 6.8), at(3.4, 2.6)}, rgb(120, 80, 40), up * 0.5);
        strokes(g, {at(2.2, 2.2), at(3.3, 2.4), at(4.3, 3.4)}, steel, up * 0.6);
        for (const double side : {-1.0, 1.0}) {
            strokes(g, {at(side * 0.6, 6.4), at(side * 0.9, 9.2)}, trousers, up * 1.1);
            box(g, cx + (side * 0.9 + 0.3) * u, 9.5 * up - lift, up * 1.6, up * 0.9, rgb(40, 28, 18));
        }
        auto shirt = engine::RoundedRect::create(&g, cx, 4.9 * up - lift, up * 3.2, up * 3.6, up * 0.8);
        shirt->setFill(coat);
        shirt->setStroke(dark, std::max(1.0, up * 0.2));
        box(g, cx, 6.5 * up - lift, up * 3.2, up * 0.5, rgb(60, 40, 25));
        strokes(g, {at(0.6, 3.8), at(1.8, 5.4), at(2.3, 4.6)}, coat, up * 0.8);
        engine::Circle::create(&g, cx, 2.2 * up - lift, up * 1.4)->setFill(skin);
        engine::Circle::create(&g, cx + 0.6 * u, 2.3 * up - lift, up * 0.22)->setFill(kDeepRock);
        engine::Ellipse::create(&g, cx, 1.3 * up - lift, up * 3.2, up * 1.8)->setFill(kGold);
        box(g, cx, 1.7 * up - lift, up * 3.8, up * 0.4, kDeepGold);
        engine::Circle::create(&g, cx + 1.2 * u, 1.1 * up - lift, up * 0.45)->setFill(rgb(255, 250, 210));
    };
}

// Three frames of a figure, one under the other; boosted ones glow gold.
// The fox faces right and billy left, as the race band expects.
// The race band shows the frames larger than itself, so the figure stands
// in the frame's middle band (from 0.34 to 0.75 of its height, feet at 0.66):
// it stays on the band, standing on its floor, and his helmet keeps clear of
// the screen's top edge when the band sits at the top.
Paint sheet(engine::Color coat, bool boosted, double facing) {
    return [coat, boosted, facing](engine::Group& g, double w, double h) {
        const double frame = h / 3, top = frame * 0.34, high = frame * 0.4;
        for (int i = 0; i < 3; ++i) {
            engine::Group& part = *engine::Group::create(&g);
            part.setPosition(0, frame * i + top);
            if (boosted) engine::Circle::create(&part, w / 2, high / 2, high * 0.5)->setFill(rgb(250, 200, 60, 0.5));
            figure(coat, i * 2, facing)(part, w, high);
        }
    };
}

// The boost's mine cart: a steel tub, wider at the top, heaped with gold,
// on two dark wheels, so it stands out from the brown gold vein behind it.
void mineCart(engine::Group& g, double w, double h) {
    const engine::Color steel = rgb(190, 195, 205), deepSteel = rgb(90, 95, 110), iron = rgb(35, 35, 40);
    engine::Ellipse::create(&g, w * 0.5, h * 0.36, w * 0.7, h * 0.36)->setFill(kGold);
    for (const auto& [x, y] : std::vector<std::pair<double, double>>{{0.32, 0.3}, {0.5, 0.22}, {0.66, 0.3}})
        engine::Circle::create(&g, w * x, h * y, h * 0.1)->setFill(rgb(255, 225, 110));
    auto tub = polygon(g, {{w * 0.06, h * 0.36}, {w * 0.94, h * 0.36}, {w * 0.82, h * 0.8}, {w * 0.18, h * 0.8}});
    tub->setFill(engine::LinearGradient{steel, deepSteel});
    tub->setStroke(iron, 3);
    box(g, w * 0.5, h * 0.5, w * 0.78, h * 0.05, iron);
    for (const double x : {0.3, 0.7}) {
        auto wheel = engine::Circle::create(&g, w * x, h * 0.84, h * 0.13);
        wheel->setFill(iron);
        wheel->setStroke(steel, 2);
    }
}

Paint disc(engine::Color top, engine::Color bottom, std::string text = {}) { return wordedDisc(top, bottom, std::move(text)); }

// A miner's pail heaped with nuggets, for a row's gold count.
void goldPail(engine::Group& g, double w, double h) {
    const engine::Color steel = rgb(190, 195, 205), deepSteel = rgb(90, 95, 110), iron = rgb(35, 35, 40);
    auto handle = engine::Ellipse::create(&g, w * 0.5, h * 0.34, w * 0.7, h * 0.5);
    handle->setFillColor(0, 0, 0, 0);
    handle->setStroke(iron, std::max(1.0, w * 0.06));
    for (const auto& [x, y] : std::vector<std::pair<double, double>>{{0.34, 0.36}, {0.5, 0.3}, {0.66, 0.36}})
        engine::Circle::create(&g, w * x, h * y, w * 0.12)->setFill(engine::LinearGradient{rgb(255, 235, 130), kDeepGold});
    auto pail = polygon(g, {{w * 0.14, h * 0.4}, {w * 0.86, h * 0.4}, {w * 0.76, h * 0.94}, {w * 0.24, h * 0.94}});
    pail->setFill(engine::LinearGradient{steel, deepSteel});
    pail->setStroke(iron, std::max(1.0, w * 0.05));
}

// A gold coin with a chip's sign.
Paint coin() { return withChipMark(disc(kGold, kDeepGold, ""), kWhite, 0.32); }

// White where the picture shows, black around it.
Paint window(double inset, double corner) { return maskBox(inset, corner); }

}  // namespace

bool drawGoldRushEventPack(const std::filesystem::path& folder) {
    const auto pack = folder / "goldrushevent";
    const engine::Color rock = kRock, deepRock = kDeepRock, cream = kCream;
    bool ok = drawAll(pack / "lobby", {
        {"gold_barren", 360, 120, gradientPlate(rock, deepRock, kGold, 0.2)},
        {"gold", 220, 90, wordedOn({}, "GOLD", kGold, 0.6)},
        {"rush", 220, 90, wordedOn({}, "RUSH", cream, 0.6)},
        {"bg_intro", 920, 520, gradientPlate(rock, deepRock, kGold, 0.04)},
        {"paper", 240, 70, plate(cream, rgb(220, 200, 150), 0.2)},
        {"cart1", 180, 110, wordedOn(plate(rgb(180, 110, 60), rgb(110, 60, 30)), "I", kWhite, 0.5)},
        {"cart2", 180, 110, wordedOn(plate(rgb(200, 200, 210), rgb(120, 120, 140)), "II", kWhite, 0.5)},
        {"cart3", 180, 110, wordedOn(plate(kGold, kDeepGold), "III", kWhite, 0.5)},
        {"btn_short", 200, 56, plate(rgb(250, 200, 60), rgb(190, 120, 20), 0.4)},
        {"ico_jackpot", 40, 40, disc(kGold, kDeepGold, "J")},
    });
    ok &= drawAll(pack / "misc", {
        // The logo's two words hang over the top bar's wallet: each on a
        // board of its own, so that nothing behind shows through the letters.
        {"gold", 200, 80, wordedOn(gradientPlate(rock, deepRock, kGold, 0.3), "GOLD", kGold, 0.7)},
        {"rush", 200, 80, wordedOn(gradientPlate(rock, deepRock, kGold, 0.3), "RUSH", cream, 0.7)},
        {"icon_fox", 80, 80, disc(kFox, rgb(170, 70, 20), "F")},
        {"icon_billy", 80, 80, disc(kBilly, rgb(30, 100, 150), "B")},
        {"nugget_big", 40, 32, disc(kGold, kDeepGold)},
        {"btn_close", 48, 48, disc(rgb(230, 70, 60), rgb(150, 30, 20), "X")},
    });
    ok &= drawAll(pack / "playon", {
        {"bg_playon", 600, 340, gradientPlate(rock, deepRock, kGold, 0.08)},
        {"bg_teamswitch", 700, 360, gradientPlate(rock, deepRock, kGold, 0.08)},
        {"btn_norm", 260, 80, gradientPlate(rgb(250, 200, 60), rgb(190, 120, 20), kWhite, 0.4)},
        {"btn_grey", 260, 80, gradientPlate(rgb(170, 170, 170), rgb(90, 90, 90), kWhite, 0.4)},
    });
    ok &= drawAll(pack / "matching", {
        {"bg_matchmaking", 880, 480, gradientPlate(rock, deepRock, kGold, 0.04)},
        {"vs_big", 120, 100, wordedOn({}, "VS", kGold, 0.8)},
        {"row", 200, 40, plate(rgb(70, 50, 35), rgb(40, 28, 18), 0.4)},
        {"row_fox", 200, 40, plate(kFox, rgb(170, 70, 20), 0.4)},
        {"row_billy", 200, 40, plate(kBilly, rgb(30, 100, 150), 0.4)},
        {"checker", 28, 28, disc(rgb(90, 200, 90), rgb(30, 120, 30), "")},
        {"3", 90, 110, wordedOn({}, "3", kGold, 0.9)},
        {"2", 90, 110, wordedOn({}, "2", kGold, 0.9)},
        {"1", 90, 110, wordedOn({}, "1", kGold, 0.9)},
    });
    ok &= drawAll(pack / "game" / "top", {
        {"top_bg", 1280, 100, plate(rock, deepRock, 0.05)},
        // A faint shade under the frame rather than a framed field: it stays up
        // between team messages, and an empty gold-rimmed box reads as text gone missing.
        {"top_chatbg", 600, 36, gradientPlate(rgb(20, 14, 8, 0.25), rgb(20, 14, 8, 0.04), rgb(20, 14, 8, 0.08), 0.5)},
        {"top_floor", 440, 24, plate(rgb(70, 50, 35), rgb(40, 28, 18), 0.5)},
        // The jackpot rides on the lorry: a chip at either end of it names
        // the amount's unit.
        {"lorry", 150, 60, withEndChips(plate(rgb(120, 90, 60), rgb(70, 50, 30), 0.3), 6, 0.45)},
        {"btn_offer", 60, 60, disc(rgb(250, 140, 40), rgb(190, 80, 10), "%")},
        {"ico_arrow", 16, 16, disc(kWhite, kCream)},
        {"fox_anim_sprite", 200, 330, sheet(kFox, false, 1)},
        {"fox_anim_sprite_boost", 200, 330, sheet(kFox, true, 1)},
        {"billy_anim_sprite", 200, 330, sheet(kBilly, false, -1)},
        {"billy_anim_sprite_boost", 200, 330, sheet(kBilly, true, -1)},
    });
    ok &= drawAll(pack / "game" / "top" / "ui", {
        // The wallet's block: a chip at either end names the unit of the
        // amount the frame centres on it (at most 47 of its 80 wide).
        {"bg_chips", 160, 44, withEndChips(plate(rgb(40, 30, 20), rgb(20, 14, 8), 0.4), 8, 0.55)},
        // The frame lays its level bar (90 x 10) 12 right of the plate's centre,
        // level with the avatar: the groove under it shows the level still to go.
        {"bg_lvl", 180, 60, withGroove(plate(rgb(40, 30, 20), rgb(20, 14, 8), 0.3), 114, 30, 90, 10)},
        {"lvlbar_fill", 90, 10, plate(rgb(120, 220, 90), rgb(40, 140, 30), 0.5)},
    });
    ok &= drawAll(pack / "game" / "side", {
        {"bg_menu", 120, 260, plate(rock, deepRock, 0.1)},
        {"btn_team", 100, 44, plate(rgb(90, 170, 220), rgb(30, 100, 150), 0.4)},
        {"btn_bucket_disabled", 100, 110, plate(rgb(110, 110, 110), rgb(60, 60, 60), 0.2)},
        {"btn_bucket_active", 100, 110, plate(rgb(250, 200, 60), rgb(190, 120, 20), 0.2)},
        {"ico_timer", 24, 24, disc(kWhite, kCream, "")},
        {"ico_arrow", 24, 24, disc(kGold, kDeepGold, "")},
        {"ico_bucket_empty", 56, 48, plate(rgb(150, 150, 160), rgb(90, 90, 100), 0.2)},
        {"ico_bucket_empty_boost", 56, 48, plate(rgb(250, 220, 120), rgb(200, 150, 40), 0.2)},
        {"ico_bucket_gold", 48, 40, plate(kGold, kDeepGold, 0.2)},
        {"btn_bar_bg", 80, 14, plate(rgb(40, 30, 20), rgb(20, 14, 8), 0.5)},
        {"btn_bar_fill", 76, 10, plate(kGold, kDeepGold, 0.5)},
    });
    ok &= drawAll(pack / "game" / "layers", {
        // The two teams' buckets, over the totals the layer writes under them
        // (70 either side of the middle, 58 below it, at half the picture's scale).
        {"bg_teamlayer", 560, 380, [rock, deepRock](engine::Group& g, double w, double h) {
             plate(rock, deepRock, 0.06)(g, w, h);
             for (const double x : {w / 2 - 140, w / 2 + 140}) {
                 auto pail = engine::Group::create(&g);
                 pail->setPosition(x - 19, h / 2 + 61);
                 goldPail(*pail, 38, 34);
             }
         }},
        {"teamlayer_row", 380, 40, plate(rgb(70, 50, 35), rgb(40, 28, 18), 0.4)},
        // A speech bubble on the disc: the button opens the team chat.
        {"btn_chat", 36, 32, [](engine::Group& g, double w, double h) {
             disc(kBlue, rgb(30, 100, 150))(g, w, h);
             engine::RoundedRect::create(&g, w * 0.5, h * 0.44, w * 0.5, h * 0.36, h * 0.1)->setFill(kWhite);
             polygon(g, {{w * 0.36, h * 0.58}, {w * 0.48, h * 0.58}, {w * 0.34, h * 0.74}})->setFill(kWhite);
         }},
        {"ico_bucket_bar", 100, 14, plate(rgb(40, 30, 20), rgb(20, 14, 8), 0.5)},
        {"ico_bucket_bar_fill", 96, 10, plate(kGold, kDeepGold, 0.5)},
        {"bg_chatmenu", 320, 300, plate(rgb(60, 45, 30), rgb(30, 22, 14), 0.06)},
        {"btn_close", 44, 44, disc(rgb(230, 70, 60), rgb(150, 30, 20), "X")},
        {"chatmenu_highlight", 280, 40, plate(rgb(250, 200, 60, 0.6), rgb(190, 120, 20, 0.6), 0.4)},
    });
    ok &= drawAll(pack / "boost", {
        {"bg_goldader", 600, 300, plate(rgb(120, 90, 40), rgb(60, 40, 15), 0.08)},
        {"cart", 120, 80, mineCart},
        {"cart_handle", 60, 12, plate(rgb(120, 120, 130), rgb(35, 35, 40), 0.5)},
        // Flat, so the upward ray ends under the title instead of cutting through it.
        {"rays", 320, 60, sparkleGlow(kGold)},
    });
    std::vector<Picture> endgame = {
        {"lose_tear", 10, 16, disc(kBlue, rgb(60, 150, 200))},
        // The team's jackpot counts up on it, between two chips.
        {"win_gold_top", 300, 90, withEndChips(plate(kGold, kDeepGold, 0.3), 14, 0.4)},
        {"win_rays", 600, 600, sparkleGlow(rgb(255, 230, 150))},
        {"win_spark", 40, 40, sparkleGlow(kWhite)},
        {"win_ico_bucket", 24, 24, goldPail},
        {"win_coin", 24, 24, coin()},
        {"win_badge_best", 100, 56, plate(rgb(230, 70, 60), rgb(150, 30, 20), 0.3)},
    };
    for (const auto& [side, coat, shade] : {std::tuple{"fox", kFox, kPink}, std::tuple{"billy", kBilly, kBlue}}) {
        const std::string s = side;
        endgame.push_back({"lose_" + s, 240, 260, figure(coat)});
        endgame.push_back({"win_bg_" + s, 560, 420, plate(rock, deepRock, 0.06)});
        endgame.push_back({"win_header_" + s, 500, 60, plate(shade, coat, 0.4)});
        // The team's character on a round badge, low in its frame: the title
        // above the board passes over the frame's upper part.
        endgame.push_back({"win_ico_" + s, 160, 160, [coat, shade](engine::Group& g, double w, double h) {
                               engine::Group& badge = *engine::Group::create(&g);
                               badge.setPosition(w * 0.15, h * 0.3);
                               disc(shade, coat, "")(badge, w * 0.7, h * 0.7);
                               // The miner small and low on the badge, his
                               // helmet below the title's line.
                               engine::Group& miner = *engine::Group::create(&badge);
                               miner.setPosition(w * 0.105, h * 0.21);
                               figure(coat)(miner, w * 0.49, h * 0.49);
                           }});
        endgame.push_back({"win_row_player" + s, 460, 44, plate(shade, coat, 0.4)});
    }
    ok &= drawAll(pack / "endgame", endgame);
    return ok;
}

bool drawGoldRushEventMasks(const std::filesystem::path& resources) {
    // Each put on at the asset manager's mask size, a half.
    return drawAll(resources / "assets" / "masks" / "goldrush", {
        {"lobbymask", 260, 220, window(0, 0.1)},
        {"ico_bucket_mask", 56, 48, window(4, 0.2)},
        {"btn_bar_fill", 80, 14, window(2, 0.5)},
        {"lvlbar_fill", 90, 10, window(0, 0.5)},
        {"goldrush_gold_mask", 560, 200, window(0, 0.2)},
        {"mask_win_top", 320, 120, window(0, 0.2)},
    });
}

}  // namespace artwork

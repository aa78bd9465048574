#include "tools/testserver/artwork/dbcHalloweenArtwork.h"

#include <cmath>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/artwork/ArtworkKit.h"
#include "tools/artwork/calendarSoundsArtwork.h"

using engine::Group;

namespace artwork {

namespace {

const engine::Color kNight = rgb(30, 24, 60), kDusk = rgb(80, 50, 110), kPumpkin = rgb(240, 120, 30),
                    kDeepPumpkin = rgb(170, 60, 10), kGrass = rgb(40, 90, 50), kMoss = rgb(20, 50, 30);

void pumpkinFace(Group& g, double w, double h, engine::Color top, engine::Color bottom, bool lit) {
    // Squat, a little narrower than its page: a bought pumpkin's check mark
    // sits on its right flank, and a larger milestone pumpkin keeps a gap to
    // its neighbours 160 apart. The body fills the lower two thirds of the
    // page, so a larger, lifted milestone pumpkin keeps its stem clear of the
    // headline and the reward texts and the price tag stand close below it.
    // The door's number stands at the page's lower left corner: the body
    // keeps clear of it.
    auto body = engine::Ellipse::create(&g, w / 2, h * 0.65, w * 0.72, h * 0.66);
    body->setFill(engine::LinearGradient{top, bottom});
    body->setStroke(rgb(90, 40, 10), 3);
    // The stem leans off to the left of the top: a bought door's reward
    // floats over the middle of the top and would hide a stem there.
    auto stem = engine::RoundedRect::create(&g, w * 0.31, h * 0.35, w * 0.07, h * 0.1, w * 0.015);
    stem->setFill(rgb(60, 110, 40));
    stem->setRotation(-25);
    // The face sits low on the body: a bought pumpkin's reward floats over
    // its top, and on a larger, lifted milestone pumpkin it would otherwise
    // hide the eyes.
    const engine::Color eyes = lit ? rgb(255, 230, 90) : rgb(60, 30, 10);
    polygon(g, {{w * 0.3, h * 0.7}, {w * 0.4, h * 0.59}, {w * 0.45, h * 0.7}})->setFill(eyes);
    polygon(g, {{w * 0.55, h * 0.7}, {w * 0.6, h * 0.59}, {w * 0.7, h * 0.7}})->setFill(eyes);
    polygon(g, {{w * 0.32, h * 0.78}, {w * 0.5, h * 0.88}, {w * 0.68, h * 0.78}})->setFill(eyes);
}

bool writeText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

// One page of two pumpkin faces, lit and dark; every "active_<n>" skin wears
// the lit one, every "inactive_<n>" the dark one, each loop and one-shot
// swings the pumpkin.
bool drawPumpkinSkeleton(const std::filesystem::path& folder) {
    constexpr int kFace = 160, kGap = 2;
    // Four faces side by side: lit and dark, then the last door's king, lit
    // and dark, wearing a crown.
    bool ok = draw(folder / "pumpkins.png", 4 * kFace + 3 * kGap, kFace, [](Group& g) {
        for (int i = 0; i < 4; ++i) {
            auto face = engine::Group::create(&g);
            face->setPosition(i * (kFace + kGap), 0);
            const bool lit = i % 2 == 0;
            pumpkinFace(*face, kFace, kFace, lit ? rgb(255, 170, 60) : rgb(200, 110, 50), lit ? kPumpkin : kDeepPumpkin,
                        lit);
            if (i >= 2) {
                const double w = kFace, h = kFace;
                auto crown = polygon(*face, {{w * 0.32, h * 0.35}, {w * 0.32, h * 0.23}, {w * 0.41, h * 0.29},
                                             {w * 0.5, h * 0.2}, {w * 0.59, h * 0.29}, {w * 0.68, h * 0.23},
                                             {w * 0.68, h * 0.35}});
                crown->setFill(engine::LinearGradient{rgb(255, 230, 90), rgb(210, 150, 20)});
                crown->setStroke(rgb(120, 70, 10), 2);
            }
        }
    });
    std::string atlas = "\npumpkins.png\nsize: " + std::to_string(4 * kFace + 3 * kGap) + "," + std::to_string(kFace) +
                        "\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n";
    for (const auto& [name, x] : {std::pair<std::string, int>{"pumpkin_lit", 0}, {"pumpkin_dark", kFace + kGap},
                                  {"pumpkin_lit_king", 2 * (kFace + kGap)}, {"pumpkin_dark_king", 3 * (kFace + kGap)}}) {
        atlas += name + "\n  rotate: false\n  xy: " + std::to_string(x) + ", 0\n  size: 160, 160\n  orig: 160, 160\n"
                 "  offset: 0, 0\n  index: -1\n";
    }
    ok &= writeText(folder / "pumpkins.atlas", atlas);

    using nlohmann::json;
    // Drawn at 0.2 in the calendar: a page of 680 by 640 units stands 136 wide and 128 high, its
    // body in the lower two thirds, the doors 160 apart, so a milestone pumpkin (0.24, lifted)
    // keeps clear of its neighbours and the headline.
    json skins = json::array({{{"name", "default"}, {"attachments", json::object()}}});
    for (int n = 1; n <= 16; ++n) {
        for (const auto& [state, region] : {std::pair<std::string, std::string>{"active_", "pumpkin_lit"},
                                            {"inactive_", "pumpkin_dark"}}) {
            // Skin 16 is the last door's king.
            const std::string worn = n == 16 ? region + "_king" : region;
            json attachment = {{"name", worn}, {"width", 680}, {"height", 640}};
            json slot = {{"pumpkin", attachment}};
            skins.push_back({{"name", state + std::to_string(n)}, {"attachments", {{"pumpkin", slot}}}});
        }
    }
    json animations = json::object();
    const std::vector<std::string> names = {"inactive", "idle_active", "open", "idle_inactive", "idle_open",
                                            "unlock", "inactive_king", "idle_active_king", "open_king",
                                            "idle_inactive_king", "idle_open_king", "unlock_king"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const double length = 0.8 + 0.2 * static_cast<double>(i % 3);
        animations[names[i]] = {
            {"bones",
             {{"pumpkin",
               {{"rotate", json::array({{{"time", 0}, {"angle", -5}}, {{"time", length}, {"angle", 5}}})},
                {"scale", json::array({{{"time", 0}}, {{"time", length}, {"x", 1.05}, {"y", 0.95}}})}}}}}};
    }
    json data = {{"skeleton", {{"hash", "stand-in"}, {"spine", "3.8.99"}, {"x", -400}, {"y", -400}, {"width", 800},
                               {"height", 800}}},
                 {"bones", json::array({{{"name", "root"}}, {{"name", "pumpkin"}, {"parent", "root"}}})},
                 {"slots", json::array({{{"name", "pumpkin"}, {"bone", "pumpkin"}, {"attachment", "pumpkin"}}})},
                 {"skins", skins},
                 {"animations", animations}};
    return ok && writeText(folder / "pumpkins.json", data.dump(1) + "\n");
}

// A hill line whose two ends stand at the same height, so tiles set side
// by side (or mirrored) join without a step.
Paint hills(engine::Color top, engine::Color bottom) {
    return [top, bottom](Group& g, double w, double h) {
        std::vector<engine::Point> points = {{0, h}};
        for (int i = 0; i <= 32; ++i) {
            const double turn = 2 * std::numbers::pi * i / 32.0;
            points.push_back({w * i / 32.0, h * (0.4 + 0.12 * std::sin(2 * turn) + 0.07 * std::sin(3 * turn))});
        }
        points.push_back({w, h});
        polygon(g, points)->setFill(engine::LinearGradient{top, bottom});
    };
}

Paint plate(engine::Color top, engine::Color bottom, const std::string& word = {}) {
    return wordedOn(gradientPlate(top, bottom, kWhite), word, kWhite, 0.4);
}

// The introductions' backdrop: it covers the whole screen and reaches past
// its edges, so it has no rim or corners an edge would cut.
Paint backdrop(engine::Color top, engine::Color bottom) {
    return [=](engine::Group& g, double w, double h) {
        engine::Rect::create(&g, w / 2, h / 2, w, h)->setFill(engine::LinearGradient{top, bottom});
    };
}

// The introduction's strip of three steps: a slot machine and a door above
// the first two texts, the third step's own mark beside them; the texts
// fill the strip's lower part, so no band of it stays empty.
void stepsStrip(Group& g, double w, double h) {
    plate(rgb(90, 50, 130), rgb(50, 25, 80))(g, w, h);
    const double y = h * 0.27, size = h * 0.26;
    engine::RoundedRect::create(&g, w / 6, y, size * 1.6, size, size * 0.15)
        ->setFill(engine::LinearGradient{rgb(240, 120, 30), rgb(170, 60, 10)});
    for (int i = -1; i <= 1; ++i) {
        box(g, w / 6 + i * size * 0.45, y, size * 0.38, size * 0.7, rgb(250, 245, 230));
        letter(g, "7", w / 6 + i * size * 0.45, y, size * 0.55, rgb(200, 30, 40));
    }
    engine::RoundedRect::create(&g, w / 2, y, size * 0.75, size, size * 0.12)
        ->setFill(engine::LinearGradient{rgb(150, 90, 40), rgb(90, 50, 20)});
    engine::Circle::create(&g, w / 2 + size * 0.22, y, size * 0.06)->setFill(kGold);
    // Under each step's text a tag that leans as the page leans the text
    // (3 degrees up to the right), so the text lies square on it; wider
    // than the text's wrapping width, so its lines keep off the rim; the
    // outer two stay well inside the strip's frame when leaned.
    for (int i = 0; i < 3; ++i) {
        auto tag = engine::RoundedRect::create(&g, w / 6 + i * w / 3, h * 0.7, w / 3 - 70, h * 0.3, h * 0.08);
        tag->setFill(engine::LinearGradient{rgb(115, 70, 165), rgb(75, 40, 115)});
        tag->setStroke(rgb(240, 150, 60), 3);
        tag->setRotation(-3);
    }
}

}  // namespace

bool drawDbcHalloweenPack(const std::filesystem::path& pack) {
    std::vector<Picture> pictures = {
        {"background/main_bg", 4000, 800,
         [](Group& g, double w, double h) {
             box(g, w / 2, h / 2, w, h, engine::LinearGradient{kNight, kDusk});
             // The moon rises low over the hills, under the top bar's plates
             // (the star wallet stands where a moon high in the sky would).
             engine::Circle::create(&g, w * 0.22, h * 0.35, h * 0.065)->setFill(rgb(250, 240, 200));
         }},
        {"background/main_bg_clouds", 1400, 200,
         [](Group& g, double w, double h) {
             for (int i = 0; i < 5; ++i) {
                 auto cloud = engine::RoundedRect::create(&g, w * (0.1 + 0.2 * i), h * (0.4 + 0.1 * (i % 2)), w * 0.16,
                                                          h * 0.35, h * 0.17);
                 cloud->setFill(rgb(110, 100, 150));
                 cloud->setAlpha(0.7);
             }
         }},
        {"background/main_hills_1", 1600, 300, hills(rgb(60, 50, 100), rgb(35, 30, 70))},
        {"background/main_hills_2", 1600, 300, hills(rgb(60, 50, 100), rgb(35, 30, 70))},
        {"background/main_grass", 1480, 120, hills(kGrass, kMoss)},
        {"calendar/door_badge_raffle", 44, 44, ticketDisc(rgb(250, 220, 90), rgb(200, 150, 30))},
        // The door's price tag stands 4.5 units below its price: the plate is
        // drawn that much above the picture's middle, so the digits sit in it.
        {"calendar/btn_pumpkin", 150, 80,
         [](Group& g, double w, double h) {
             auto body = engine::Group::create(&g);
             body->setPosition(0, 1);
             gradientPlate(rgb(120, 60, 150), rgb(70, 30, 100), kWhite)(*body, w, h - 20);
         }},
        // The calendar's currency, its stars, in the green of its wallet.
        {"ico_currency", 30, 30,
         [](Group& g, double w, double h) {
             auto star = polygon(g, starPoints(w / 2, h * 0.53, w * 0.47, w * 0.2));
             star->setFill(engine::LinearGradient{rgb(170, 255, 130), rgb(60, 170, 40)});
             star->setStroke(kWhite, 1.5);
         }},
        {"checkmark", 40, 40, wordedDisc(rgb(110, 220, 100), rgb(40, 140, 40), "OK")},
        {"calendar/buy_layer/reward_chips", 200, 200, withChipMark(wordedDisc(rgb(250, 220, 90), rgb(200, 150, 30), ""), kWhite)},
        {"calendar/buy_layer/reward_raffle", 200, 200, ticketDisc(rgb(200, 120, 250), rgb(120, 60, 190))},
        // Just wider than the prize it holds: the lock and the check mark,
        // set 30 and 36 beside the prize, stand clear outside its two ends
        // rather than on its rim.
        {"plus_feature/reward_hole", 80, 64, plate(rgb(40, 30, 60), rgb(20, 15, 30))},
        // A padlock: a steel shackle over its body, so the locked Plus prize reads as locked.
        {"plus_feature/lock", 30, 36,
         [](Group& g, double w, double h) {
             strokes(g, {{w * 0.28, h * 0.5}, {w * 0.28, h * 0.26}, {w * 0.5, h * 0.08}, {w * 0.72, h * 0.26},
                         {w * 0.72, h * 0.5}},
                     rgb(220, 220, 230), w * 0.12);
             engine::RoundedRect::create(&g, w / 2, h * 0.7, w * 0.86, h * 0.5, w * 0.12)
                 ->setFill(engine::LinearGradient{rgb(250, 200, 80), rgb(190, 120, 20)});
             engine::Circle::create(&g, w / 2, h * 0.68, w * 0.1)->setFill(rgb(90, 50, 20));
         }},
        // The sign's star stands at the left of the corner, a little above
        // the sign's middle: the Plus button sits lower, right of it, and
        // once the button is gone (Plus owned) the sign slides 20 lower and
        // the star alone stays, whole, inside the screen's corner.
        {"plus_feature/plus_sign", 200, 120,
         [](Group& g, double, double h) {
             const double cx = 26, cy = h / 2 - 14, r = 16;
             auto star = polygon(g, starPoints(cx, cy, r, r * 0.5));
             star->setFill(engine::LinearGradient{rgb(255, 220, 90), rgb(230, 140, 30)});
             star->setStroke(kWhite, 2);
             letter(g, "+", cx, cy, r * 0.8, rgb(200, 40, 120));
         }},
        // Low enough to fit under the Plus prizes' captions above the
        // screen's bottom edge, tall enough for its label. The menu sets the
        // label 3 units above the button's middle, so the plate stands that
        // much higher in its picture, around the label.
        {"plus_feature/plus_sign_button", 150, 48,
         [](Group& g, double w, double) {
             plate(rgb(240, 90, 170), rgb(160, 40, 110))(g, w, 36);
         }},
        // The column's plate fills only the lower part of its picture: the
        // picture is centred higher than its three entries, and the plate
        // has to end inside the screen's top edge while framing them. The
        // menu sets the plate's left edge 15 units left of its entries'
        // middle, so a plate 30 units wide is the rail they stand centred on.
        {"navigation/bg_menu", 60, 420,
         [](Group& g, double w, double) {
             auto plateGroup = engine::Group::create(&g);
             plateGroup->setPosition(0, 56);
             plate(rgb(70, 40, 100), rgb(40, 20, 60))(*plateGroup, w, 350);
         }},
        {"navigation/navi_bg", 110, 320, plate(rgb(70, 40, 100), rgb(40, 20, 60))},
        // The star wallet's plate: the currency's green star at its left end
        // says what the count in its middle counts.
        {"count_bg_plus", 184, 60,
         [](Group& g, double w, double h) {
             plate(rgb(40, 30, 70), rgb(20, 15, 40))(g, w, h);
             auto star = polygon(g, starPoints(h * 0.62, h * 0.53, h * 0.32, h * 0.14));
             star->setFill(engine::LinearGradient{rgb(170, 255, 130), rgb(60, 170, 40)});
             star->setStroke(kWhite, 1.5);
         }},
        {"elexier-booster-btn", 192, 84, elixirBoosterPlate(rgb(90, 200, 80), rgb(40, 120, 40))},
        {"btn_close", 80, 80, wordedDisc(rgb(240, 90, 60), rgb(170, 40, 20), "X")},
        {"btn_info", 80, 80, wordedDisc(rgb(90, 160, 240), rgb(40, 90, 170), "i")},
        // The buttons write their labels 2 units above the picture's middle:
        // the plate stands that much higher over a clear band at the foot.
        {"btn_cta", 190, 68,
         [](Group& g, double w, double h) { plate(rgb(250, 140, 40), rgb(200, 80, 10))(*Group::create(&g), w, h - 8); }},
        {"btn_cancel", 190, 68,
         [](Group& g, double w, double h) { plate(rgb(60, 80, 140), rgb(20, 30, 70))(*Group::create(&g), w, h - 8); }},
        // Its title runs nearly as wide as the plate: small corners keep clear of its ends.
        // No taller than its title, text and button need: the layer sets them at
        // fixed places from its middle and its foot.
        {"infolayer/infolayer_bg", 620, 390, gradientPlate(rgb(60, 30, 90), rgb(30, 15, 50), kWhite, 0.12)},
        {"how_to_layer/infolayer_bg", 1180, 680, backdrop(rgb(50, 25, 80), rgb(25, 12, 40))},
        // Tall enough to reach up near the headline, with no empty band between.
        {"how_to_layer/calendar/steps_bg", 1000, 330, stepsStrip},
        {"how_to_layer/calendar/step_3", 80, 80, wordedDisc(rgb(240, 120, 30), rgb(170, 60, 10), "?")},
        {"lotterie/lottery_main/navi_new_default", 110, 130, plate(rgb(90, 60, 130), rgb(50, 30, 80))},
        {"lotterie/lottery_main/navi_new_active", 110, 130, plate(rgb(70, 200, 70), rgb(30, 130, 30))},
        {"lotterie/lottery_main/navi_old_default", 110, 130, plate(rgb(120, 120, 130), rgb(70, 70, 80))},
        // A picked past draw is marked as picked like a coming one, only muted.
        {"lotterie/lottery_main/navi_old_active", 110, 130, plate(rgb(90, 175, 90), rgb(45, 110, 45))},
    };
    for (const std::string locale : {"de", "en"}) {
        pictures.push_back({"how_to_layer/calendar/headline-" + locale, 600, 110,
                            plate(kPumpkin, kDeepPumpkin, locale == "de" ? "So geht's" : "How it works")});
        // A slim bar: the milestone pumpkins, larger and lifted, rise close below it.
        // Narrow enough to leave a gap to the wallet and the booster button beside it.
        pictures.push_back({"calendar/logo_wide-" + locale, 300, 56,
                            plate(kPumpkin, kDeepPumpkin, locale == "de" ? "Kürbis-Kalender" : "Pumpkin Calendar")});
        const std::vector<std::string> words = locale == "de" ? std::vector<std::string>{"Kalender", "Lose", "Preise"}
                                                              : std::vector<std::string>{"Calendar", "Raffle", "Prizes"};
        for (std::size_t i = 0; i < words.size(); ++i) {
            const std::string n = std::to_string(i + 1);
            pictures.push_back({"navigation/navi" + n + "_norm_" + locale, 120, 56,
                                plate(rgb(90, 60, 130), rgb(50, 30, 80), words[i])});
            pictures.push_back({"navigation/navi" + n + "_active_" + locale, 120, 56,
                                plate(rgb(70, 200, 70), rgb(30, 130, 30), words[i])});
        }
    }
    for (int d = 0; d <= 9; ++d) {
        for (const std::string type : {"on", "off"}) {
            pictures.push_back({"calendar/numbers/numbers_" + type + "_" + std::to_string(d), 90, 108,
                                // Two digits of a number overlap by 26 of their
                                // 45 units: each digit is narrow enough to stand
                                // beside the other.
                                [d, type](Group& g, double w, double h) {
                                    letter(g, std::to_string(d), w / 2, h / 2, h * 0.6,
                                           type == "on" ? rgb(255, 230, 90) : rgb(150, 140, 170));
                                }});
        }
    }
    bool ok = drawAll(pack, pictures);
    ok &= drawPumpkinSkeleton(pack / "animations");
    std::vector<Tone> tones = {{"intro07", 300, 600, 1.0},          {"intro03", 350, 700, 1.0},
                               {"main_music", 220, 330, 3.0},       {"laugh_monster_long", 180, 120, 0.8},
                               {"chainsaw", 120, 160, 0.6},         {"pumpkin_ghoul", 150, 90, 0.5},
                               {"pumpkin_rooar", 110, 80, 0.4},     {"pumpkin_underworld", 90, 60, 0.4},
                               {"pumpkin_zombie", 130, 70, 0.4},    {"vampire_hiss", 900, 1200, 0.3},
                               {"laughing", 400, 300, 0.5},         {"raven01", 700, 500, 0.3},
                               {"positiv_button", 600, 900, 0.15},  {"menu_button_click", 900, 700, 0.08},
                               {"bubble", 300, 1200, 0.2},          {"attention_bling", 1000, 1400, 0.3},          {"win", 520, 1040, 0.7}};
    return ok && writeTones(pack / "sounds", tones);
}

}  // namespace artwork

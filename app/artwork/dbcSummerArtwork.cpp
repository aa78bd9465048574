/*
 * Paints the summer calendar's pictures and writes its sounds into the given pack folder.
 * drawDbcSummerPack lists the pictures as a path below the pack, a pixel size and a Paint, adds
 * the numbered and per-language ones in loops, and passes the list to drawAll. The helpers plate
 * and tile only build painters; the painting itself happens when a picture is drawn. Sounds come
 * last and depend on the pictures having succeeded.
 */
#include "app/artwork/dbcSummerArtwork.h"

#include <string>
#include <vector>

#include "app/artwork/ArtworkKit.h"
#include "app/artwork/calendarSoundsArtwork.h"

using engine::Group;

namespace artwork {

namespace {

const engine::Color kSea = rgb(40, 150, 210), kDeepSea = rgb(10, 70, 140), kSky = rgb(150, 210, 250),
                    kCard = rgb(250, 250, 245), kBlue = rgb(30, 110, 200);

Paint plate(engine::Color top, engine::Color bottom, const std::string& word = {}) {
    return wordedOn(gradientPlate(top, bottom, kWhite), word, kWhite, 0.4);
}

// Arguments are captured by value because the painter outlives the call. The dark 2-pixel seam at
// half height goes on before the digit, so the digit lies over it; in a tile 54 pixels high the
// digit's size is 43.2. An empty digit leaves the bare face with its seam.
Paint tile(const std::string& digit, engine::Color face) {
    return [digit, face](Group& g, double w, double h) {
        box(g, w / 2, h / 2, w - 2, h - 2, face);
        box(g, w / 2, h / 2, w - 2, 2, rgb(20, 20, 20));
        if (!digit.empty()) letter(g, digit, w / 2, h / 2, h * 0.8, kWhite);
    };
}

}  // namespace

bool drawDbcSummerPack(const std::filesystem::path& pack) {
    std::vector<Picture> pictures = {
        {"background/main_bg", 4000, 720,
         [](Group& g, double w, double h) {
             // box takes its centre, so two halves centred at a quarter and three quarters of the
             // height meet exactly: sky from 0 to 360 and sea from 360 to 720.
             box(g, w / 2, h * 0.25, w, h * 0.5, engine::LinearGradient{kSky, rgb(210, 235, 250)});
             box(g, w / 2, h * 0.75, w, h * 0.5, engine::LinearGradient{kSea, kDeepSea});
         }},
        {"background/main_bg_clouds", 1510, 160,
         [](Group& g, double w, double h) {
             // Centres at 0.12, 0.37, 0.62 and 0.87 with a width of 0.18 keep the clouds inside
             // the picture, from 0.03 to 0.96. The corner radius is half a cloud's height, which
             // makes the ends round.
             for (int i = 0; i < 4; ++i) {
                 engine::RoundedRect::create(&g, w * (0.12 + 0.25 * i), h * 0.5, w * 0.18, h * 0.5, h * 0.25)
                     ->setFill(kWhite);
             }
         }},
        {"background/main_bg_boat", 120, 100,
         [](Group& g, double w, double h) {
             polygon(g, {{w * 0.1, h * 0.7}, {w * 0.9, h * 0.7}, {w * 0.75, h * 0.95}, {w * 0.25, h * 0.95}})
                 ->setFill(rgb(150, 80, 40));
             polygon(g, {{w * 0.5, h * 0.05}, {w * 0.5, h * 0.65}, {w * 0.85, h * 0.65}})->setFill(kWhite);
         }},
        {"background/main_bg_boat2", 140, 110,
         [](Group& g, double w, double h) {
             polygon(g, {{w * 0.1, h * 0.7}, {w * 0.9, h * 0.7}, {w * 0.75, h * 0.95}, {w * 0.25, h * 0.95}})
                 ->setFill(rgb(200, 40, 40));
             // Same hull shape as the other boat but with the sail mirrored, its outer corner at
             // 0.15 instead of 0.85.
             polygon(g, {{w * 0.5, h * 0.05}, {w * 0.5, h * 0.65}, {w * 0.15, h * 0.65}})->setFill(rgb(250, 220, 90));
         }},
        {"calendar/door_line", 300, 8, [](Group& g, double w, double h) { box(g, w / 2, h / 2, w, 3, kWhite); }},
        {"calendar/calendar_gift", 150, 150, wordedDisc(rgb(250, 120, 160), rgb(200, 50, 100), "GIFT")},
        {"calendar/door_badge_lock", 44, 50, plate(rgb(200, 200, 210), rgb(120, 120, 130), "L")},
        {"calendar/door_bg", 170, 210, gradientPlate(kCard, rgb(220, 225, 230), kBlue, 0.08)},
        {"calendar/door_numbers_bg", 110, 76, plate(rgb(50, 50, 60), rgb(20, 20, 30))},
        {"calendar/door_frame", 178, 218, gradientPlate(rgb(255, 240, 140), rgb(250, 200, 40), kWhite, 0.08)},
        {"calendar/door_activeheader", 160, 42, plate(kBlue, rgb(10, 60, 140))},
        {"calendar/door_lights1", 40, 20, wordedDisc(rgb(90, 90, 90), rgb(50, 50, 50), "")},
        {"calendar/door_lights2", 40, 20, wordedDisc(rgb(120, 255, 120), rgb(40, 180, 40), "")},
        {"ico_star", 44, 44, wordedDisc(rgb(255, 240, 120), rgb(230, 170, 20), "*")},
        {"calendar/door_btn_open", 140, 42, plate(rgb(90, 200, 80), rgb(30, 130, 30))},
        {"calendar/door_badge_raffle", 44, 44, wordedDisc(rgb(250, 220, 90), rgb(200, 150, 30), "T")},
        {"calendar/polaroid_bg", 170, 205, gradientPlate(kWhite, rgb(235, 235, 235), rgb(180, 180, 180), 0.03)},
        {"calendar/buy_layer/reward_chips", 220, 220, wordedDisc(rgb(250, 220, 90), rgb(200, 150, 30), "$")},
        {"calendar/buy_layer/reward_Raffle", 220, 220, wordedDisc(rgb(200, 120, 250), rgb(120, 60, 190), "T")},
        {"calendar/door_badge_check", 44, 44, wordedDisc(rgb(110, 220, 100), rgb(40, 140, 40), "OK")},
        {"numberboard/tile_empty", 40, 54, tile("", rgb(40, 40, 50))},
        {"numberboard/tile_moving_down", 44, 30, tile("", rgb(70, 70, 80))},
        {"numberboard/tile_moving_up", 44, 30, tile("", rgb(60, 60, 70))},
        {"numberboard/numberboard_bg", 260, 80, plate(rgb(30, 30, 40), rgb(10, 10, 20))},
        {"navigation/navi_bg", 150, 380, plate(rgb(20, 120, 190), rgb(10, 70, 130))},
        {"count_bg_plus", 150, 60, plate(rgb(20, 80, 150), rgb(10, 40, 90))},
        {"elexier-booster-btn", 170, 70, plate(rgb(90, 200, 80), rgb(40, 120, 40))},
        {"btn_close", 80, 80, wordedDisc(rgb(240, 90, 60), rgb(170, 40, 20), "X")},
        {"btn_info", 80, 80, wordedDisc(rgb(90, 160, 240), rgb(40, 90, 170), "i")},
        {"btn_cta", 150, 50, plate(rgb(90, 200, 80), rgb(30, 130, 30))},
        {"btn_cancel", 150, 50, plate(rgb(60, 80, 140), rgb(20, 30, 70))},
        {"infolayer/infolayer_bg", 360, 240, plate(rgb(20, 120, 190), rgb(10, 60, 120))},
    };
    // Same 40 by 54 size as tile_empty, so a digit can replace the blank tile without shifting its
    // neighbours.
    for (int d = 0; d <= 9; ++d) pictures.push_back({"numberboard/tile_" + std::to_string(d), 40, 54,
                                                       tile(std::to_string(d), rgb(40, 40, 50))});
    for (const std::string locale : {"de", "en"}) {
        // The locale follows directly, without a separator: logo_widede and logo_wideen.
        pictures.push_back({"calendar/logo_wide" + locale, 360, 80,
                            plate(kSea, kDeepSea, locale == "de" ? "Sommer-Kalender" : "Summer Calendar")});
    }
    for (int n = 1; n <= 4; ++n) {
        // Both states of a button share one size, so swapping them does not change the layout.
        pictures.push_back({"navigation/navi" + std::to_string(n) + "_norm", 120, 84, plate(rgb(250, 250, 250), rgb(210, 220, 230))});
        pictures.push_back({"navigation/navi" + std::to_string(n) + "_active", 120, 84, plate(rgb(255, 240, 120), rgb(240, 190, 40))});
    }
    bool ok = drawAll(pack, pictures);
    // 182 by 222 is 4 pixels larger each way than door_frame, which is itself 8 larger than
    // door_bg, so the three nest when centred on each other.
    ok &= drawAll(pack, {{"calendar/door_frame_mask2", 182, 222, maskBox(8, 0.08)}});
    // The && differs from the &= above: a failed picture skips the sounds and gives false at once.
    return ok && writeTones(pack / "sounds", {{"jingle_zum_start_der_karte", 523, 784, 1.0},
                                             {"ocean_loop_nach_start_jingle", 200, 220, 2.0},
                                             {"main_music", 330, 440, 3.0},
                                             {"positiv_button", 600, 900, 0.15},
                                             {"menu_button_click", 900, 700, 0.08}});
}

}  // namespace artwork

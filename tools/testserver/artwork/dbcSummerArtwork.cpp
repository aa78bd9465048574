#include "tools/testserver/artwork/dbcSummerArtwork.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tools/artwork/ArtworkKit.h"
#include "tools/artwork/calendarSoundsArtwork.h"

using engine::Group;

namespace artwork {

namespace {

// The Christmas doors hang 20 to 60 units above the middle on every other
// place: at this height the highest one ends below the booster button at the
// top of the screen, and its date, price and lock still have room.
constexpr int kDoorHeight = 210;

const engine::Color kSea = rgb(40, 150, 210), kDeepSea = rgb(10, 70, 140), kSky = rgb(30, 100, 190),
                    kCard = rgb(250, 250, 245), kBlue = rgb(30, 110, 200);

Paint plate(engine::Color top, engine::Color bottom, const std::string& word = {}) {
    return wordedOn(gradientPlate(top, bottom, kWhite), word, kWhite, 0.4);
}

// A button's plate over a clear band `clear` high at the picture's foot: the
// theme's buttons write their labels that much above the picture's middle,
// so the label stands in the plate's middle.
Paint raisedPlate(Paint base, double clear) {
    return [base, clear](Group& g, double w, double h) { base(*Group::create(&g), w, h - clear); };
}

// The introductions' backdrop: it covers the whole screen and reaches past
// its edges, so it has no rim or corners an edge would cut.
Paint backdrop(engine::Color top, engine::Color bottom) {
    return [=](engine::Group& g, double w, double h) {
        engine::Rect::create(&g, w / 2, h / 2, w, h)->setFill(engine::LinearGradient{top, bottom});
    };
}

// The donation door: a golden card below a clear top (the door sets its
// picture's middle above the card's), its word and a heart, and at its foot
// a dark band under a small label where the door writes the donations'
// total, at `totalShare` of the picture's height.
// The band holding the total stands where the door writes it: `totalShift`
// of the width off the middle, `bandShare` of the width wide.
Paint donationTeaser(std::string word, std::string label, double clearShare, double totalShift = 0,
                     double totalShare = 0.952, double bandShare = 0.84) {
    return [=](Group& g, double w, double h) {
        // The card stands centred on the total, which the field may place
        // off its middle: narrowed by that shift, so it stays in the picture.
        const double top = h * clearShare, cx = w / 2 + w * totalShift, cardW = w - 6 - 2 * std::abs(totalShift) * w;
        auto card = engine::RoundedRect::create(&g, cx, (top + h) / 2, cardW, h - top - 6, cardW * 0.12);
        card->setFill(engine::LinearGradient{rgb(250, 200, 80), rgb(200, 130, 20)});
        card->setStroke(kWhite, 4);
        const double cardH = h - top;
        // Deep red on the yellow card, with a margin to its rim.
        fitWidth(*letter(g, word, cx, top + cardH * 0.2, w * 0.17, rgb(150, 30, 50)), cardW * 0.72);
        // A heart: two discs over a turned square.
        const double hy = top + cardH * 0.45, r = cardW * 0.11;
        auto square = engine::Rect::create(&g, cx, hy + r * 0.55, r * 2, r * 2);
        square->setFill(rgb(220, 40, 70));
        square->setRotation(45);
        engine::Circle::create(&g, cx - r * 0.72, hy, r)->setFill(rgb(220, 40, 70));
        engine::Circle::create(&g, cx + r * 0.72, hy, r)->setFill(rgb(220, 40, 70));
        const double bandH = h * 0.1;
        // The total is money (the thank-you page writes it in euros): a line under the
        // label names its unit.
        fitWidth(*letter(g, label, cx, h * totalShare - bandH * 1.95, w * 0.12, rgb(90, 40, 10)), cardW * 0.8);
        letter(g, "in €", cx, h * totalShare - bandH * 1.0, w * 0.13, rgb(90, 40, 10));
        engine::RoundedRect::create(&g, cx, h * totalShare, cardW * bandShare, bandH, bandH * 0.4)
            ->setFill(rgb(90, 30, 40));
    };
}

// The boarding card's two signal lamps on their bar, one lit: the card
// swaps the two pictures, so the lamps blink by turns.
Paint boardingLamps(bool leftLit) {
    return [leftLit](Group& g, double w, double h) {
        const engine::Color lit = rgb(255, 210, 60), dim = rgb(90, 80, 60);
        for (const bool left : {true, false}) {
            const double x = left ? w * 0.28 : w * 0.72;
            auto bulb = engine::Circle::create(&g, x, h / 2, h * 0.42);
            bulb->setFill(left == leftLit ? engine::Paint{engine::RadialGradient{kWhite, lit}} : engine::Paint{dim});
            bulb->setStroke(rgb(40, 45, 60), 1.5);
        }
    };
}

// The completion gift: a wrapped box on a round badge, no word for the
// lock badge to cover.
void giftDisc(Group& g, double w, double h) {
    wordedDisc(rgb(250, 120, 160), rgb(200, 50, 100), "")(g, w, h);
    const auto red = engine::LinearGradient{rgb(240, 60, 70), rgb(160, 20, 40)};
    box(g, w / 2, h * 0.6, w * 0.44, h * 0.3, red);
    box(g, w / 2, h * 0.42, w * 0.52, h * 0.1, red);
    box(g, w / 2, h * 0.56, w * 0.08, h * 0.38, kGold);
    engine::Ellipse::create(&g, w * 0.43, h * 0.33, w * 0.14, h * 0.09)->setFill(kGold);
    engine::Ellipse::create(&g, w * 0.57, h * 0.33, w * 0.14, h * 0.09)->setFill(kGold);
}

Paint tile(const std::string& digit, engine::Color face) {
    return [digit, face](Group& g, double w, double h) {
        box(g, w / 2, h / 2, w - 2, h - 2, face);
        box(g, w / 2, h / 2, w - 2, 2, rgb(20, 20, 20));
        if (!digit.empty()) letter(g, digit, w / 2, h / 2, h * 0.8, kWhite);
    };
}

// The FAQ list's bottom fader: clear at the top, the panel's own colour at
// its foot, cut to the rounded corners of the 620 x 600 panel it lies on
// (centred, bottom edges together), inside the panel's rim.
Paint bottomFade(engine::Color deep) {
    return [deep](Group& g, double w, double h) {
        // The panel ("faq/faq_bg") is 620 x 600 with corners of 8 % of its height.
        constexpr double kPanelWidth = 620, kRim = 3 + 4, kRadius = 600 * 0.08 - 4;
        constexpr int kSteps = 12;
        const double left = (w - kPanelWidth) / 2 + kRim, right = w - left, foot = h - kRim;
        const auto inset = [&](double y) {
            const double dy = std::max(0.0, y - (foot - kRadius));
            return kRadius - std::sqrt(std::max(0.0, kRadius * kRadius - dy * dy));
        };
        // The band between y0 and y1, inside the panel's rounded foot.
        const auto band = [&](double y0, double y1) {
            std::vector<engine::Point> points;
            for (int i = 0; i <= kSteps; ++i) {
                const double y = y0 + (y1 - y0) * i / kSteps;
                points.push_back({left + inset(y), y});
            }
            for (int i = kSteps; i >= 0; --i) {
                const double y = y0 + (y1 - y0) * i / kSteps;
                points.push_back({right - inset(y), y});
            }
            return polygon(g, points);
        };
        // Low, so the last question of an unscrolled list stays clear of it.
        // The rows fade out over the upper half; the lower half is solid, so
        // the list's clipped edge under it never shows as a row sliced through.
        const double solid = foot * 0.5;
        band(0, solid)->setFill(engine::LinearGradient{engine::Color{deep.r, deep.g, deep.b, 0}, deep});
        band(solid, foot)->setFill(deep);
    };
}

// An introduction step's card: its picture in the upper part (a slot
// machine, a door, a surprise), the page writes the step's text under it.
Paint stepCard(int step) {
    return [step](Group& g, double w, double h) {
        plate(rgb(30, 90, 160), rgb(10, 50, 110))(g, w, h);
        const double x = w / 2, y = h * 0.3, size = w * 0.36;
        if (step == 1) {
            engine::RoundedRect::create(&g, x, y, size * 1.5, size, size * 0.15)
                ->setFill(engine::LinearGradient{rgb(240, 120, 30), rgb(170, 60, 10)});
            for (int i = -1; i <= 1; ++i) {
                box(g, x + i * size * 0.42, y, size * 0.36, size * 0.7, rgb(250, 245, 230));
                letter(g, "7", x + i * size * 0.42, y, size * 0.55, rgb(200, 30, 40));
            }
        } else if (step == 2) {
            engine::RoundedRect::create(&g, x, y, size * 0.72, size * 1.1, size * 0.1)
                ->setFill(engine::LinearGradient{rgb(150, 90, 40), rgb(90, 50, 20)});
            engine::Circle::create(&g, x + size * 0.22, y, size * 0.06)->setFill(rgb(250, 200, 60));
        } else {
            auto disc = engine::Circle::create(&g, x, y, size * 0.55);
            disc->setFill(engine::LinearGradient{rgb(250, 200, 80), rgb(200, 120, 20)});
            disc->setStroke(kWhite, 3);
            letter(g, "?", x, y, size * 0.6, kWhite);
        }
    };
}

// A sailing boat on the sea behind the doors: a rimmed hull with a white
// band along its deck, a mast and its sail. The boats sail behind the pages
// of the calendar, where often only a bow shows between two panels: the rim
// and the band keep that part a boat's, not a bare brown wedge.
Paint sailingBoat(engine::Color hull, engine::Color deep, engine::Color sail, bool sailLeft) {
    return [=](Group& g, double w, double h) {
        auto body = polygon(g, {{w * 0.06, h * 0.68}, {w * 0.94, h * 0.68}, {w * 0.8, h * 0.94}, {w * 0.2, h * 0.94}});
        body->setFill(engine::LinearGradient{hull, deep});
        body->setStroke(rgb(60, 30, 15), 2);
        strokes(g, {{w * 0.11, h * 0.75}, {w * 0.89, h * 0.75}}, kWhite, h * 0.04);
        box(g, w * 0.5, h * 0.37, w * 0.03, h * 0.62, rgb(90, 55, 30));
        const double tip = sailLeft ? w * 0.15 : w * 0.85;
        auto cloth = polygon(g, {{w * 0.5, h * 0.08}, {w * 0.5, h * 0.63}, {tip, h * 0.63}});
        cloth->setFill(sail);
        cloth->setStroke(rgb(200, 200, 210), 2);
    };
}

// The pieces both themes show alike: the corner and dialog buttons, the
// booster, the info layer, the star, the menu's column and the date badge.
std::vector<Picture> standingPieces(engine::Color top, engine::Color bottom) {
    // The step cards end well above the button the introduction sets under them.
    return {{"how_to_layer/infolayer_bg", 1180, 680, backdrop(top, bottom)},
            {"how_to_layer/calendar/step1_bg", 330, 356, stepCard(1)},
            {"how_to_layer/calendar/step2_bg", 330, 356, stepCard(2)},
            {"how_to_layer/calendar/step3_bg", 330, 356, stepCard(3)},
            {"lotterie/lottery_main/navi_new_default", 110, 130, plate(top, bottom)},
            {"lotterie/lottery_main/navi_new_active", 110, 130, plate(rgb(250, 200, 80), rgb(200, 130, 20))},
            {"lotterie/lottery_main/navi_old_default", 110, 130, plate(rgb(120, 120, 130), rgb(70, 70, 80))},
            // A picked past draw is marked as picked like a coming one, only muted.
            {"lotterie/lottery_main/navi_old_active", 110, 130, plate(rgb(225, 185, 100), rgb(165, 115, 40))},
            // A little wider and taller than the column of four tabs that stand on
            // it, so none overhangs its rim.
            {"navigation/navi_bg", 160, 464, plate(top, bottom)},
            // Light: the button writes its label in black.
            {"elexier-booster-btn", 192, 84, elixirBoosterPlate(rgb(215, 245, 190), rgb(150, 215, 120))},
            {"btn_close", 80, 80, wordedDisc(rgb(240, 90, 60), rgb(170, 40, 20), "X")},
            {"btn_info", 80, 80, wordedDisc(rgb(90, 160, 240), rgb(40, 90, 170), "i")},
            // Their labels stand 2 units above the middle (4 of these pixels).
            {"btn_cta", 190, 68, raisedPlate(plate(rgb(90, 200, 80), rgb(30, 130, 30)), 8)},
            {"btn_cancel", 190, 68, raisedPlate(plate(rgb(60, 80, 140), rgb(20, 30, 70)), 8)},
            {"infolayer/infolayer_bg", 620, 420, plate(top, bottom)},
            // The calendar's currency: a gold star, a little narrower than the
            // 12 units a price leaves it.
            {"ico_star", 40, 40, [](Group& g, double w, double h) {
                 auto star = polygon(g, starPoints(w / 2, h * 0.53, w * 0.46, w * 0.2));
                 star->setFill(engine::LinearGradient{rgb(255, 240, 120), rgb(230, 170, 20)});
                 star->setStroke(kWhite, 2);
             }},
            // Nearly square corners: the help's question bars run close to the
            // sides, and a round corner left their ends outside the page.
            {"faq/faq_bg", 620, 600, gradientPlate(top, bottom, kWhite, 0.08)},
            // High enough that the question (bold 15) keeps a margin to its rims.
            {"faq/faq_header", 560, 52, plate(rgb(60, 40, 120), rgb(30, 20, 70))},
            {"faq/faq_bg_bottom", 600, 56, bottomFade(bottom)}};
}

// A menu button's plate with its option's mark above the label the menu
// writes on its lower part: the calendar's grid, a ticket, a prize, a "?".
Paint withMenuIcon(Paint base, int option) {
    return [base, option](Group& g, double w, double h) {
        base(g, w, h);
        const double x = w / 2, y = h * 0.38, s = h * 0.36;
        switch (option) {
        case 1:
            {
                auto sheet = engine::RoundedRect::create(&g, x, y, s * 1.2, s, s * 0.12);
                sheet->setFill(kWhite);
                sheet->setStroke(kBlue, std::max(1.0, s * 0.06));
            }
            box(g, x, y - s * 0.36, s * 1.2, s * 0.28, rgb(220, 60, 60));
            for (int i = -1; i <= 1; ++i) box(g, x + i * s * 0.36, y + s * 0.15, s * 0.22, s * 0.22, kBlue);
            break;
        case 2:
            engine::RoundedRect::create(&g, x, y, s * 1.5, s * 0.8, s * 0.1)
                ->setFill(engine::LinearGradient{rgb(250, 200, 80), rgb(220, 140, 30)});
            box(g, x + s * 0.35, y, s * 0.05, s * 0.7, rgb(150, 80, 20));
            break;
        case 3:
            box(g, x, y + s * 0.12, s * 1.1, s * 0.75, rgb(140, 70, 200));
            box(g, x, y - s * 0.32, s * 1.25, s * 0.22, rgb(170, 100, 230));
            box(g, x, y, s * 0.18, s, kGold);
            break;
        default: letter(g, "?", x, y, s * 1.1, kBlue); break;
        }
    };
}

Paint hills(engine::Color top, engine::Color bottom, double share) {
    return [top, bottom, share](Group& g, double w, double h) {
        std::vector<engine::Point> points = {{0, h}};
        for (int i = 0; i <= 10; ++i) points.push_back({w * i / 10.0, h * (1 - share * (0.6 + 0.4 * ((i * 7) % 5) / 4.0))});
        points.push_back({w, h});
        polygon(g, points)->setFill(engine::LinearGradient{top, bottom});
    };
}

}  // namespace

bool drawDbcSummerPack(const std::filesystem::path& pack) {
    std::vector<Picture> pictures = {
        {"background/main_bg", 4000, 720,
         [](Group& g, double w, double h) {
             // A deep sky at the top, where the pages' pale headlines stand, paling to the horizon.
             // The deep part reaches down past the headlines' line, so their
             // pale letters stand on deep blue, not on the paling sky.
             box(g, w / 2, h * 0.14, w, h * 0.28, kSky);
             box(g, w / 2, h * 0.39, w, h * 0.22, engine::LinearGradient{kSky, rgb(190, 225, 250)});
             box(g, w / 2, h * 0.75, w, h * 0.5, engine::LinearGradient{kSea, kDeepSea});
         }},
        {"background/main_bg_clouds", 1510, 160,
         [](Group& g, double w, double h) {
             // Puffed clouds, so they read as sky over the sea and not as
             // bars across it.
             for (int i = 0; i < 4; ++i) {
                 const double cx = w * (0.12 + 0.25 * i), base = h * 0.62;
                 const engine::Color cloud = kWhite;
                 engine::RoundedRect::create(&g, cx, base, w * 0.16, h * 0.26, h * 0.13)->setFill(cloud);
                 engine::Circle::create(&g, cx - w * 0.04, base - h * 0.12, h * 0.2)->setFill(cloud);
                 engine::Circle::create(&g, cx + w * 0.015, base - h * 0.2, h * 0.26)->setFill(cloud);
                 engine::Circle::create(&g, cx + w * 0.055, base - h * 0.08, h * 0.17)->setFill(cloud);
             }
         }},
        {"background/main_bg_boat", 120, 100, sailingBoat(rgb(170, 95, 45), rgb(110, 55, 25), kWhite, false)},
        {"background/main_bg_boat2", 140, 110, sailingBoat(rgb(215, 50, 45), rgb(140, 25, 25), rgb(250, 220, 90), true)},
        // The flight route between two cards: gold dashes edged in deep blue, so
        // it reads over the white clouds as well as over the sea.
        {"calendar/door_line", 300, 8,
         [](Group& g, double w, double h) {
             for (double x = 0; x < w; x += 20) {
                 auto dash = engine::RoundedRect::create(&g, x + 7, h / 2, 14, 5, 2.5);
                 dash->setFill(kGold);
                 dash->setStroke(kDeepSea, 1);
             }
         }},
        {"calendar/calendar_gift", 150, 150, giftDisc},
        // The booked card's badge: a padlock on a grey plate.
        {"calendar/door_badge_lock", 44, 50,
         [](Group& g, double w, double h) {
             plate(rgb(200, 200, 210), rgb(120, 120, 130))(g, w, h);
             const double cx = w / 2;
             strokes(g, {{cx - w * 0.16, h * 0.5}, {cx - w * 0.16, h * 0.33}, {cx, h * 0.2}, {cx + w * 0.16, h * 0.33},
                         {cx + w * 0.16, h * 0.5}},
                     kWhite, w * 0.08);
             engine::RoundedRect::create(&g, cx, h * 0.64, w * 0.5, h * 0.3, w * 0.06)
                 ->setFill(engine::LinearGradient{rgb(250, 210, 90), rgb(200, 140, 30)});
             engine::Circle::create(&g, cx, h * 0.63, w * 0.06)->setFill(rgb(90, 60, 20));
         }},
        {"calendar/door_bg", 170, 210, gradientPlate(kCard, rgb(220, 225, 230), kBlue, 0.08)},
        {"calendar/door_numbers_bg", 110, 76, plate(rgb(50, 50, 60), rgb(20, 20, 30))},
        // Today's door: a night-blue card of the door's own size and corners
        // in a golden rim, on which the price's pale gradient and the green
        // boarding word read, inside the buy page too, where the price
        // stands lower.
        {"calendar/door_frame", 170, 210, gradientPlate(rgb(30, 70, 145), rgb(10, 30, 80), kGold, 0.08)},
        {"calendar/door_activeheader", 160, 42, plate(kBlue, rgb(10, 60, 140))},
        // The boarding lamp, off and lit: a bulb in a dark housing.
        {"calendar/door_lights1", 40, 20, boardingLamps(true)},
        {"calendar/door_lights2", 40, 20, boardingLamps(false)},
        {"calendar/door_btn_open", 140, 42, plate(rgb(90, 200, 80), rgb(30, 130, 30))},
        {"calendar/door_badge_raffle", 44, 44, ticketDisc(rgb(250, 220, 90), rgb(200, 150, 30))},
        // A bought card's white title stands on a band of sky at its top.
        {"calendar/polaroid_bg", 170, 205,
         [](Group& g, double w, double h) {
             gradientPlate(kWhite, rgb(235, 235, 235), rgb(180, 180, 180), 0.03)(g, w, h);
             box(g, w / 2, h * 0.15, w - 24, h * 0.19, engine::LinearGradient{rgb(90, 170, 230), rgb(40, 110, 190)});
         }},
        {"calendar/buy_layer/reward_chips", 200, 200, withChipMark(wordedDisc(rgb(250, 220, 90), rgb(200, 150, 30), ""), kWhite)},
        {"calendar/buy_layer/reward_Raffle", 220, 220, ticketDisc(rgb(200, 120, 250), rgb(120, 60, 190))},
        {"calendar/door_badge_check", 44, 44, wordedDisc(rgb(110, 220, 100), rgb(40, 140, 40), "OK")},
        {"numberboard/tile_empty", 40, 54, tile("", rgb(40, 40, 50))},
        {"numberboard/tile_moving_down", 44, 30, tile("", rgb(70, 70, 80))},
        {"numberboard/tile_moving_up", 44, 30, tile("", rgb(60, 60, 70))},
        {"numberboard/numberboard_bg", 260, 80, plate(rgb(30, 30, 40), rgb(10, 10, 20))},
    };
    const auto standing = standingPieces(rgb(20, 120, 190), rgb(10, 60, 120));
    pictures.insert(pictures.end(), standing.begin(), standing.end());
    for (int d = 0; d <= 9; ++d) pictures.push_back({"numberboard/tile_" + std::to_string(d), 40, 54,
                                                       tile(std::to_string(d), rgb(40, 40, 50))});
    for (const std::string locale : {"de", "en"}) {
        // Narrower than the gap the hub leaves between its wallet and the
        // booster button beside the top centre, so neither touches it.
        pictures.push_back({"calendar/logo_wide" + locale, 290, 80,
                            wordedOn(gradientPlate(kSea, kDeepSea, kWhite),
                                     locale == "de" ? "Sommer-Kalender" : "Summer Calendar", kWhite, 0.36)});
    }
    for (int n = 1; n <= 4; ++n) {
        pictures.push_back({"navigation/navi" + std::to_string(n) + "_norm", 150, 100,
                            withMenuIcon(plate(rgb(250, 250, 250), rgb(210, 220, 230)), n)});
        pictures.push_back({"navigation/navi" + std::to_string(n) + "_active", 150, 100,
                            withMenuIcon(plate(rgb(255, 240, 120), rgb(240, 190, 40)), n)});
    }
    bool ok = drawAll(pack, pictures);
    // Round and wider than the card's diagonal: the mask turns to circle a
    // light round the frame, and a square one would bare the card's corners.
    ok &= drawAll(pack, {{"calendar/door_frame_mask2", 300, 300, maskBox(0, 0.5)}});
    return ok && writeTones(pack / "sounds", {{"jingle_zum_start_der_karte", 523, 784, 1.0},
                                             {"ocean_loop_nach_start_jingle", 200, 220, 2.0},
                                             {"main_music", 330, 440, 3.0},
                                             {"positiv_button", 600, 900, 0.15},
                                             {"menu_button_click", 900, 700, 0.08},
                                             {"attention_bling", 1000, 1400, 0.3}});
}

bool drawDbcXmas18Pack(const std::filesystem::path& pack) {
    const engine::Color door = rgb(150, 40, 40), deepDoor = rgb(90, 20, 20), snow = rgb(235, 240, 255);
    std::vector<Picture> pictures = {
        {"background/background4", 2250, 520, hills(rgb(60, 50, 120), rgb(40, 30, 90), 0.8)},
        {"background/background3", 2250, 440, hills(rgb(80, 70, 150), rgb(50, 40, 110), 0.7)},
        {"background/background2", 2250, 380, hills(rgb(200, 210, 240), rgb(150, 160, 210), 0.95)},
        {"background/background1", 2250, 200, hills(snow, rgb(200, 210, 235), 0.5)},
        {"calendar/calendar_gift", 150, 150, giftDisc},
        {"calendar/doors/door_locked", 190, kDoorHeight, gradientPlate(rgb(120, 60, 150), rgb(70, 30, 100), kWhite, 0.1)},
        // A small padlock: the door's month label ends just left of where it
        // hangs, so the lock keeps to the right part of its picture.
        {"calendar/doors/door_badge_lock", 32, 40,
         [](Group& g, double w, double h) {
             const double cx = w * 0.64;
             strokes(g, {{cx - w * 0.18, h * 0.5}, {cx - w * 0.18, h * 0.28}, {cx, h * 0.1}, {cx + w * 0.18, h * 0.28},
                         {cx + w * 0.18, h * 0.5}},
                     rgb(220, 220, 230), w * 0.1);
             engine::RoundedRect::create(&g, cx, h * 0.7, w * 0.66, h * 0.46, w * 0.1)
                 ->setFill(engine::LinearGradient{rgb(200, 200, 210), rgb(120, 120, 130)});
             engine::Circle::create(&g, cx, h * 0.68, w * 0.08)->setFill(rgb(60, 60, 70));
         }},
        {"calendar/doors/door_active", 190, kDoorHeight, gradientPlate(door, deepDoor, rgb(250, 210, 90), 0.1)},
        {"calendar/doors/door_gloss", 190, kDoorHeight, [](Group& g, double w, double h) {
             polygon(g, {{w * 0.2, 0}, {w * 0.45, 0}, {w * 0.25, h}, {0, h}})->setFill(rgb(255, 255, 255, 0.35));
         }},
        {"calendar/doors/door_frame", 198, kDoorHeight + 8, gradientPlate(rgb(255, 230, 120), rgb(220, 170, 40), kWhite, 0.1)},
        {"calendar/doors/door_badge_lotto", 50, 50, ticketDisc(rgb(250, 220, 90), rgb(200, 150, 30))},
        {"calendar/doors/door_open", 190, kDoorHeight, gradientPlate(rgb(40, 20, 60), rgb(20, 10, 30), rgb(250, 210, 90), 0.1)},
        {"calendar/doors/door_badge_check", 44, 44, wordedDisc(rgb(110, 220, 100), rgb(40, 140, 40), "OK")},
        // The price stands in the middle; the star at the plate's left end
        // says what it is counted in (where the ticket purchase lays its own
        // star icon over it).
        {"starcount_bg", 130, 48, [](Group& g, double w, double h) {
             plate(rgb(40, 20, 80), rgb(20, 10, 40))(g, w, h);
             polygon(g, starPoints(w * 0.16, h / 2, h * 0.22, h * 0.09))
                 ->setFill(engine::LinearGradient{rgb(255, 240, 150), rgb(230, 170, 30)});
         }},
        // Narrower than the gap the hub leaves between its wallet and the
        // booster button, so a little sky shows between them.
        // The screens write their headline 8 units above the picture's middle:
        // the plate stands that much higher, its lowest 16 units left clear.
        {"headline_banner", 290, 90, [](Group& g, double w, double h) {
             constexpr double kClearBelow = 32;
             auto shape = engine::RoundedRect::create(&g, w / 2, (h - kClearBelow) / 2, w - 6, h - kClearBelow - 6,
                                                      (h - kClearBelow) * 0.3);
             shape->setFill(engine::LinearGradient{rgb(250, 220, 140), rgb(220, 170, 80)});
             shape->setStroke(kWhite, 4);
         }},
        {"calendar/buy_layer/reward_chips", 200, 200, withChipMark(wordedDisc(rgb(250, 220, 90), rgb(200, 150, 30), ""), kWhite)},
        {"calendar/buy_layer/reward_Chips", 220, 220, withChipMark(wordedDisc(rgb(250, 220, 90), rgb(200, 150, 30), ""), kWhite)},
        {"calendar/buy_layer/reward_Raffle", 220, 220, ticketDisc(rgb(200, 120, 250), rgb(120, 60, 190))},
        // The gift box add-on.
        {"calendar/buy_layer/layer_bg", 700, 490, gradientPlate(rgb(90, 40, 130), rgb(40, 15, 70), rgb(250, 210, 90), 0.06)},
        {"layer_bg_star", 120, 120, [](Group& g, double w, double h) {
             polygon(g, starPoints(w / 2, h / 2, w * 0.45, w * 0.2))->setFill(engine::LinearGradient{rgb(255, 240, 150), rgb(230, 170, 30)});
         }},
        {"spark1", 40, 40, sparkleGlow(rgb(255, 230, 140))},
        {"spark2", 40, 40, sparkleGlow(rgb(200, 220, 255))},
        // The gift's halves carry one gold ribbon down their middle, so the
        // closed box reads as a wrapped present to open, not a plain crate.
        {"calendar/buy_layer/reward_gift_bottom", 260, 200, [](Group& g, double w, double h) {
             gradientPlate(rgb(220, 40, 60), rgb(150, 20, 40), rgb(250, 210, 90), 0.1)(g, w, h);
             box(g, w / 2, h / 2, w * 0.14, h - 8, kGold);
         }},
        {"calendar/buy_layer/reward_gift_top", 290, 80, [](Group& g, double w, double h) {
             gradientPlate(rgb(240, 60, 80), rgb(170, 30, 50), rgb(250, 210, 90), 0.2)(g, w, h);
             box(g, w / 2, h / 2, w * 0.13, h - 8, kGold);
         }},
        {"headline_banner_layer", 520, 100, plate(rgb(250, 220, 140), rgb(220, 170, 80))},
        // The turning rays stay within the gift card, under its headline, and
        // their tips end below the reward's label over the picture.
        {"addon/xmas-box/ray", 236, 236, [](Group& g, double w, double h) {
             for (int i = 0; i < 12; ++i) {
                 const double a = i * 3.14159 / 6, b = a + 0.2;
                 polygon(g, {{w / 2, h / 2}, {w / 2 + w / 2 * std::cos(a), h / 2 + h / 2 * std::sin(a)},
                             {w / 2 + w / 2 * std::cos(b), h / 2 + h / 2 * std::sin(b)}})->setFill(rgb(255, 240, 170, 0.5));
             }
         }},
        {"addon/xmas-box/tombola_reward", 200, 200, wordedDisc(rgb(120, 200, 250), rgb(40, 110, 190), "TOMBOLA")},
        {"addon/xmas-box/winter_reward", 200, 200, wordedDisc(rgb(255, 240, 120), rgb(230, 170, 20), "STARS")},
        {"calendar/buy_layer/reward_XpBooster", 220, 220, wordedDisc(rgb(120, 220, 255), rgb(20, 80, 170), "XP")},
    };
    auto standing = standingPieces(rgb(120, 40, 60), rgb(70, 20, 40));
    for (auto& piece : standing) {
        // The theme writes its dates in dark brown with a white shadow: the
        // badges are light, snow for a coming draw, pale grey for one past.
        if (piece.name == "lotterie/lottery_main/navi_new_default")
            piece.paint = plate(rgb(255, 250, 240), rgb(225, 210, 185));
        if (piece.name == "lotterie/lottery_main/navi_old_default")
            piece.paint = plate(rgb(215, 215, 220), rgb(165, 165, 175));
        if (piece.name == "lotterie/lottery_main/navi_old_active")
            piece.paint = plate(rgb(235, 235, 240), rgb(190, 190, 200));
        // The help page's title, violet with a white rim 15 units below the
        // page's top, stands on a snowy plaque: the dark red page would swallow it.
        if (piece.name == "faq/faq_bg") {
            piece.paint = [page = piece.paint](Group& g, double w, double h) {
                page(g, w, h);
                auto snow = engine::RoundedRect::create(&g, w / 2, 30, w * 0.66, 46, 23);
                snow->setFill(engine::LinearGradient{rgb(255, 252, 250), rgb(230, 220, 230)});
                snow->setStroke(kGold, 2);
            };
        }
        // Wide enough for a label beside the star at full size ("Jetzt spenden").
        if (piece.name == "btn_cta" || piece.name == "btn_cancel") piece.width = 230;
        if (piece.name != "btn_cta") continue;
        // The theme's confirm labels stand 7 left of the middle: the right end
        // carries a star.
        // Its labels stand 1 unit above the middle.
        piece.height = 64;
        piece.paint = raisedPlate([](Group& g, double w, double h) {
            plate(rgb(90, 200, 80), rgb(30, 130, 30))(g, w, h);
            polygon(g, starPoints(w * 0.9, h / 2, h * 0.24, h * 0.1))
                ->setFill(engine::LinearGradient{rgb(255, 240, 150), rgb(230, 170, 30)});
        }, 4);
    }
    pictures.insert(pictures.end(), standing.begin(), standing.end());
    for (const std::string locale : {"de", "en"}) {
        const bool de = locale == "de";
        // A golden word on the door, not a button: the dialog's own buttons
        // are the only ones beside it.
        pictures.push_back({"calendar/doors/door_opentext_" + locale, 160, 48, [de](Group& g, double w, double h) {
                                const std::string word = de ? "Öffnen" : "Open";
                                letter(g, word, w / 2 + 1.5, h / 2 + 2, h * 0.66, kWhite);
                                letter(g, word, w / 2, h / 2, h * 0.66, rgb(90, 40, 140));
                            }});
        // The doors write the total 98.5 below the picture's middle (the big
        // one) and 71.5 below it and 11 left of it (the small one): the
        // pictures reach down to hold it on their band.
        const std::string word = de ? "Spenden" : "Donate", label = de ? "Gesammelt" : "Collected";
        pictures.push_back({"calendar/teaser_donation_" + locale, 220, 436, donationTeaser(word, label, 0.2)});
        pictures.push_back({"calendar/teaser_donation_small_" + locale, 150, 330, donationTeaser(word, label, 0.23, -0.147, 0.933, 0.8)});
        const std::vector<std::string> words = de ? std::vector<std::string>{"Kalender", "Lose", "Preise", "Hilfe"}
                                                  : std::vector<std::string>{"Calendar", "Raffle", "Prizes", "Help"};
        for (std::size_t i = 0; i < words.size(); ++i) {
            const std::string n = std::to_string(i + 1);
            // The tab's word keeps a margin from its rounded rim.
            const auto tab = [word = words[i]](engine::Color top, engine::Color bottom) -> Paint {
                return [=](Group& g, double w, double h) {
                    gradientPlate(top, bottom, kWhite)(g, w, h);
                    fitWidth(*letter(g, word, w / 2, h / 2, h * 0.4, kWhite), w * 0.76);
                };
            };
            pictures.push_back({"navigation/navi" + n + "_norm_" + locale, 150, 84, tab(rgb(120, 40, 60), rgb(70, 20, 40))});
            pictures.push_back({"navigation/navi" + n + "_active_" + locale, 150, 84, tab(rgb(250, 200, 80), rgb(200, 130, 20))});
        }
    }
    bool ok = drawAll(pack, pictures);
    ok &= drawAll(pack, {{"calendar/doors/door_mask", 194, kDoorHeight + 4, maskBox(4, 0.1)},
                         {"calendar/doors/door_frame_mask2", 202, kDoorHeight + 12, maskBox(10, 0.1)}});
    return ok && writeTones(pack / "sounds", {{"main_music", 392, 523, 3.0},
                                             {"positiv_button", 600, 900, 0.15},
                                             {"menu_button_click", 900, 700, 0.08},
                                             {"attention_bling", 1000, 1400, 0.3},
                                             {"multi_bling", 1100, 1700, 0.4}});
}

}  // namespace artwork

// The personal jackpot's screens (wheel panel, payout screens, help layer)
// and the leaderboard panel beside the slot. Sizes are in pixels, twice the
// units the screens place them in.
#include <algorithm>
#include <string>
#include <utility>

#include "tools/testserver/artwork/packAdditions.h"
#include "tools/testserver/artwork/packAdditionsKit.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"

namespace artwork {
namespace {

using namespace additions;

const engine::Color kPink = rgb(231, 132, 239), kPlum = rgb(121, 18, 127), kNight = rgb(40, 5, 50);

// A place range's plate in the help layer. The layer shows it only partly
// opaque over the boxes' glow, so its range is lettered dark on a deep plate.
Paint placePlate(std::string range, engine::Color top, engine::Color bottom) {
    return [=](engine::Group& g, double w, double h) {
        gradientPlate(top, bottom, kGold, 0.3)(g, w, h);
        const double size = std::min(h * 0.42, (w - 24) / (0.75 * std::max<std::size_t>(range.size(), 1)));
        letter(g, range, w / 2, h / 2, size, kNight);
    };
}

// A small name plate: its word as large as the plate lets it be, since the
// screens show these plates at a third to a half of their size.
Paint tag(std::string word, engine::Color top, engine::Color bottom) {
    return [=](engine::Group& g, double w, double h) {
        gradientPlate(top, bottom, kGold, 0.3)(g, w, h);
        fitWidth(*letter(g, word, w / 2, h / 2, h * 0.5, kWhite), w - h * 0.5);
    };
}

// The exchange button: a banknote rather than a round button, so that it
// does not read as a second close button beside the close button.
Paint banknote(engine::Color top, engine::Color bottom, std::string word) {
    return [=](engine::Group& g, double w, double h) {
        // Narrower than its picture: a gap stays to the close button beside it.
        // Low in its picture: standing in the screen's corner, the note keeps
        // clear of the help panel's top rim just above it.
        const double y = h * 0.58;
        auto note = engine::RoundedRect::create(&g, w / 2, y, w * 0.78, h * 0.46, h * 0.1);
        note->setFill(engine::LinearGradient{top, bottom});
        note->setStroke(kWhite, 3);
        if (word.empty()) return;
        // The currency sign on the left half, and two opposed arrows on the
        // right half: the button swaps the prize for that currency.
        fitWidth(*letter(g, word, w * 0.34, y, h * 0.28, kWhite), w * 0.26);
        const double x0 = w * 0.5, x1 = w * 0.8, t = h * 0.035, head = h * 0.07;
        for (const bool right : {true, false}) {
            const double ay = y + (right ? -1 : 1) * h * 0.09;
            const double tip = right ? x1 : x0, back = right ? x0 : x1, neck = right ? x1 - head : x0 + head;
            polygon(g, {{back, ay - t}, {neck, ay - t}, {neck, ay - head}, {tip, ay}, {neck, ay + head}, {neck, ay + t}, {back, ay + t}})
                ->setFill(kWhite);
        }
    };
}

Paint spinPointer(engine::Color colour) {
    return [=](engine::Group& g, double w, double h) {
        polygon(g, {{w * 0.1, h * 0.04}, {w * 0.9, h * 0.04}, {w / 2, h * 0.46}})->setFill(colour);
    };
}

// A payout panel's light: a soft dark backing under its coin, amount and
// button, so that the screen behind does not show through them, lit in its
// middle. `lift` moves it down the picture, onto the panel's texts below
// its middle.
Paint prizeLight(engine::Color colour, double lift) {
    return [=](engine::Group& g, double w, double h) {
        const double y = h / 2 + h * lift, height = h * (1 - 2 * lift);
        engine::Ellipse::create(&g, w / 2, y, w, height)
            ->setFill(engine::RadialGradient{
                .color1 = rgb(25, 0, 35, 0.92), .color2 = rgb(25, 0, 35, 0), .innerRadius = 0.34, .outerRadius = 0.5});
        engine::Ellipse::create(&g, w / 2, y, w * 0.8, height * 0.7)
            ->setFill(engine::RadialGradient{{colour.r, colour.g, colour.b, 0.4}, {colour.r, colour.g, colour.b, 0}});
    };
}

void mainPanelBack(engine::Group& g, double w, double h) {
    panel(rgb(70, 10, 80), kNight)(g, w, h);
    // 248 x 300 pixels: the boxes' 124 x 150 units, their centres 196 units from the middle.
    for (const double x : {w / 2 - 392, w / 2 + 392}) {
        auto box = engine::RoundedRect::create(&g, x, h / 2, 248, 300, 24);
        box->setFill(engine::LinearGradient{rgb(30, 0, 40), rgb(90, 20, 100)});
        box->setStroke(kPink, 3);
    }
}

std::vector<Picture> personalJackpots() {
    const std::string p = "personaljackpots/";
    std::vector<Picture> list = {
        {p + "info_button", 64, 64, icon(kPink, kPlum, "i")},
        {p + "logo_perspective", 280, 56, headline("GLÜCKS-7", kPink, kPlum)},
        // The tag on a frame's top edge: its plate fills the picture's upper
        // four fifths, so the heading under it on the numbers frame keeps a gap.
        {p + "logo_with_icon", 360, 120, [](engine::Group& g, double w, double h) {
             tag("GLÜCKS-7 JACKPOT", kPink, kPlum)(g, w, h * 0.8);
         }},
        // The small logo of the screens' headers, beside their slogan.
        {p + "logo_header", 240, 60, headline("GLÜCKS-7", kPink, kPlum)},
        {p + "main/bg_rays", 800, 800, glow(rgb(255, 200, 255))},
        // Two of them lie along the bar and reach a little past its ends:
        // a soft glow that fades out before its ends, so that no lit stub
        // shows beyond the bar.
        {p + "main/lights", 600, 60, [](engine::Group& g, double w, double h) {
             engine::Ellipse::create(&g, w / 2, h / 2, w - 40, h)
                 ->setFill(engine::RadialGradient{rgb(255, 240, 160, 0.6), rgb(255, 240, 160, 0)});
         }},
        // The prize bar's own plate, under its six fields and over the lights,
        // so that nothing of the screen behind shows through between them.
        // 34 units high: the fields' unit captions (4 below their amounts' line)
        // stay clear of its bottom rim.
        {p + "main/bar_bg", 1040, 68, gradientPlate(rgb(90, 20, 100), kNight, kPink, 0.45)},
        // The wheel's hint bar that drops from the top edge, wide enough for its line of text.
        {p + "main/info_dropdown", 760, 56, gradientPlate(rgb(110, 30, 120), kNight, kPink, 0.4)},
        // The main panel holds the wheel and, in a box at either end, the
        // lucky numbers and the spins left, which stand 196 units beside the
        // wheel's centre.
        {p + "main/mainpanel_back", 1060, 360, mainPanelBack},
        {p + "main/mainpanel_front", 1060, 360, gradientPlate(rgb(0, 0, 0, 0), rgb(60, 0, 70, 0.3), kPink, 0.06)},
        // The max pointer frames one prize field of the bar, whose fields stand 72 units apart;
        // barely taller than the bar, so it frames the field without hanging below the bar.
        {p + "main/maxpayout_back", 152, 74, panel(kPlum, kNight)},
        {p + "main/maxpayout_front", 152, 74, gradientPlate(rgb(0, 0, 0, 0), rgb(0, 0, 0, 0), kGold, 0.3)},
        // Added onto the prize under it: dim enough that its amount stays readable.
        {p + "main/maxpayout_glow", 176, 92, glow(rgb(140, 100, 40))},
        // The lit background of the prize the hits have reached, as wide as its field.
        {p + "main/current_payout", 140, 52, gradientPlate(rgb(250, 150, 250), kPlum, kPink, 0.3)},
        {p + "main/current_payout_final", 140, 52, gradientPlate(rgb(255, 225, 120), rgb(200, 120, 10), kGold, 0.3)},
        // Smaller than the bar is high, so that it stays inside the plate's rim.
        {p + "main/winbar_start", 44, 44, icon(kPink, kPlum, "7")},
        // The draw history's strip: one plate under all six drawn-number
        // slots, which stand 44 units apart at the strip's 77 %.
        {p + "main/drawn_numbers/bg", 528, 76, gradientPlate(rgb(110, 30, 120), kNight, kPink, 0.45)},
        // The event's badge on the new-number panel.
        {p + "777_badge", 200, 64, headline("777", rgb(255, 225, 90), rgb(220, 140, 10))},
        // The wheel's number window on the reading line: a gold frame, clear
        // inside, that the drawn number shows through, plainly a window even
        // while the rings turn. From just right of the centre (the hub hides
        // its left end) past the outer ring's digit, so it frames both
        // digits of the number it reads.
        {p + "main/wheel/display", 224, 68, [](engine::Group& g, double w, double h) {
             auto frame = engine::RoundedRect::create(&g, w / 2, h / 2, w - 8, h - 8, h * 0.18);
             frame->setFill(rgb(255, 230, 140, 0.08));
             frame->setStroke(kGold, 6);
         }},
        // The spin button's label, low on the button: the front arrow stands
        // on the button's middle and would hide a word there. As large as
        // the round button lets the word be, so it reads at a glance.
        {p + "main/wheel/spin_text_de", 88, 72, [](engine::Group& g, double w, double h) {
             fitWidth(*letter(g, "DREHEN", w / 2, h * 0.74, h * 0.23, kWhite), w * 0.72);
         }},
        {p + "main/wheel/spin_text_en", 88, 72, [](engine::Group& g, double w, double h) {
             fitWidth(*letter(g, "SPIN", w / 2, h * 0.74, h * 0.23, kWhite), w * 0.72);
         }},
        // The spin button's arrows: a pointer on the button's upper half,
        // clear of its label low on the button.
        {p + "main/wheel/arrow_back", 40, 72, spinPointer(kPlum)},
        {p + "main/wheel/arrow_front", 40, 72, spinPointer(kPink)},
        // The zero draw's badge on that window, wide enough for its "+1" line.
        {p + "main/wheel/zero_spin_bg", 220, 40, gradientPlate(rgb(110, 30, 120), kNight, kGold, 0.45)},
        // The draw and the collection: number slots, balls and frames. The
        // balls stand 50 units apart in rows 60 apart, their labels between.
        {p + "win_layer/number_bg", 80, 80, icon(kNight, rgb(20, 0, 30), "")},
        {p + "win_layer/number_glow", 110, 110, glow(rgb(255, 230, 130))},
        {p + "win_layer/drawn_number_regular", 72, 72, icon(rgb(255, 240, 255), kPink, "")},
        {p + "win_layer/your_number_regular", 72, 72, icon(rgb(255, 240, 150), kDeepGold, "")},
        {p + "win_layer/frame", 800, 280, panel(kPlum, kNight)},
        // The money prize's frame holds a fanned bundle of notes, the money
        // side's counterpart of the chip stack (the logo tag sits at its top
        // right); low enough to stay clear of the numbers block above it.
        {p + "win_layer/money_frame", 200, 120, [](engine::Group& g, double w, double h) {
             panel(rgb(40, 120, 60), rgb(10, 50, 20))(g, w, h);
             for (int i = -1; i <= 1; ++i) {
                 auto note = engine::RoundedRect::create(&g, w * 0.32 + 12 * i, h * 0.7 - 3 * i, w * 0.42, h * 0.34, 6);
                 note->setRotation(-8 + 8 * i);
                 note->setFill(engine::LinearGradient{rgb(150, 220, 140), rgb(60, 150, 70)});
                 note->setStroke(rgb(230, 255, 220), 3);
             }
             engine::Circle::create(&g, w * 0.32 + 12, h * 0.7 - 3, h * 0.09)->setFill(rgb(230, 255, 220));
         }},
        // Small enough that a row of three beside the choice hint stays in the
        // gap between the two payout panels' coin and amount.
        {p + "win_layer/arrow", 24, 32, [](engine::Group& g, double w, double h) {
             polygon(g, {{w * 0.2, h * 0.1}, {w * 0.9, h / 2}, {w * 0.2, h * 0.9}})->setFill(kGold);
         }},
        // The coin about as tall as the money frame beside it.
        {p + "win_layer/chip_stack", 140, 120, withChipMark(icon(rgb(255, 230, 130), kDeepGold, ""), kWhite)},
        {p + "win_layer/chips_only", 140, 120, withChipMark(icon(rgb(255, 230, 130), kDeepGold, ""), kWhite)},
        {p + "win_layer/chipstack_glow", 220, 220, glow(rgb(255, 230, 130))},
        // Behind a panel's whole content, from its coin to the note under
        // its button; the consolation's at twice its size.
        {p + "win_layer/nowinbg_glow", 300, 280, prizeLight(rgb(180, 180, 255), 0.05)},
        {p + "win_layer/prizebg_glow", 600, 560, prizeLight(rgb(255, 220, 120), 0.07)},
        // The payout screens: chips won, the money form and its confirmation.
        {p + "chips_win/chips_win", 720, 520, panel(kPlum, kNight)},
        {p + "enter_email/bg", 760, 540, panel(kPlum, kNight)},
        {p + "enter_email/textfield_normal", 530, 56, gradientPlate(kWhite, rgb(225, 225, 235), kPlum, 0.3)},
        // The error badge swings 10 units to the right of its place beside
        // the field: its mark stands in the left of the picture, so that at
        // the swing's end it meets the field's frame instead of covering it.
        {p + "enter_email/warning", 60, 40, [](engine::Group& g, double, double h) {
             icon(rgb(255, 120, 120), rgb(190, 20, 30), "!")(g, h, h);
         }},
        {p + "emailsent_confirmation/emailsent_confirmation_bg", 760, 520, panel(kPlum, kNight)},
        {p + "emailsent_confirmation/headertext_de", 600, 80, headline("E-MAIL GESENDET", kPink, kPlum)},
        {p + "emailsent_confirmation/headertext_en", 600, 80, headline("E-MAIL SENT", kPink, kPlum)},
        {p + "daily_number/headertext_de", 600, 80, headline("GEWONNEN!", kPink, kPlum)},
        {p + "daily_number/headertext_en", 600, 80, headline("YOU WON!", kPink, kPlum)},
        {p + "convert/frame", 840, 520, panel(kPlum, kNight)},
        {p + "welcome_back/bg", 840, 600, panel(kPlum, kNight)},
        // The low-numbers warning: just tall enough for its title, two lines
        // and buttons, so the logo on its top edge stays clear of the wheel's
        // hint bar above it.
        {p + "warning/frame", 760, 440, panel(rgb(140, 30, 40), rgb(50, 5, 10))},
        // The short answer buttons of the warning and exchange screens, 160 units apart.
        {p + "warning/button", 240, 80, gradientPlate(rgb(120, 220, 90), rgb(30, 140, 40), kWhite, 0.45)},
        // The help layer and its questions.
        // The help layer's background leaves room above it for the logo on
        // its top edge; its panels stand 140 units apart.
        {p + "info_layer/bg", 1040, 580, panel(kPlum, kNight)},
        // 136 units: the entry text, wrapped to 126, keeps clear of the frame,
        // and the cards 140 apart keep a gap between them. 186 high: the
        // page's headline above and the terms link below keep clear of them,
        // and a text of the most lines (100 high, 40 below the middle) stays in.
        {p + "info_layer/bg_panel", 272, 372, panel(rgb(90, 20, 100), rgb(50, 5, 60))},
        {p + "info_layer/arrow", 72, 72, icon(kPink, kPlum, ">")},
        // Beside the close button, as wide as it.
        {p + "info_layer/convert_icon", 64, 64, banknote(rgb(120, 210, 120), rgb(20, 110, 40), "€")},
        {p + "info_layer/convert_icon_chips_only", 64, 64,
         withChipMark(banknote(rgb(255, 230, 130), kDeepGold, ""), kWhite)},
        {p + "info_layer/pagination_bottom", 24, 24, icon(rgb(90, 40, 100), kNight, "")},
        {p + "info_layer/pagination_top", 24, 24, icon(kWhite, kPink, "")},
        {p + "faq/text_panel", 900, 440, panel(rgb(70, 15, 80), kNight)},
        // As wide as the FAQ list, its opaque edge rounded as the panel's corners are.
        {p + "faq/scroll_gradient", 880, 40, [](engine::Group& g, double w, double h) {
             engine::RoundedRect::create(&g, w / 2, h / 2, w, h, 18)
                 ->setFill(engine::LinearGradient{rgb(40, 5, 50, 0), rgb(40, 5, 50, 1)});
         }},
        // The profile's tab, when the pack is there.
        {p + "profile/top_cell", 920, 76, gradientPlate(rgb(200, 80, 210), rgb(110, 20, 120), kWhite, 0.3)},
        {p + "profile/cell", 920, 76, gradientPlate(rgb(90, 30, 100), rgb(50, 10, 60), kPink, 0.3)},
    };
    // The help layer's page icons, 60 units above each panel's text, one
    // sign for what its panel tells.
    const std::pair<const char*, const char*> helpIcons[] = {
        {"04", "+"}, {"05", "7"}, {"06", "777"}, {"07", "%"}, {"08", "?"}, {"09", "x2"},
        {"10", "VIP"}, {"11", "EUR"}, {"12", "JP"}, {"13", "7"}, {"14", ""},
    };
    for (const auto& [number, sign] : helpIcons) {
        // No sign: the chips' page, marked with the chip's sign.
        // A sign of several letters keeps a margin inside the ring.
        const std::string word = sign;
        const Paint face = word.empty()
                               ? withChipMark(icon(rgb(255, 225, 120), kDeepGold, ""), kWhite)
                               : Paint{[word](engine::Group& g, double w, double h) {
                                     icon(rgb(255, 225, 120), kDeepGold, "")(g, w, h);
                                     fitWidth(*letter(g, word, w / 2, h / 2, h * 0.42, kWhite), w * 0.46);
                                 }};
        list.push_back({p + "info_layer/icon_" + number, 120, 120, face});
    }
    for (int n = 1; n <= 6; ++n) {
        list.push_back({p + "win_layer/currency/cash" + std::to_string(n), 80, 40,
                        wordedOn(gradientPlate(rgb(150, 230, 150), rgb(40, 130, 60), rgb(20, 80, 30), 0.1), "EUR",
                                 rgb(20, 80, 30), 0.5)});
    }
    // The wheel's digits turn with their fields, so they are drawn in the
    // app's round bold type: a turned 7 or 3 still reads as that digit,
    // where blocky segments would read as letters. A bar under the 6 and the
    // 9 tells them apart however the ring stands, as on billiard balls.
    for (int d = 0; d <= 9; ++d) {
        list.push_back({p + "main/wheel/numbers/" + std::to_string(d), 32, 44, [d](engine::Group& g, double w, double h) {
                            letter(g, std::to_string(d), w / 2, h * 0.42, h * 0.8, kWhite);
                            if (d == 6 || d == 9) box(g, w / 2, h * 0.8, w * 0.6, h * 0.08, kWhite);
                        }});
    }
    return list;
}

// A band of the colour, opaque at one edge (the top one or the bottom one)
// and clear at the other.
Paint fade(engine::Color colour, bool opaqueTop) {
    return [colour, opaqueTop](engine::Group& g, double w, double h) {
        const engine::Color solid{colour.r, colour.g, colour.b, 1}, clear{colour.r, colour.g, colour.b, 0};
        engine::Rect::create(&g, w / 2, h / 2, w, h)
            ->setFill(opaqueTop ? engine::LinearGradient{solid, clear} : engine::LinearGradient{clear, solid});
    };
}

std::vector<Picture> jackpotLeague() {
    const std::string p = "pjpleague/";
    return {
        {p + "bg_outline", 220, 300, gradientPlate(rgb(0, 0, 0, 0), rgb(0, 0, 0, 0), kPink, 0.06)},
        // The board's edges fade into its plate: a row half out of the
        // board's window shows faded, not cut. At the bottom the last ten
        // units are the plate itself, so the sliver of the row below the
        // player's never shows on the frame line.
        {p + "blur_top", 220, 30, fade(rgb(40, 5, 50), true)},
        {p + "blur_bottom", 220, 40, [](engine::Group& g, double w, double h) {
             fade(rgb(40, 5, 50), false)(g, w, h / 2);
             engine::Rect::create(&g, w / 2, h * 0.75, w, h / 2)->setFill(rgb(40, 5, 50));
         }},
        // The grab handle: a short upright bar just inside the panel's right
        // edge, where the swipe that folds the panel starts.
        {p + "grab", 10, 40, [](engine::Group& g, double w, double h) {
             engine::RoundedRect::create(&g, w / 2, h / 2, w - 2, h - 2, (w - 2) / 2)->setFill(rgb(255, 255, 255, 0.55));
         }},
        // A row's avatar ring, 20 units: just wider than the round picture
        // (22 units under a mask 16.8 wide) that lies on it.
        {p + "avatar_small", 40, 40, [](engine::Group& g, double w, double h) {
            auto ring = engine::Ellipse::create(&g, w / 2, h / 2, w - 2, h - 2);
            ring->setFill(kNight);
            ring->setStroke(kGold, 3);
        }},
        {p + "btn_help", 28, 28, icon(rgb(255, 210, 80), rgb(200, 120, 10), "?")},
        // The player's own row, over the pack's thinner plate: 36 of the
        // row's 37 units, so that the name and the amount above and below its
        // middle stay on it; the ring, 18 units, leaves room for the place
        // label under it.
        {p + "indicator_avatar", 200, 72, gradientPlate(rgb(240, 150, 245), rgb(190, 80, 200), kPink, 0.3)},
        {p + "avatar_cut", 36, 36, [](engine::Group& g, double w, double h) {
             auto ring = engine::Ellipse::create(&g, w / 2, h / 2, w - 3, h - 3);
             ring->setFillColor(0, 0, 0, 0);
             ring->setStroke(kGold, 3);
         }},
        // A goal's plate, 28 of the goal row's 29 units: its label (7 above
        // the row's middle, 9 high) and its bar with the amount (6 below)
        // both stand inside its rims.
        {p + "indicator_bonus_sticky", 200, 56, gradientPlate(rgb(70, 160, 70), rgb(20, 90, 35), rgb(150, 230, 120), 0.3)},
        {p + "indicator_bonus_integrated", 200, 56, gradientPlate(rgb(70, 160, 70), rgb(20, 90, 35), rgb(150, 230, 120), 0.3)},
        // A goal's bar, 11 units high: its amount label (8 high, with its
        // shadow) stands inside it, where a thinner bar ran through the
        // label's letters.
        {p + "bar", 110, 22, gradientPlate(rgb(20, 60, 25), rgb(10, 40, 15), rgb(150, 230, 120), 0.5)},
        // The fill's rim is its own green: a bright rim's round end, masked
        // at the fill's reach, read as a bracket after the amount label.
        {p + "bar_fill", 110, 22, gradientPlate(rgb(120, 215, 95), rgb(40, 150, 50), rgb(60, 170, 60), 0.5)},
        // A goal's reward medal, at 0.8 24 units: inside the goal's 28-high
        // plate, with room for a long amount ("100.000") on its face.
        {p + "reward", 60, 60, icon(rgb(255, 210, 80), rgb(200, 120, 10), "")},
        // The panel's title plate above its countdown, 70 by 20 units: it
        // ends short of the help button beside it.
        {p + "logo", 140, 40, tag("GLÜCKS-7 LIGA", rgb(255, 210, 80), rgb(200, 120, 10))},
        // The help layer, 520 by 320 units: its panel, the page dots and the
        // arrow between them, a tier box per place range (110 units apart,
        // standing on its shadow) with the range's label, and the rules'
        // three pictures above their columns.
        // The layer is as high as the screen: its panel keeps 12 units clear
        // of the bottom, so its frame does not run along the screen's edge
        // (the page arrow, 45 units up from the bottom, stays well inside);
        // at the top only 3, clear of the close button 25 units down.
        {p + "infolayer/bg", 1040, 640, [](engine::Group& g, double w, double h) {
             auto inner = engine::Group::create(&g);
             inner->setPosition(0, 6);
             panel(kPlum, kNight)(*inner, w, h - 30);
         }},
        {p + "infolayer/pagination", 20, 20, icon(rgb(90, 40, 100), kNight, "")},
        {p + "infolayer/activemaker", 20, 20, icon(kWhite, kPink, "")},
        {p + "infolayer/arrow", 48, 48, icon(kPink, kPlum, ">")},
        {p + "infolayer/bg_1", 200, 320, gradientPlate(rgb(90, 20, 100), rgb(50, 5, 60), kGold, 0.08)},
        {p + "infolayer/bg_2", 200, 320, gradientPlate(rgb(90, 20, 100), rgb(50, 5, 60), kGold, 0.08)},
        {p + "infolayer/bg_3", 200, 320, gradientPlate(rgb(90, 20, 100), rgb(50, 5, 60), kPink, 0.08)},
        {p + "infolayer/bg_shadow", 200, 24, glow(rgb(0, 0, 0, 0.6))},
        {p + "infolayer/position_1", 120, 56, placePlate("1.", rgb(255, 200, 40), rgb(220, 130, 0))},
        {p + "infolayer/position_2_3", 120, 56, placePlate("2.-3.", rgb(235, 235, 240), rgb(150, 150, 165))},
        {p + "infolayer/position_4_10", 120, 56, placePlate("4.-10.", rgb(240, 170, 100), rgb(170, 90, 30))},
        {p + "infolayer/position_11_50", 120, 56, placePlate("11.-50.", kPink, rgb(190, 80, 200))},
        {p + "infolayer/info", 880, 160, [](engine::Group& g, double w, double h) {
             // One disc over each of the three columns, 150 units apart.
             const char* signs[] = {"", "7", "#"};
             for (int i = 0; i < 3; ++i) {
                 const double x = w / 2 + (i - 1) * 300;
                 auto disc = engine::Ellipse::create(&g, x, h / 2, h - 8, h - 8);
                 disc->setFill(engine::LinearGradient{rgb(255, 210, 80), rgb(200, 120, 10)});
                 disc->setStroke(kGold, 4);
                 // The first column tells of chips: the chip's sign.
                 if (i == 0) {
                     chipMark(g, x, h / 2, h * 0.2, kWhite);
                 } else {
                     letter(g, signs[i], x, h / 2, h * 0.42, kWhite);
                 }
             }
         }},
        // A soft shaft of light standing behind the first three boxes, brighter
        // than the glow all boxes have. Beam and glow stay narrower than the
        // boxes' 124-unit step: the next box's light would wash out this
        // box's place plate and prizes.
        {p + "infolayer/beam", 240, 400, [](engine::Group& g, double w, double h) {
             engine::Ellipse::create(&g, w / 2, h / 2, w, h)
                 ->setFill(engine::RadialGradient{rgb(255, 200, 255, 0.5), rgb(255, 200, 255, 0)});
         }},
        {p + "infolayer/bg_glow", 240, 400, glow(kPink)},
        {p + "infolayer/separator", 180, 4, bar(kPink)},
        {p + "roundwinlayer/2", 120, 120, icon(rgb(230, 230, 235), rgb(120, 120, 130), "2")},
        {p + "roundwinlayer/laurels", 300, 200, glow(kGold)},
        {p + "roundwinlayer/winlayer_bg", 760, 520, panel(kPlum, kNight)},
        // The reached goal's layer: its panel holds the texts from 120 units
        // above the centre to the button 95 below; the full bar reads "100%".
        {p + "winlayer/win_bg", 840, 600, panel(kPlum, kNight)},
        {p + "winlayer/win_bar", 360, 36, bar(kPink)},
    };
}

}  // namespace

std::vector<PackAddition> personalJackpotPackAdditions() {
    return {{"personaljackpots", personalJackpots(), {}}, {"pjpleague", jackpotLeague(), {}}};
}

}  // namespace artwork

#include "tools/testserver/artwork/dbcClassicRaffleArtwork.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "tools/artwork/ArtworkKit.h"
#include "tools/artwork/calendarSoundsArtwork.h"

namespace artwork {

namespace {

constexpr int kDensity = 2;

Paint plate(engine::Color top, engine::Color bottom, const std::string& word = {}) {
    return wordedOn(gradientPlate(top, bottom, kWhite, 0.15), word, kWhite, 0.4);
}

// A board standing on the screen's bottom edge: rounded and rimmed all
// round, its foot a little above the picture's lower edge, so the whole
// board shows on the screen.
void standingBoard(engine::Group& g, double w, double h, engine::Color top, engine::Color bottom) {
    const double foot = 6 * kDensity;
    auto shape = engine::RoundedRect::create(&g, w / 2, (h - foot) / 2, w - 6, h - foot - 6, h * 0.1);
    shape->setFill(engine::LinearGradient{top, bottom});
    shape->setStroke(kWhite, 4);
}

// A headline plate for the screen's top edge: whole, rim and corners all
// round, a little below the picture's upper edge, its word across it.
Paint headlinePlate(engine::Color top, engine::Color bottom, std::string word) {
    return [=](engine::Group& g, double w, double h) {
        auto shape = engine::RoundedRect::create(&g, w / 2, h * 0.56, w - 6, h * 0.88 - 6, h * 0.3);
        shape->setFill(engine::LinearGradient{top, bottom});
        shape->setStroke(kWhite, 4);
        fitWidth(*letter(g, word, w / 2, h * 0.56, h * 0.45, kWhite), w * 0.85);
    };
}

// A ticket: a golden plate with four symbol dots, centred at (x, y).
void ticket(engine::Group& g, double x, double y, double w, double h, double degrees, engine::Color dots) {
    auto plate = engine::RoundedRect::create(&g, x, y, w, h, h * 0.18);
    plate->setFill(engine::LinearGradient{rgb(240, 190, 80), rgb(200, 120, 40)});
    plate->setStroke(rgb(120, 60, 20), std::max(1.0, h * 0.05));
    plate->setRotation(degrees);
    for (int i = 0; i < 4; ++i) {
        const double dx = (i - 1.5) * w * 0.21;
        const double rad = degrees * std::numbers::pi / 180;
        engine::Circle::create(&g, x + dx * std::cos(rad), y + dx * std::sin(rad), h * 0.15)->setFill(dots);
    }
}

// The right picture of the halloween introduction: what the draw wins,
// stacks of chips or a wrapped prize, between its text at the top and the
// page's button at the bottom.
Paint stepPrize(engine::Color top, engine::Color bottom, bool chips) {
    return [=](engine::Group& g, double w, double h) {
        standingBoard(g, w, h, top, bottom);
        if (chips) {
            for (const auto& [x, count] : {std::pair{0.3, 3}, std::pair{0.5, 5}, std::pair{0.7, 4}}) {
                for (int i = 0; i < count; ++i) {
                    auto chip = engine::Ellipse::create(&g, w * x, h * (0.72 - 0.045 * i), w * 0.18, h * 0.06);
                    chip->setFill(engine::LinearGradient{rgb(230, 60, 60), rgb(150, 20, 30)});
                    chip->setStroke(kWhite, std::max(1.0, h * 0.012));
                }
            }
            return;
        }
        box(g, w / 2, h * 0.6, w * 0.36, h * 0.24, engine::LinearGradient{rgb(120, 60, 200), rgb(70, 30, 130)});
        box(g, w / 2, h * 0.46, w * 0.42, h * 0.07, engine::LinearGradient{rgb(140, 80, 220), rgb(90, 40, 150)});
        box(g, w / 2, h * 0.56, w * 0.06, h * 0.32, kGold);
    };
}

// A step card of the summer and christmas introductions: its picture in
// the upper part (a star traded for a ticket, a ticket with its symbols, the
// live video), the page writes the step's texts under it.
Paint raffleStep(int step, engine::Color top, engine::Color bottom) {
    return [=](engine::Group& g, double w, double h) {
        plate(top, bottom)(g, w, h);
        const double y = h * 0.26;
        if (step == 1) {
            polygon(g, starPoints(w * 0.24, y, h * 0.1, h * 0.045))->setFill(kGold);
            strokes(g, {{w * 0.38, y}, {w * 0.5, y}}, kWhite, std::max(2.0, h * 0.015));
            polygon(g, {{w * 0.5, y - h * 0.035}, {w * 0.57, y}, {w * 0.5, y + h * 0.035}})->setFill(kWhite);
            ticket(g, w * 0.74, y, w * 0.26, h * 0.11, 0, bottom);
        } else if (step == 2) {
            ticket(g, w / 2, y, w * 0.62, h * 0.17, -6, bottom);
        } else {
            auto screen = engine::RoundedRect::create(&g, w / 2, y, w * 0.56, h * 0.24, h * 0.03);
            screen->setFill(rgb(20, 20, 35));
            screen->setStroke(kWhite, std::max(1.0, h * 0.012));
            polygon(g, {{w * 0.45, y - h * 0.06}, {w * 0.58, y}, {w * 0.45, y + h * 0.06}})->setFill(kWhite);
            for (int i = 0; i < 3; ++i) {
                auto ball = engine::Circle::create(&g, w * (0.34 + 0.16 * i), y + h * 0.16, h * 0.04);
                ball->setFill(engine::LinearGradient{kGold, rgb(200, 120, 20)});
            }
        }
    };
}

// The left picture of the halloween introduction: three rows, each a
// drawing beside the free half where its step's text stands (the view
// places the texts there): a star turning into a ticket, one ticket with its
// four symbols, a fan of tickets.
Paint starForTicket(engine::Color top, engine::Color bottom) {
    return [=](engine::Group& g, double w, double h) {
        standingBoard(g, w, h, top, bottom);
        const double row1 = h * 0.19, row2 = h * 0.48, row3 = h * 0.77;
        polygon(g, starPoints(w * 0.12, row1, h * 0.08, h * 0.035))->setFill(kGold);
        strokes(g, {{w * 0.2, row1}, {w * 0.28, row1}}, kWhite, std::max(2.0, h * 0.012));
        polygon(g, {{w * 0.28, row1 - h * 0.035}, {w * 0.33, row1}, {w * 0.28, row1 + h * 0.035}})->setFill(kWhite);
        ticket(g, w * 0.42, row1, w * 0.14, h * 0.09, 0, top);
        // The four symbols of one ticket, each its own shape.
        auto plate = engine::RoundedRect::create(&g, w * 0.76, row2, w * 0.34, h * 0.15, h * 0.03);
        plate->setFill(engine::LinearGradient{rgb(240, 190, 80), rgb(200, 120, 40)});
        plate->setStroke(rgb(120, 60, 20), 2);
        const double step = w * 0.075, s = h * 0.035;
        const double x0 = w * 0.76 - 1.5 * step;
        engine::Circle::create(&g, x0, row2, s)->setFill(rgb(200, 40, 60));
        polygon(g, starPoints(x0 + step, row2, s * 1.2, s * 0.5))->setFill(rgb(60, 30, 110));
        polygon(g, {{x0 + 2 * step, row2 - s}, {x0 + 2 * step + s, row2}, {x0 + 2 * step, row2 + s},
                    {x0 + 2 * step - s, row2}})
            ->setFill(rgb(30, 120, 60));
        box(g, x0 + 3 * step, row2, s * 1.7, s * 1.7, rgb(40, 80, 170));
        for (const auto& [dx, degrees] : {std::pair{-0.08, -14.0}, std::pair{0.0, 0.0}, std::pair{0.08, 14.0}}) {
            ticket(g, w * (0.22 + dx), row3 + std::abs(dx) * h * 0.3, w * 0.2, h * 0.1, degrees, top);
        }
    };
}

// The pumpkin edition steps its ticket rows and empty slots 10 units closer
// than their picture's height: the plate (as high as the other editions'
// whole ticket, so the symbols fit on it) stands in the middle of a taller
// picture, and the rows stand apart instead of each lying on the one before.
constexpr int kPumpkinRow = 50;
constexpr double kPumpkinPlate = 36;
Paint slimPlate(engine::Color top, engine::Color bottom, double plateHeight = kPumpkinPlate) {
    return [=](engine::Group& g, double w, double h) {
        const double high = plateHeight * kDensity;
        auto shape = engine::RoundedRect::create(&g, w / 2, h / 2, w - 6, high - 6, high * 0.15);
        shape->setFill(engine::LinearGradient{top, bottom});
        shape->setStroke(kWhite, 4);
    };
}

// The buy row's button: its word on the left half, and on the right half,
// where the row writes the price, a star at the far end that names the
// currency the price is in.
// The star is the theme's currency star: green in the pumpkin edition, gold
// in the others.
Paint buyTicketPlate(engine::Color top, engine::Color bottom, std::string word, bool greenStar) {
    return [=](engine::Group& g, double w, double h) {
        gradientPlate(top, bottom, kWhite, 0.15)(g, w, h);
        fitWidth(*letter(g, word, w / 4 + 2, h / 2, h * 0.4, kWhite), w / 2 - 14);
        // On a dark disc, so the star stands out from the button's green.
        engine::Circle::create(&g, w - h * 0.5, h / 2, h * 0.33)->setFill(rgb(25, 60, 30));
        auto star = polygon(g, starPoints(w - h * 0.5, h / 2, h * 0.28, h * 0.12));
        star->setFill(greenStar ? engine::LinearGradient{rgb(170, 255, 130), rgb(60, 170, 40)}
                                : engine::LinearGradient{rgb(255, 240, 150), rgb(230, 170, 30)});
        star->setStroke(kWhite, 2);
    };
}

struct Colours {
    engine::Color box, deepBox, ticket, deepTicket;
};

Colours coloursOf(const std::string& theme) {
    if (theme == "summer19") return {rgb(30, 110, 190), rgb(10, 50, 110), rgb(250, 250, 240), rgb(210, 220, 230)};
    if (theme == "xmas18") return {rgb(120, 40, 60), rgb(60, 15, 30), rgb(250, 240, 220), rgb(220, 200, 170)};
    return {rgb(60, 25, 90), rgb(25, 10, 45), rgb(240, 190, 80), rgb(200, 120, 40)};
}

// A box's foot: a fade into its dark colour over the last rows of its list,
// so that a row the list's edge cuts sinks into the box; it ends above the
// box's rim and stays clear of its rounded corners, so the rim still shows.
constexpr int kFootHigh = 40;
// The winners' foot: a light fade over the rim's last units only, as their
// list ends above it with its last row whole.
Paint lightFootFade(engine::Color deep) {
    return [deep](engine::Group& g, double w, double h) {
        engine::RoundedRect::create(&g, w / 2, h * 0.35, w * 0.9, h * 0.7, h * 0.3)
            ->setFill(engine::LinearGradient{engine::Color{deep.r, deep.g, deep.b, 0}, deep});
    };
}
// `solidTo` is the share of the height the dark part reaches: a foot lifted
// off the rim is dark to its end, or the row cut at the list's edge would
// show below it.
Paint footFade(engine::Color deep, double solidTo = 0.82) {
    return [deep, solidTo](engine::Group& g, double w, double h) {
        const double fadeEnd = h * 0.5, solidEnd = h * solidTo, wide = w * 0.96, corner = (solidEnd - fadeEnd) * 0.4;
        engine::Rect::create(&g, w / 2, fadeEnd / 2, wide, fadeEnd)
            ->setFill(engine::LinearGradient{engine::Color{deep.r, deep.g, deep.b, 0}, deep});
        engine::Rect::create(&g, w / 2, (fadeEnd + solidEnd - corner) / 2, wide, solidEnd - corner - fadeEnd)->setFill(deep);
        engine::RoundedRect::create(&g, w / 2, (fadeEnd + solidEnd) / 2, wide, solidEnd - fadeEnd, corner)->setFill(deep);
    };
}

// The first Christmas edition writes its six drawn numbers in black 64
// units below the winners' box top, 20 below the middle of the plate under
// their label: the plate's picture reaches down to carry a pale strip there,
// so the strip shows with the numbers and not on a box without them. Its
// label plate is lower than the other editions', so a gap stays between it
// and the title's plaque above.
constexpr int kStripBelow = 20, kLabelPlateHigh = 22, kStripLabelHigh = 17;
Paint labelWithStrip(engine::Color top, engine::Color bottom) {
    return [=](engine::Group& g, double w, double h) {
        const double unit = kDensity, middle = h / 2;
        auto label = engine::RoundedRect::create(&g, w / 2, middle, w - 6, kStripLabelHigh * unit - 6, kStripLabelHigh * unit * 0.15);
        label->setFill(engine::LinearGradient{top, bottom});
        label->setStroke(kWhite, 4);
        auto strip = engine::RoundedRect::create(&g, w / 2, middle + kStripBelow * unit, w - 2 * unit, 18 * unit, 9 * unit);
        strip->setFill(engine::LinearGradient{rgb(250, 245, 230), rgb(225, 215, 195)});
        strip->setStroke(kGold, unit);
    };
}

// A plate drawn with a clear band of the given share of its height above
// and below it: lists that step their rows by the picture's height (or
// less) then still show a gap between the plates.
Paint bandedPlate(Paint plate, double share) {
    return [plate, share](engine::Group& g, double w, double h) {
        auto inner = engine::Group::create(&g);
        inner->setPosition(0, h * share);
        plate(*inner, w, h * (1 - 2 * share));
    };
}

// The Christmas edition writes its box titles (and the live draw's date) in
// violet with a white rim near the box's top, `y` units below it: a snowy
// plaque there carries them, which the dark red box would swallow. The
// plaques end above what the boxes hold under their titles (the winners'
// label plate 37 units below the top, the video 29 below it).
Paint withTitlePlaque(Paint plate, bool plaque, double y = 20, double high = 20) {
    return [=](engine::Group& g, double w, double h) {
        plate(g, w, h);
        if (!plaque) return;
        auto snow = engine::RoundedRect::create(&g, w / 2, y * kDensity, w * 0.6, high * kDensity, high / 2 * kDensity);
        snow->setFill(engine::LinearGradient{rgb(255, 252, 250), rgb(230, 220, 230)});
        snow->setStroke(kGold, 2);
    };
}

// A won ticket's mark: a white tick on green.
void checkDisc(engine::Group& g, double w, double h) {
    wordedDisc(rgb(110, 220, 100), rgb(40, 140, 40), "")(g, w, h);
    strokes(g, {{w * 0.27, h * 0.52}, {w * 0.44, h * 0.7}, {w * 0.74, h * 0.32}}, kWhite, w * 0.13);
}

// A ticket still waiting for its draw: a clock face on orange.
void clockDisc(engine::Group& g, double w, double h) {
    wordedDisc(rgb(250, 200, 80), rgb(200, 130, 20), "")(g, w, h);
    auto face = engine::Circle::create(&g, w / 2, h / 2, w * 0.27);
    face->setFill(kWhite);
    const auto hand = rgb(150, 80, 10);
    strokes(g, {{w / 2, h * 0.3}, {w / 2, h / 2}, {w * 0.66, h * 0.58}}, hand, w * 0.08);
}

}  // namespace

bool drawDbcClassicRafflePictures(const std::filesystem::path& pack, const std::string& theme) {
    const auto c = coloursOf(theme);
    // A decided ticket's plate: the summer and Christmas editions write its
    // numbers on it in a dim violet, which reads on a pale grey only.
    const bool numbered = theme == "summer19" || theme == "xmas18";
    const auto grey = numbered ? rgb(225, 220, 230) : rgb(150, 140, 160);
    const auto deepGrey = numbered ? rgb(185, 178, 195) : rgb(100, 90, 110);
    const bool pumpkin = theme == "halloween19";
    const int rowHigh = pumpkin ? kPumpkinRow : 36;
    // The summer and Christmas lists overlap their rows by 2 and stack the
    // empty slots edge to edge: their plates keep clear of the picture's edges.
    const auto rowPlate = [pumpkin](engine::Color top, engine::Color bottom) {
        return pumpkin ? slimPlate(top, bottom) : bandedPlate(plate(top, bottom), 0.09);
    };
    std::vector<Picture> main = {
        {"bg_lottery", 220, 236, withTitlePlaque(plate(c.box, c.deepBox), theme == "xmas18")},
        // The Christmas edition lifts its foot 10 off the rim and ends its list
        // 5 above the foot's end, below where the usual dark part stops.
        {"bg_lottery_bottom", 184, kFootHigh, footFade(c.deepBox, theme == "xmas18" ? 1.0 : 0.82)},
        {"bg_winner", 190, 236, withTitlePlaque(plate(c.box, c.deepBox), theme == "xmas18")},
        // The Christmas edition lifts its fader 10 above the box's edge, where
        // a full height would dim the third winner's numbers: a thin fade.
        {"bg_winner_bottom", 156, theme == "xmas18" ? 8 : 20, lightFootFade(c.deepBox)},
        {"ticket_active", 170, rowHigh, rowPlate(c.ticket, c.deepTicket)},
        {"ticket_active_win", 170, rowHigh, rowPlate(rgb(250, 220, 90), rgb(200, 150, 30))},
        {"ticket_old", 170, rowHigh, rowPlate(grey, deepGrey)},
        {"ticket_slot_main", 170, rowHigh, rowPlate(rgb(90, 80, 110), rgb(60, 50, 80))},
        {"ico_check", 18, 18, checkDisc},
        {"ico_x", 18, 18, wordedDisc(rgb(230, 80, 70), rgb(150, 30, 30), "x")},
        {"ico_pending", 18, 18, clockDisc},
        theme == "xmas18"
            ? Picture{"bg_winner_numbers_bg", 130, 2 * (kStripBelow + 9) + 2, labelWithStrip(rgb(20, 10, 30), rgb(40, 20, 60))}
            // Clear of the drawn boards just below it.
            : Picture{"bg_winner_numbers_bg", 130, kLabelPlateHigh, bandedPlate(plate(rgb(20, 10, 30), rgb(40, 20, 60)), 0.1)},
        {"bg_avatar", 26, 26, wordedDisc(c.box, c.deepBox, "")},
        {"btn_video", 28, 20, [](engine::Group& g, double w, double h) {
             // A play button: a white triangle on the red plate.
             plate(rgb(220, 50, 50), rgb(150, 20, 20))(g, w, h);
             polygon(g, {{w * 0.4, h * 0.28}, {w * 0.4, h * 0.72}, {w * 0.64, h * 0.5}})->setFill(kWhite);
         }},
    };
    for (const std::string locale : {"de", "en"}) {
        main.push_back({"btn_buyticket_" + locale, 170, 36,
                        buyTicketPlate(rgb(110, 200, 90), rgb(40, 130, 40), locale == "de" ? "Los kaufen" : "Buy ticket", pumpkin)});
    }
    // The drawn values show their symbols at well under half size on the
    // gold strips: a digit filling most of its disc still reads there.
    const auto symbolDisc = [](engine::Color face, engine::Color rim, std::string digit) -> Paint {
        return [=](engine::Group& g, double w, double h) {
            wordedDisc(face, rim, "")(g, w, h);
            letter(g, digit, w / 2, h / 2, h * 0.62, kWhite);
        };
    };
    std::vector<Picture> symbols;
    for (int n = 1; n <= 9; ++n) {
        const std::string name = "symbol_" + std::to_string(n);
        symbols.push_back({name, 30, 30, symbolDisc(rgb(110, 90, 140), rgb(60, 45, 80), std::to_string(n))});
        symbols.push_back({name + "_active", 30, 30, symbolDisc(kGold, rgb(200, 120, 20), std::to_string(n))});
    }
    std::vector<Picture> intro = {
        {"step1_bg", 150, 190, raffleStep(1, c.box, c.deepBox)},
        {"step2_bg", 150, 190, raffleStep(2, c.box, c.deepBox)},
        {"step3_bg", 150, 190, raffleStep(3, c.box, c.deepBox)},
        // The foreground pictures rise from the bottom edge to just below the
        // headline; dark enough that the pale pink texts on them read.
        {"fg_raffle", 300, 260, starForTicket(rgb(90, 50, 130), rgb(50, 25, 80))},
        {"fg_raffle_prize", 200, 260, stepPrize(rgb(150, 60, 20), rgb(80, 25, 10), false)},
        {"fg_raffle_chips", 200, 260, stepPrize(rgb(130, 85, 25), rgb(70, 40, 10), true)},
    };
    for (const std::string locale : {"de", "en"}) {
        intro.push_back({"headline-" + locale, 300, 55,
                         headlinePlate(rgb(240, 120, 30), rgb(170, 60, 10), locale == "de" ? "So geht's" : "How it works")});
    }
    std::vector<Picture> bet = {{"bet_ball", 30, 30, wordedDisc(rgb(250, 250, 250), rgb(200, 200, 210), "")}};
    std::vector<Picture> tip;
    if (theme == "xmas18") {
        // The six-of-49 sheet: the sheet, a field, the two strokes of its cross and the buttons.
        // The sheet is a little lower than the screen, so its frame shows
        // whole above and below its content.
        const auto ink = rgb(200, 30, 40);
        bet.push_back({"bet_bg", 440, 304, plate(rgb(250, 245, 230), rgb(230, 220, 200))});
        bet.push_back({"bet_field", 28, 24, plate(rgb(255, 255, 255), rgb(235, 235, 235))});
        // Each stroke leaves the field's middle free, so the crossed
        // number stays readable under its cross.
        const auto stroke = [ink](double x0, double y0, double x1, double y1) {
            return [=](engine::Group& g, double w, double h) {
                const auto at = [&](double t) { return engine::Point{w * (x0 + (x1 - x0) * t), h * (y0 + (y1 - y0) * t)}; };
                strokes(g, {at(0), at(0.26)}, ink, 3 * kDensity);
                strokes(g, {at(0.74), at(1)}, ink, 3 * kDensity);
            };
        };
        bet.push_back({"x1", 24, 20, stroke(0.08, 0.08, 0.92, 0.92)});
        bet.push_back({"x2", 24, 20, stroke(0.92, 0.08, 0.08, 0.92)});
        bet.push_back({"bet_btn1", 130, 34, plate(rgb(60, 80, 140), rgb(20, 30, 70))});
        bet.push_back({"bet_btn2", 130, 34, plate(rgb(110, 200, 90), rgb(40, 130, 40))});
        tip.push_back({"tip_layer_bg", 300, 240, plate(c.box, c.deepBox)});
    }
    // The buy-ticket page. The pale tickets of summer and Christmas carry
    // their number in a dark ink, the pumpkin's golden one in white.
    const bool paleTicket = theme == "summer19" || theme == "xmas18";
    const auto ink = paleTicket ? rgb(200, 60, 80) : kWhite;
    const Paint losIcon = [c, ink](engine::Group& g, double w, double h) {
        // A ticket: notches in the page's colour at both ends, its stub
        // marked off by a dashed line, a star on its face.
        gradientPlate(c.ticket, c.deepTicket, kWhite, 0.15)(g, w, h);
        for (const double x : {0.0, w}) engine::Circle::create(&g, x, h / 2, h * 0.16)->setFill(c.box);
        for (int i = 0; i < 4; ++i) box(g, w * 0.3, h * (0.22 + 0.19 * i), w * 0.02, h * 0.1, ink);
        polygon(g, starPoints(w * 0.62, h * 0.52, h * 0.3, h * 0.13))->setFill(ink);
    };
    // Wide enough for the star inside its lower right corner, right of the
    // yes button.
    std::vector<Picture> buy = {{"layer_bg", 360, 230, plate(c.box, c.deepBox)},
                                // Low enough to leave the question above it clear.
                                {"layer_bg_los_ico", 90, 46, losIcon}};
    // The live draw: its two boxes, the list's rows and the full-screen switch.
    // The summer edition's small tickets are as wide as its decided rows,
    // its tickets (170) at 0.8; the Christmas six numbers need the room of 150.
    const int smallWide = theme == "summer19" ? 136 : 150;
    std::vector<Picture> video = {
        {"bg_video", 220, 236, withTitlePlaque(plate(c.box, c.deepBox), theme == "xmas18", 16, 18)},
        {"bg_tickets", 190, 236, withTitlePlaque(plate(c.box, c.deepBox), theme == "xmas18")},
        {"bg_tickets_bottom", 156, kFootHigh, footFade(c.deepBox)},
        // As wide and high as the filled rows above them: the pumpkin edition
        // shows its tickets at 0.8, the others their small tickets whole.
        pumpkin ? Picture{"ticket_slot", 136, kPumpkinRow * 4 / 5, slimPlate(rgb(90, 80, 110), rgb(60, 50, 80), kPumpkinPlate * 0.8)}
                : Picture{"ticket_slot", smallWide, 30, plate(rgb(90, 80, 110), rgb(60, 50, 80))},
        {"ticket_active_small", smallWide, 30, plate(c.ticket, c.deepTicket)},
        {"ticket_active_small_win", smallWide, 30, plate(rgb(250, 220, 90), rgb(200, 150, 30))},
        {"btn_fullscreen", 20, 20, fullScreenSwitch},
    };
    // xmas18 has its plate and star already.
    std::vector<Picture> top;
    if (theme != "xmas18") {
        top = {{theme == "halloween19" ? "count_bg" : "starcount_bg", 90, 30, plate(c.deepBox, c.box)},
               {"layer_bg_star", 60, 60, [](engine::Group& g, double w, double h) {
                    polygon(g, starPoints(w / 2, h / 2, w * 0.45, w * 0.2))
                        ->setFill(engine::LinearGradient{rgb(255, 240, 150), rgb(230, 170, 30)});
                }}};
    }
    for (auto* list : {&main, &symbols, &intro, &bet, &buy, &top, &tip, &video}) {
        for (auto& picture : *list) {
            picture.width *= kDensity;
            picture.height *= kDensity;
        }
    }
    bool ok = drawAll(pack / "lotterie" / "lottery_main", main);
    ok &= drawAll(pack / "lotterie" / "raffle_ticket_symbols", symbols);
    ok &= drawAll(pack / "how_to_layer" / "quillo", intro);
    ok &= drawAll(pack / "lotterie" / "lottery_bet", bet);
    ok &= drawAll(pack / "lotterie" / "buy_layer", buy);
    ok &= drawAll(pack, top);
    ok &= drawAll(pack / "lotterie" / "lottery_video_raffle", video);
    if (!tip.empty()) ok &= drawAll(pack / "lotterie" / "tip_layer", tip);
    // The buy page's sounds the theme's own set lacks.
    std::vector<Tone> tones;
    if (theme == "halloween19") tones = {{"jingle_zum_start_der_karte", 523, 784, 1.0}};
    if (theme == "xmas18") {
        tones = {{"clear_bling", 1200, 1800, 0.4}, {"mark1", 700, 500, 0.15}, {"mark2", 750, 520, 0.15},
                 {"mark3", 800, 540, 0.15}, {"mark", 650, 480, 0.15}};
    }
    return ok && (tones.empty() || writeTones(pack / "sounds", tones));
}

}  // namespace artwork

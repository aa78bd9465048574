// The temperature lottery's pack: the reward icons, lit and unlit, for the keys the
// test server's scale uses (lotteries by their chip prize, the other kinds
// as kind "_" value), the overview's, the teasers' and the win layer's
// pictures. Sizes are in pixels, twice the units the views place them in.
#include <string>
#include <utility>
#include <vector>

#include <cmath>

#include "tools/artwork/ArtworkKit.h"
#include "tools/testserver/artwork/packAdditions.h"
#include "tools/testserver/artwork/packAdditionsKit.h"
#include "engine/display/Shapes.h"

namespace artwork {
namespace {

// A palm: a bent trunk and five fronds fanning out from its crown, leaning
// towards `lean` (-1 left, 1 right) so the pair frames the plank.
Paint palm(double lean) {
    return [lean](engine::Group& g, double w, double h) {
        const double crownX = w * (0.5 + 0.12 * lean), crownY = h * 0.38;
        auto trunk = artwork::polygon(g, {{w * 0.44, h * 0.98}, {w * 0.56, h * 0.98}, {crownX + 4, crownY}, {crownX - 4, crownY}});
        trunk->setFill(engine::LinearGradient{engine::Color{0.55, 0.38, 0.2, 1}, engine::Color{0.35, 0.22, 0.1, 1}});
        for (const double degrees : {-170.0, -130.0, -90.0, -50.0, -10.0}) {
            const double a = (degrees + 15 * lean) * 3.14159265358979 / 180, r = w * 0.42;
            const double tipX = crownX + std::cos(a) * r, tipY = crownY + std::sin(a) * r * 0.8 + r * 0.25;
            const double midX = (crownX + tipX) / 2, midY = (crownY + tipY) / 2;
            const double nx = -std::sin(a) * w * 0.07, ny = std::cos(a) * w * 0.07;
            auto frond = artwork::polygon(g, {{crownX, crownY}, {midX + nx, midY + ny}, {tipX, tipY}, {midX - nx, midY - ny}});
            frond->setFill(engine::LinearGradient{engine::Color{0.35, 0.75, 0.3, 1}, engine::Color{0.1, 0.4, 0.12, 1}});
        }
    };
}

// A thermometer standing on its bulb: a white glass tube with tick marks and
// the red column rising from the bulb.
void thermometer(engine::Group& g, double w, double h) {
    const double bulb = w * 0.46, tube = w * 0.46, foot = h - bulb;
    auto glass = engine::RoundedRect::create(&g, w / 2, (foot + 4) / 2, tube, foot - 4, tube / 2);
    glass->setFill(rgb(245, 245, 250));
    glass->setStroke(rgb(150, 160, 180), 2);
    auto column = engine::RoundedRect::create(&g, w / 2, foot - h * 0.3, tube * 0.45, h * 0.6, tube * 0.22);
    column->setFill(engine::LinearGradient{engine::Color{0.95, 0.3, 0.25, 1}, engine::Color{0.75, 0.1, 0.1, 1}});
    for (int n = 1; n <= 6; ++n) {
        const double y = tube + (foot - tube * 1.5) * n / 7;
        strokes(g, {{w / 2 + tube * 0.3, y}, {w / 2 + tube * 0.5, y}}, rgb(120, 130, 150), 2);
    }
    auto ball = engine::Circle::create(&g, w / 2, foot, bulb - 2);
    ball->setFill(engine::LinearGradient{engine::Color{0.95, 0.3, 0.25, 1}, engine::Color{0.7, 0.08, 0.08, 1}});
    ball->setStroke(rgb(150, 160, 180), 2);
}

// A lottery ticket standing upright: cream paper with a tear-off line
// between its stub and its body, and a red star.
void lotteryTicket(engine::Group& g, double w, double h) {
    auto paper = engine::RoundedRect::create(&g, w / 2, h / 2, w * 0.8, h * 0.9, w * 0.08);
    paper->setFill(engine::LinearGradient{rgb(255, 245, 215), rgb(235, 205, 140)});
    paper->setStroke(rgb(200, 140, 40), 2);
    for (double x = w * 0.2; x < w * 0.82; x += w * 0.12) box(g, x, h * 0.32, w * 0.06, 1.5, rgb(200, 140, 40));
    polygon(g, starPoints(w / 2, h * 0.63, w * 0.24, w * 0.1))->setFill(rgb(220, 50, 50));
}

// The super teaser's card with the scale's empty glass tube and its bulb,
// where the red column stands and the current degree reads. Tube and bulb
// sit where the teaser places the column: 30 units left of the card's
// middle, the bulb 136 units below it.
Paint superCard() {
    return [](engine::Group& g, double w, double h) {
        panel(rgb(30, 120, 180), rgb(10, 40, 90))(g, w, h);
        const double x = w / 2 - 60, bulbY = h / 2 + 272;
        auto glass = engine::RoundedRect::create(&g, x, (34 + bulbY) / 2, 34, bulbY - 34, 17);
        glass->setFill(rgb(200, 225, 245, 0.35));
        glass->setStroke(rgb(220, 235, 250), 2);
        auto bulb = engine::Circle::create(&g, x, bulbY, 27);
        bulb->setFill(engine::LinearGradient{engine::Color{0.95, 0.3, 0.25, 1}, engine::Color{0.7, 0.08, 0.08, 1}});
        bulb->setStroke(rgb(220, 235, 250), 2);
    };
}

}  // namespace

std::vector<PackAddition> thermometerPackAdditions() {
    using namespace additions;
    struct Key {
        const char* key;
        const char* sign;
        engine::Color colour;
    };
    // The lotteries pay chips, so their icons carry a chip's sign (drawn below, no letter);
    // the other rewards' icons name their value, as their key does.
    const std::vector<Key> keys = {{"5000", "", rgb(255, 200, 60)},        {"10000", "", rgb(255, 160, 40)},
                                   {"payment_5", "+5%", rgb(90, 200, 120)}, {"xpbooster_2", "x2", rgb(90, 160, 255)},
                                   {"jackpot_10", "+10%", rgb(230, 90, 160)}};
    std::vector<Picture> icons;
    for (const auto& k : keys) {
        const std::string name = std::string("thermometerevent/icons/ico_") + k.key;
        const bool chips = std::string(k.sign).empty();
        const auto face = [&](engine::Color top, engine::Color bottom) {
            Paint p = icon(top, bottom, k.sign);
            return chips ? withChipMark(p, kWhite, 0.28) : p;
        };
        icons.push_back({name + "_on", 80, 80, face(k.colour, rgb(40, 30, 70))});
        icons.push_back({name + "_off", 80, 80, face(rgb(150, 150, 160), rgb(60, 60, 70))});
    }
    // The overview's frame and its terms page.
    const std::vector<Picture> overview = {
        // A dark band under the tab bar, so the tabs' gold script reads on
        // it; clear of the frame's rim above it.
        {"thermometerevent/overlaybg", 1000, 560,
         [](engine::Group& g, double w, double h) {
             panel(rgb(40, 150, 190), rgb(10, 60, 100))(g, w, h);
             engine::RoundedRect::create(&g, w / 2, h * 0.0786, w * 0.72, h * 0.075, h * 0.0375)
                 ->setFill(engine::LinearGradient{rgb(10, 35, 70), rgb(15, 50, 85)});
         }},
        {"thermometerevent/info_plank_small", 200, 56, panel(rgb(170, 120, 60), rgb(110, 70, 30))},
        {"thermometerevent/position_rays", 240, 240, glow(rgb(255, 230, 120))},
        {"thermometerevent/position_thermometer", 50, 200, thermometer},
        {"thermometerevent/info_temp_circle", 200, 200, glow(rgb(120, 220, 255))},
        // A ticket card: warm and dark enough for its white count.
        {"thermometerevent/info_lose_bg", 80, 96, panel(rgb(235, 150, 60), rgb(185, 95, 30))},
        // A coconut: the brown shell with its three dark eyes.
        // A decoration, not a button: palm leaves over two coconuts, with no
        // plate or rim that would read as something to tap.
        {"thermometerevent/overlaycoconut", 120, 120,
         [](engine::Group& g, double w, double h) {
             for (const auto& [tipX, tipY] : {std::pair{0.05, 0.45}, std::pair{0.3, 0.08}, std::pair{0.7, 0.08},
                                              std::pair{0.95, 0.45}}) {
                 polygon(g, {{w * 0.5, h * 0.5}, {w * (0.5 + (tipX - 0.5) * 0.55), h * (0.5 + (tipY - 0.5) * 0.55) - 8},
                             {w * tipX, h * tipY}, {w * (0.5 + (tipX - 0.5) * 0.55) + 6, h * (0.5 + (tipY - 0.5) * 0.55) + 6}})
                     ->setFill(rgb(60, 160, 70));
             }
             for (const double x : {0.4, 0.6}) {
                 auto nut = engine::Ellipse::create(&g, w * x, h * 0.68, w * 0.26, h * 0.24);
                 nut->setFill(engine::LinearGradient{rgb(150, 100, 50), rgb(80, 50, 20)});
                 engine::Circle::create(&g, w * x, h * 0.64, w * 0.025)->setFill(rgb(40, 25, 10));
             }
         }},
        // the location page
        // A caption under the temperature, not a button: no plate to tap.
        {"thermometerevent/position_text_de", 220, 60, wordedOn({}, "Dein Ort zählt!", rgb(255, 220, 110), 0.45)},
        {"thermometerevent/position_text_en", 220, 60, wordedOn({}, "Your place counts!", rgb(255, 220, 110), 0.45)},
        // the winners page
        // A pill with its arrow at the end: the day's label fits between.
        {"thermometerevent/overlaybackbutton", 120, 40,
         [](engine::Group& g, double w, double h) {
             gradientPlate(rgb(250, 200, 80), rgb(190, 120, 30), kWhite, 0.5)(g, w, h);
             letter(g, "<", h * 0.4, h / 2, h * 0.5, rgb(90, 50, 10));
         }},
        {"thermometerevent/info_gewinner_player", 72, 72, glow(rgb(255, 255, 255))},
        {"thermometerevent/info_gewinner_lose", 40, 48, lotteryTicket},
        {"thermometerevent/info_gewinner_bg", 260, 60, panel(rgb(40, 110, 160), rgb(20, 60, 100))},
    };
    icons.insert(icons.end(), overview.begin(), overview.end());
    // The super teaser's scale and panels and the top teaser's overlay.
    std::vector<Picture> teasers = {
        {"thermometerevent/super_bg", 360, 620, superCard()},
        // The header keeps inside the card's rim at the card's top right.
        {"thermometerevent/header_de", 144, 44, headline("TEMPERATUR", rgb(250, 180, 60), rgb(200, 90, 30))},
        {"thermometerevent/header_en", 144, 44, headline("TEMPERATURE", rgb(250, 180, 60), rgb(200, 90, 30))},
        {"thermometerevent/blue_arrow_big", 48, 32, icon(rgb(80, 170, 255), rgb(20, 70, 160), "<")},
        {"thermometerevent/blue_arrow_small", 32, 24, icon(rgb(120, 190, 255), rgb(40, 90, 170), "<")},
        {"thermometerevent/lose_counter", 36, 36, icon(rgb(240, 60, 60), rgb(140, 20, 20), "")},
        {"thermometerevent/bar_fill", 24, 546, bar(rgb(230, 50, 40))},
        {"thermometerevent/display_small", 144, 92, panel(rgb(20, 70, 120), rgb(10, 30, 60))},
        {"thermometerevent/active_badge", 52, 20, panel(rgb(90, 200, 90), rgb(30, 110, 30))},
        {"thermometerevent/super_infobutton", 140, 48, button("INFO")},
        {"thermometerevent/topteaser_overlay", 150, 83, panel(rgb(250, 170, 40), rgb(210, 110, 10))},
    };
    for (int n = 1; n <= 15; ++n) {
        // Warm at the top of the scale, cool at its foot.
        const int warm = 80 + n * 11;
        teasers.push_back({"thermometerevent/tab_" + std::to_string(n), 88, 32,
                           panel(rgb(warm, 90, 255 - warm), rgb(30, 30, 60))});
    }
    // The win layer.
    const std::vector<Picture> win = {
        {"thermometerevent/win_layer/win_bg", 1140, 640, glow(rgb(255, 210, 90))},
        {"thermometerevent/win_layer/win_palm_top_left", 120, 120, palm(-1)},
        {"thermometerevent/win_layer/win_palm_top_right", 120, 120, palm(1)},
        {"thermometerevent/win_layer/win_plank_top", 500, 176, panel(rgb(170, 120, 60), rgb(110, 70, 30))},
        {"thermometerevent/win_layer/beam1", 12, 60, bar(rgb(255, 240, 170))},
        {"thermometerevent/win_layer/spark1", 12, 12, glow(rgb(255, 255, 220))},
        {"thermometerevent/win_layer/spark2", 12, 12, glow(rgb(255, 230, 150))},
        // The winning ticket.
        {"thermometerevent/win_layer/win_lose_full", 140, 88, headline("LOS", rgb(250, 240, 210), rgb(210, 190, 140))},
        {"thermometerevent/win_layer/win_plank_bottom", 520, 116, panel(rgb(170, 120, 60), rgb(110, 70, 30))},
        {"thermometerevent/win_layer/win_palm_bottom_left", 120, 120, palm(-1)},
        {"thermometerevent/win_layer/win_palm_bottom_right", 120, 120, palm(1)},
    };
    icons.insert(icons.end(), teasers.begin(), teasers.end());
    icons.insert(icons.end(), win.begin(), win.end());
    return {{"thermometerevent", icons, {}}};
}

}  // namespace artwork

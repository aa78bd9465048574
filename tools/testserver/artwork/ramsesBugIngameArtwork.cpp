#include "tools/testserver/artwork/ramsesBugIngameArtwork.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/artwork/ArtworkKit.h"
#include "tools/artwork/sideBarPanelArtwork.h"

namespace artwork {
namespace {

const engine::Color kSand = rgb(220, 180, 110), kDune = rgb(150, 100, 50), kNile = rgb(30, 120, 150);

// A round stone halo behind the flask, studded with carved signs on the
// ring that shows round the glass, so no clipped ends peek out beside it.
void tablet(engine::Group& g, double w, double h, engine::Color carving) {
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2;
    auto stone = engine::Circle::create(&g, cx, cy, r - 1);
    stone->setFill(engine::LinearGradient{kSand, kDune});
    stone->setStroke(kGold, 2);
    for (int i = 0; i < 12; ++i) {
        const double a = i * std::numbers::pi / 6;
        engine::Circle::create(&g, cx + r * 0.92 * std::cos(a), cy + r * 0.92 * std::sin(a), r * 0.045)->setFill(carving);
    }
}

// A beetle seen from above: shell, head and six legs.
void beetle(engine::Group& g, double w, double h) {
    const engine::Color leg = rgb(40, 30, 20);
    for (const double y : {0.42, 0.55, 0.68}) {
        strokes(g, {{w * 0.05, h * (y - 0.08)}, {w * 0.95, h * (y + 0.08)}}, leg, 1.5);
        strokes(g, {{w * 0.95, h * (y - 0.08)}, {w * 0.05, h * (y + 0.08)}}, leg, 1.5);
    }
    auto shell = engine::RoundedRect::create(&g, w / 2, h * 0.58, w * 0.5, h * 0.6, w * 0.24);
    shell->setFill(engine::LinearGradient{rgb(60, 200, 160), rgb(10, 90, 80)});
    shell->setStroke(kGold, 1.5);
    engine::Circle::create(&g, w / 2, h * 0.22, w * 0.14)->setFill(rgb(20, 70, 60));
}

}  // namespace

bool drawRamsesBugIngameContent(const std::filesystem::path& contentFolder) {
    const auto ingame = contentFolder / "events" / "ramses-bug" / "ingame";
    const auto water = [](engine::Group& g, double w, double h) {
        box(g, w / 2, h / 2, w, h, engine::LinearGradient{rgb(90, 200, 230), kNile});
    };
    const Paint bubbles = bubbleSpray();
    const auto vessel = [](engine::Group& g, double w, double h) {
        // Dark glass under a bare rim, so the empty part of the flask does not
        // read as a white disc.
        engine::Circle::create(&g, w / 2, h / 2, w / 2 - 1)->setFill(engine::Color{0.1, 0.14, 0.22, 0.9});
        auto rim = engine::Circle::create(&g, w / 2, h / 2, w / 2 - 1);
        rim->setFill(engine::Color{0, 0, 0, 0});
        rim->setStroke(kGold, 3);
    };
    // A small bright glint on the glass's upper right, between the play
    // button and the rim, so no half-covered grey disc peeks out beside it.
    const auto gleam = [](engine::Group& g, double w, double h) {
        engine::Ellipse::create(&g, w * 0.7, h * 0.24, w * 0.14, w * 0.08)->setFill(engine::Color{1, 1, 1, 0.75});
    };
    bool ok = drawAll(ingame, {
        {"bg", 136, 300, sideBarPanel(gradientPlate(rgb(90, 60, 30), rgb(30, 20, 10), kGold, 0.05))},
        {"logo", 96, 40, wordedOn(gradientPlate(kSand, kDune, kGold), "Ramses", rgb(60, 30, 10))},
        {"info_btn", 28, 28, wordedDisc(rgb(40, 120, 220), rgb(10, 50, 120), "i")},
        {"hieroglyphics", 80, 80, [](engine::Group& g, double w, double h) { tablet(g, w, h, rgb(90, 50, 20)); }},
        {"hieroglyphics_glow", 80, 80, [](engine::Group& g, double w, double h) { tablet(g, w, h, kGold); }},
        {"bar_bg", 70, 70, vessel},
        {"bar_fill", 64, 64, water},
        {"bar_fill_bubble", 64, 64, bubbles},
        {"bar_fill_div", 64, 6, [](engine::Group& g, double w, double h) { box(g, w / 2, h / 2, w, h, kWhite); }},
        // The liquid's mask: shown below its middle, so moving it up fills the vessel.
        {"bar_fill_mask", 128, 320, [](engine::Group& g, double w, double h) {
             box(g, w / 2, h / 2, w, h, engine::Color{0, 0, 0, 1});
             box(g, w / 2, h * 0.75, w, h / 2, kWhite);
         }},
        {"bar_reflection", 70, 70, gleam},
        {"bar_play_btn", 40, 40, wordedDisc(rgb(120, 210, 70), rgb(40, 120, 20), ">")},
        {"bug_icon", 24, 24, beetle},
        {"bug_mask", 24, 24, maskBox(0, 0.5)},
        {"cta_btn", 96, 32, gradientPlate(rgb(120, 210, 70), rgb(40, 120, 20), kWhite)},
    });
    // The flag shows one of the event's bugs, not a letter.
    ok &= drawAll(ingame / "event_flag", {{"event_flag", 30, 44, [](engine::Group& g, double w, double h) {
                                               gradientPlate(kSand, kDune, kGold)(g, w, h);
                                               auto bug = engine::Circle::create(&g, w / 2, h / 2, w * 0.3);
                                               bug->setFill(engine::LinearGradient{rgb(170, 250, 245), rgb(40, 180, 190)});
                                               bug->setStroke(kGold, 1.5);
                                           }}});
    return ok;
}

}  // namespace artwork

#include "tools/testserver/artwork/treasurePathArtwork.h"

#include <vector>

#include "tools/artwork/ArtworkKit.h"
#include "tools/artwork/sideBarPanelArtwork.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"

namespace artwork {

namespace {

// The task's round gauge: the card fills it from below through a round
// window 77 units across, so the liquid is as large as the window.
// The gauge's gold: a deep amber, so the white task text written across
// the gauge stays readable when it is full. Its surface line is thin and no
// paler than the amber's top, so the text stays readable where it crosses it.
void liquid(engine::Group& g, double w, double h) {
    box(g, w / 2, h / 2, w, h, engine::LinearGradient{rgb(215, 130, 20), rgb(150, 70, 5)});
    box(g, w / 2, 1, w, 2, rgb(235, 160, 45));
}

// The gauge is a rounded square, not a disc: away from the stage's own slot
// the stage's square game tile stands on it, and the rim then frames the
// tile evenly instead of a disc's edges peeking out beside it.
constexpr double kGaugeCorner = 14;

void gaugeBack(engine::Group& g, double w, double h) {
    auto plate = engine::RoundedRect::create(&g, w / 2, h / 2, w - 2, h - 2, kGaugeCorner);
    plate->setFill(engine::LinearGradient{rgb(40, 15, 70), rgb(15, 5, 30)});
    // The empty round window the liquid rises in, so an empty gauge reads as
    // a glass waiting to fill and a part-filled one as liquid in that glass.
    auto window = engine::Circle::create(&g, w / 2, h / 2 - 1, 38.5);
    window->setFill(engine::LinearGradient{rgb(75, 40, 120), rgb(45, 20, 80)});
    window->setStroke(rgb(130, 90, 190), 1.5);
}

void gaugeRim(engine::Group& g, double w, double h) {
    auto ring = engine::RoundedRect::create(&g, w / 2, h / 2, w - 6, h - 6, kGaugeCorner - 2);
    ring->setFillColor(0, 0, 0, 0);
    ring->setStroke(kGold, 4);
}

// The glass's sheen under the gauge's upper rim: a thin crescent that
// follows the round window, bright at its crown and fading towards its
// tips, so over the empty gauge it reads as light on glass, not a plate.
void gloss(engine::Group& g, double w, double h) {
    constexpr int kSteps = 12;
    std::vector<engine::Point> points;
    for (int i = 0; i <= kSteps; ++i) {  // the outer edge, left to right
        const double t = static_cast<double>(i) / kSteps, u = 2 * t - 1;
        points.push_back({w * t, 1 + (h - 2) * u * u});
    }
    for (int i = kSteps; i >= 0; --i) {  // the inner edge back, flatter
        const double t = static_cast<double>(i) / kSteps, u = 2 * t - 1;
        points.push_back({w * t, h * 0.55 + (h * 0.45 - 1) * u * u});
    }
    auto shine = polygon(g, points);
    shine->setFill(engine::LinearGradient{engine::Color{1, 1, 1, 0.55}, engine::Color{1, 1, 1, 0}});
}

// A treasure chest: a wooden body with gold bands, a domed lid and a lock.
void chest(engine::Group& g, double w, double h) {
    auto lid = engine::RoundedRect::create(&g, w / 2, h * 0.3, w - 4, h * 0.5, h * 0.22);
    lid->setFill(engine::LinearGradient{rgb(170, 95, 40), rgb(110, 55, 20)});
    lid->setStroke(kGold, 2);
    auto body = engine::RoundedRect::create(&g, w / 2, h * 0.68, w - 4, h * 0.56, 4);
    body->setFill(engine::LinearGradient{rgb(150, 80, 30), rgb(90, 45, 15)});
    body->setStroke(kGold, 2);
    box(g, w * 0.22, h * 0.6, 5, h * 0.74, kGold);
    box(g, w * 0.78, h * 0.6, 5, h * 0.74, kGold);
    auto lock = engine::RoundedRect::create(&g, w / 2, h * 0.55, w * 0.18, h * 0.26, 3);
    lock->setFill(engine::LinearGradient{rgb(255, 230, 120), kDeepGold});
    box(g, w / 2, h * 0.58, 2, h * 0.1, rgb(60, 30, 10));
}

// An arrow pointing down at the button below it.
void arrowDown(engine::Group& g, double w, double h) {
    auto head = polygon(g, {{w * 0.3, 2}, {w * 0.7, 2}, {w * 0.7, h * 0.5}, {w - 2, h * 0.5}, {w / 2, h - 2},
                            {2, h * 0.5}, {w * 0.3, h * 0.5}});
    head->setFill(engine::LinearGradient{rgb(255, 230, 120), kDeepGold});
    head->setStroke(rgb(120, 60, 10), 2);
}

Paint labelled(const char* text, double size) {
    return [text, size](engine::Group& g, double w, double h) {
        bannerPlate(engine::Color{0.45, 0.2, 0.7, 1}, engine::Color{0.2, 0.05, 0.4, 1})(g, w, h);
        letter(g, text, w / 2, h / 2, size, kGold);
    };
}

// The card puts the info button 111 up and the logo's middle 90 up: the
// logo's plate fills the picture's lower part only, so the button stands
// above its right end instead of on its rim.
Paint pathLogoBelowInfo(const char* text) {
    return [text](engine::Group& g, double w, double h) {
        constexpr double kPlateHeight = 30;
        auto plate = engine::Group::create(&g);
        plate->setPosition(0, h - kPlateHeight);
        labelled(text, 12)(*plate, w, kPlateHeight);
    };
}

// The countdown's plate: its heading runs almost from edge to edge just under
// the top, so the corners stay tight where a round plate would cut into it.
void countdownPlate(engine::Group& g, double w, double h) {
    auto p = engine::RoundedRect::create(&g, w / 2, h / 2, w - 2, h - 2, 4);
    p->setFill(engine::LinearGradient{engine::Color{0.45, 0.2, 0.7, 1}, engine::Color{0.2, 0.05, 0.4, 1}});
    p->setStroke(kGold, 1.5);
}

}  // namespace

bool drawTreasurePathContent(const std::filesystem::path& contentFolder) {
    const auto ingame = contentFolder / "events" / "ftue" / "ingame";
    return drawAll(ingame, {{"bg", 136, 300, sideBarPanel(labelled("", 12))},
                            {"logo/logo", 100, 44, pathLogoBelowInfo("Schatzpfad")},
                            {"logo/logo_en", 100, 44, pathLogoBelowInfo("Treasure Path")},
                            {"logo/logo_de", 100, 44, pathLogoBelowInfo("Schatzpfad")},
                            // At 22 across it keeps clear of the card's rim and of the bar above the card.
                            {"info_btn", 22, 22, labelled("i", 13)},
                            // Slim enough that the gauge above keeps clear of it.
                            {"btn", 100, 38, labelled("", 12)},
                            // A little less tall than wide: the card parks it 77 down when
                            // empty, and there its top stays under the window's foot.
                            {"bar_fill", 80, 78, liquid},
                            {"bar_mask", 96, 18, [](engine::Group& g, double w, double h) { box(g, w / 2, h / 2, w, h, kWhite); }},
                            {"bar_reflection", 56, 14, gloss},
                            {"countdown_bg", 96, 40, countdownPlate},
                            // Wider than the round window by a margin, so the rim
                            // frames the liquid instead of cutting its edge.
                            {"bar_bg_bottom", 92, 92, gaugeBack},
                            {"bar_bg_top", 92, 92, gaugeRim},
                            // The chest stands between the win texts above and below it,
                            // and the arrow bobs clear of the button it points at.
                            {"chest", 40, 24, chest},
                            {"arrow", 20, 16, arrowDown},
                            {"event_flag/event_flag", 30, 44, withEmblem(labelled("", 16), Emblem::Chest, 0.36)}});
}

}  // namespace artwork

// The treasure chest's card beside the slot, drawn at the card's units: a
// purple panel of the side bar's 136 x 300 with the task bar's groove across
// the middle and the chest near the bottom, under its row of lights.
#include "tools/testserver/artwork/revarevsTreasureIngameArtwork.h"

#include "tools/artwork/ArtworkKit.h"
#include "tools/artwork/sideBarPanelArtwork.h"
#include "engine/display/Shapes.h"

namespace artwork {
namespace {

const engine::Color kPurple = rgb(70, 20, 110), kDeepPurple = rgb(35, 10, 60), kGreen = rgb(60, 170, 70);

void arrowLeft(engine::Group& g, double w, double h) {
    polygon(g, {{w - 2, 2}, {2, h / 2}, {w - 2, h - 2}})->setFillColor(kGold.r, kGold.g, kGold.b, 1);
}

// A chest lamp lit: the card doubles it and adds it to the chest over one
// of the lamp sockets, so a bright bulb fills the socket and a short halo
// stays on the wood round it.
void light(engine::Group& g, double w, double h) {
    auto glow = engine::Ellipse::create(&g, w / 2, h / 2, w * 0.8, h * 0.8);
    glow->setFill(engine::RadialGradient{{1, 0.85, 0.3, 0.6}, {1, 0.85, 0.3, 0}});
    engine::Circle::create(&g, w / 2, h / 2, w * 0.2)->setFillColor(1, 0.95, 0.7, 1);
}

void tick(engine::Group& g, double w, double h) {
    wordedDisc(kGreen, rgb(20, 90, 30), "")(g, w, h);
    strokes(g, {{w * 0.28, h * 0.52}, {w * 0.45, h * 0.7}, {w * 0.74, h * 0.32}}, kWhite, 3);
}

// The percentage stands on the bar in white with a dark shadow: a deep
// green keeps it readable where the fill has risen under it, as the groove
// does beyond the fill.
void fill(engine::Group& g, double w, double h) {
    box(g, w / 2, h / 2, w, h, engine::LinearGradient{rgb(70, 170, 60), rgb(20, 95, 30)});
}

// The chest the card's lights, gloss and taps lie on, centred at (cx, cy):
// a wooden body with gold bands under a domed lid.
void chestAt(engine::Group& g, double cx, double cy, double w, double h) {
    const engine::Color wood = rgb(150, 80, 30), darkWood = rgb(90, 45, 15);
    auto lid = engine::RoundedRect::create(&g, cx, cy - h * 0.25, w, h * 0.5, h * 0.22);
    lid->setFill(engine::LinearGradient{rgb(175, 100, 40), darkWood});
    lid->setStroke(kGold, 2);
    auto body = engine::RoundedRect::create(&g, cx, cy + h * 0.2, w, h * 0.6, 4);
    body->setFill(engine::LinearGradient{wood, darkWood});
    body->setStroke(kGold, 2);
    box(g, cx - w * 0.36, cy, 5, h, kGold);
    box(g, cx + w * 0.36, cy, 5, h, kGold);
    // The three lamp sockets the card lights one per finished task, 5.5
    // below the chest's centre at 18.2 left, 0 and 17 right of it: unlit
    // they read as lamps still to light, not as nothing.
    for (const double dx : {-18.2, 0.0, 17.0}) {
        auto socket = engine::Circle::create(&g, cx + dx, cy + 5.5, 4.5);
        socket->setFill(rgb(45, 22, 8));
        socket->setStroke(kGold, 1);
    }
}

// The panel with the groove the task bar fills and the chest: the card puts
// the bar 35 below its centre and the chest 78 below it, which is 79 across
// and 185 and 228 down in the panel. The bar stands 2 left of the panel's
// middle, so the groove is narrow enough to keep a clear margin to the left
// rim (its inner edge at 31 across) as well as to the right one.
void panelWithGroove(engine::Group& g, double w, double h) {
    sideBarPanel(gradientPlate(kPurple, kDeepPurple, kGold, 0.06))(g, w, h);
    auto groove = engine::RoundedRect::create(&g, 79, 185, 78, 18, 9);
    groove->setFillColor(15 / 255.0, 5 / 255.0, 30 / 255.0, 1);
    groove->setStroke(kGold, 1);
    chestAt(g, 79, 228, 86, 50);
}

// The card puts the info button 111 up and the logo's middle 89 up: the
// plate fills the picture's lower 32 units, so the button stands above its
// right end, not on it.
Paint treasureLogoBelowInfo(const char* word) {
    return [word](engine::Group& g, double w, double h) {
        constexpr double kPlateHeight = 32;
        auto plate = engine::Group::create(&g);
        plate->setPosition(0, h - kPlateHeight);
        wordedOn(gradientPlate(kGold, kDeepGold, kWhite), word, kPurple)(*plate, w, kPlateHeight);
    };
}

}  // namespace

bool drawRevarevsTreasureIngameContent(const std::filesystem::path& contentFolder) {
    return drawAll(contentFolder / "events" / "revarevs-treasure" / "ingame",
                   {{"bg", 136, 300, panelWithGroove},
                    {"logo/logo_de", 92, 46, treasureLogoBelowInfo("Schatz")},
                    {"logo/logo_en", 92, 46, treasureLogoBelowInfo("Treasure")},
                    {"bar_fill", 74, 14, fill},
                    {"bg_amount", 50, 24, gradientPlate(kDeepPurple, rgb(15, 5, 30), kGold)},
                    {"btn_arrow_l", 16, 28, arrowLeft},
                    // The card puts the button's centre 40 right of its own and
                    // 111 up: at 18 across it keeps clear of the panel's rim
                    // (its inner edge 50 right of the centre) and of the bar
                    // above the panel.
                    {"btn_info", 18, 18, wordedDisc(rgb(150, 80, 220), kPurple, "i")},
                    {"chest_spark1", 20, 20, sparkleGlow(kGold)},
                    {"chest_spark2", 14, 14, sparkleGlow(kWhite)},
                    {"chestlight", 12, 12, light},
                    // The gloss runs over the chest only; masks are drawn at twice the units.
                    {"chestmask", 200, 140, maskBox(8, 0.15)},
                    {"ico_complete", 26, 26, tick},
                    {"open_de", 100, 34, wordedOn(gradientPlate(kGreen, rgb(20, 90, 30), kWhite), "ÖFFNEN", kWhite)},
                    {"open_en", 100, 34, wordedOn(gradientPlate(kGreen, rgb(20, 90, 30), kWhite), "OPEN", kWhite)}});
}

}  // namespace artwork

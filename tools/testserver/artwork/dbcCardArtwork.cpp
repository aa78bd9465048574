#include "tools/testserver/artwork/dbcCardArtwork.h"

#include <string>
#include <utility>

#include "tools/artwork/ArtworkKit.h"
#include "tools/artwork/sideBarPanelArtwork.h"

using engine::Group;

namespace artwork {
namespace {

const engine::Color kMeadow = rgb(120, 200, 90);
const engine::Color kLeaf = rgb(40, 120, 50);

Paint plate(engine::Color top, engine::Color bottom, const std::string& word = {}, double share = 0.5) {
    return wordedOn(gradientPlate(top, bottom, kDeepGold, 0.5), word, kWhite, share);
}

// The card's logo: the help button sits on its right end (27 units of its
// 100), so the plate ends left of it and the button stands beside the plate,
// not on its rim; the word is centred on the plate, clear of its rounded ends.
Paint logo(engine::Color top, engine::Color bottom, const std::string& word) {
    constexpr double kPlateShare = 0.7, kMargin = 10;
    return [=](Group& g, double w, double h) {
        const double plateWidth = w * kPlateShare;
        gradientPlate(top, bottom, kDeepGold, 0.5)(g, plateWidth, h);
        // A deep plum word: white on the pale pink plate read faintly.
        fitWidth(*letter(g, word, plateWidth / 2, h / 2, h * 0.36, rgb(90, 20, 60)), plateWidth - 2 * kMargin);
    };
}

// A star for the boosted currency, a coin for the plain one.
void star(Group& g, double w, double h) {
    polygon(g, starPoints(w / 2, h / 2, h / 2, h / 5))->setFill(engine::LinearGradient{kGold, kDeepGold});
}

void coin(Group& g, double w, double h) {
    auto disc = engine::RoundedRect::create(&g, w / 2, h / 2, w - 2, h - 2, w / 2);
    disc->setFill(engine::LinearGradient{rgb(250, 150, 200), rgb(200, 60, 140)});
    letter(g, "*", w / 2, h / 2, h * 0.6, kWhite);
}

// Two chevrons pointing on at the counter's right end, between the count
// and the plate's half-round end (its rim starts curving at 0.83 of the
// width): the left end holds the plus button.
void arrows(Group& g, double w, double h) {
    const engine::Color glow = rgb(255, 240, 120);
    strokes(g, {{w * 0.82, h * 0.3}, {w * 0.855, h * 0.5}, {w * 0.82, h * 0.7}}, glow, 2.5);
    strokes(g, {{w * 0.875, h * 0.3}, {w * 0.91, h * 0.5}, {w * 0.875, h * 0.7}}, glow, 2.5);
}

// The cookie counter's plate, a cookie at its left end beside the count.
Paint cookiePlate(engine::Color top, engine::Color bottom) {
    return [=](Group& g, double w, double h) {
        gradientPlate(top, bottom, kDeepGold, 0.5)(g, w, h);
        const double r = h * 0.32, cx = h * 0.55;
        auto cookie = engine::Circle::create(&g, cx, h / 2, r);
        cookie->setFill(engine::LinearGradient{rgb(235, 185, 110), rgb(180, 120, 60)});
        cookie->setStroke(rgb(110, 65, 30), 1.5);
        for (const auto& [dx, dy] : {std::pair{-0.35, -0.3}, std::pair{0.3, -0.1}, std::pair{-0.05, 0.4}}) {
            engine::Circle::create(&g, cx + dx * r, h / 2 + dy * r, r * 0.16)->setFill(rgb(70, 40, 20));
        }
    };
}

// The card's pictures in one calendar folder, in the edition's colours.
bool drawCardFolder(const std::filesystem::path& folder, engine::Color top, engine::Color bottom,
                    const std::string& name) {
    return drawAll(folder,
                   {{"bg", 136, 320, sideBarPanel(gradientPlate(top, bottom, kGold, 0.04))},
                    {"logo/logo", 96, 44, logo(rgb(250, 170, 210), rgb(200, 70, 140), name)},
                    // Inside the card's 110 units too: at 106 it lay on the rim.
                    {"quest_bg", 98, 40, plate(rgb(30, 80, 35), rgb(15, 50, 20))},
                    {"info_btn", 26, 26, plate(rgb(60, 120, 200), rgb(20, 60, 140), "i")},
                    // Inside the card's 110 units, clear of its gold rim.
                    {"star_amount_bg", 100, 34, plate(rgb(30, 60, 30), rgb(10, 30, 10))},
                    {"star_ico", 28, 28, star},
                    {"dbcurrency", 28, 28, coin},
                    {"buy_btn", 24, 24, plate(rgb(120, 220, 90), rgb(40, 140, 40), "+")},
                    {"timer_bg", 90, 18, plate(rgb(60, 30, 60), rgb(30, 10, 30))},
                    {"event_display_arrows", 100, 34, arrows},
                    {"cookiebox_ico", 100, 40, cookiePlate(rgb(210, 150, 90), rgb(140, 90, 40))},
                    {"event_btn", 96, 34, plate(rgb(250, 200, 60), rgb(220, 140, 20))},
                    {"mask", 100, 34, maskBox()}});
}

// A welcome layer: the background, the two side pictures and the welcome
// words in both languages.
// The side pictures are stacked presents: decoration, nothing that reads as
// a paging control.
void presents(engine::Group& g, double w, double h) {
    const struct {
        double x, y, width, height;
        engine::Color colour;
    } boxes[] = {{0.5, 0.8, 0.8, 0.3, rgb(220, 50, 70)}, {0.45, 0.52, 0.6, 0.26, rgb(70, 140, 220)},
                 {0.55, 0.3, 0.42, 0.2, rgb(90, 190, 90)}};
    for (const auto& b : boxes) {
        box(g, w * b.x, h * b.y, w * b.width, h * b.height, b.colour);
        box(g, w * b.x, h * b.y, w * 0.08, h * b.height, kGold);
        box(g, w * b.x, h * b.y, w * b.width, h * 0.03, kGold);
    }
}

// The welcome words and, under them, how the layer goes: a tap anywhere
// closes it, and nothing else on it says so.
Paint welcomeWords(engine::Color top, engine::Color bottom, std::string word, std::string hint) {
    return [=](engine::Group& g, double w, double h) {
        gradientPlate(top, bottom, kGold)(g, w, h);
        fitWidth(*letter(g, word, w / 2, h * 0.42, h * 0.26, kWhite), w * 0.8);
        fitWidth(*letter(g, hint, w / 2, h * 0.74, h * 0.1, rgb(255, 245, 220)), w * 0.8);
    };
}

// The background fills the screen behind the welcome words: with no rim of
// its own and larger than the widest screen, no edge of it ever shows.
bool drawWelcomeFolder(const std::filesystem::path& folder, engine::Color top, engine::Color bottom) {
    return drawAll(folder, {{"welcome_bg", 780, 360, gradientPlate(top, bottom, bottom, 0)},
                            {"welcome_left", 110, 220, presents},
                            {"welcome_right", 110, 220, presents},
                            {"welcome_en", 260, 140, welcomeWords(top, bottom, "Welcome!", "Tap anywhere to go on")},
                            {"welcome_de", 260, 140, welcomeWords(top, bottom, "Willkommen!", "Tippe irgendwo, um weiterzuspielen")}});
}

}  // namespace

bool drawCalendarCardContent(const std::filesystem::path& contentFolder) {
    const auto events = contentFolder / "events";
    const engine::Color frost = rgb(70, 130, 200), night = rgb(20, 40, 110);
    bool ok = drawCardFolder(events / "dbc-spring20" / "ingame", kMeadow, kLeaf, "Frühling");
    ok &= drawCardFolder(events / "xmas19" / "ingame", frost, night, "Winter");
    ok &= drawWelcomeFolder(events / "xmas19" / "infolayer", frost, night);
    // The first Christmas calendar's and the summer calendar's welcome layers.
    ok &= drawWelcomeFolder(events / "xmas18" / "infolayer", rgb(200, 40, 50), rgb(90, 10, 20));
    ok &= drawWelcomeFolder(events / "summer19" / "infolayer", rgb(250, 180, 60), rgb(220, 90, 40));
    const auto halloween = events / "halloween19" / "ingame";
    ok &= drawCardFolder(halloween, rgb(240, 140, 40), rgb(90, 30, 90), "Halloween");
    // Wide enough for the countdown line with a margin at both ends, still
    // inside the card.
    ok &= drawAll(halloween, {{"event_display_booster_bg", 168, 60, plate(rgb(40, 20, 50), rgb(20, 5, 30))},
                              {"event_flag/event_flag", 30, 44, withEmblem(plate(rgb(240, 140, 40), rgb(90, 30, 90), ""), Emblem::Flame, 0.36)}});
    // The summer and Christmas 2018 cards; their flag is the plain one of the folder.
    const engine::Color sun = rgb(250, 190, 60), sea = rgb(30, 110, 170);
    ok &= drawCardFolder(events / "summer19" / "ingame", sun, sea, "Sommer");
    ok &= drawAll(events / "summer19" / "ingame", {{"event_flag/event_flag", 30, 44, plate(sun, sea, "S")}});
    const engine::Color holly = rgb(200, 40, 50), pine = rgb(20, 80, 40);
    ok &= drawCardFolder(events / "xmas18" / "ingame", holly, pine, "Advent");
    ok &= drawAll(events / "xmas18" / "ingame", {{"event_flag/event_flag", 30, 44, plate(holly, pine, "A")}});
    const engine::Color pumpkin = rgb(240, 140, 40), dusk = rgb(90, 30, 90);
    ok &= drawAll(events / "halloween19" / "infolayer",
                  // A background for the whole screen, as the welcome layers' is.
                  {{"infolayer_bg", 780, 360, gradientPlate(pumpkin, dusk, dusk, 0)},
                   // The info page: a gift over the line and, under it, what the calendar gives.
                   {"info_text_en", 230, 200, withEmblem(welcomeWords(dusk, rgb(40, 10, 40), "Open a pumpkin a day!", "Each pumpkin holds a prize for you"), Emblem::Gift, 0.12, 0.3)},
                   {"info_text_de", 230, 200, withEmblem(welcomeWords(dusk, rgb(40, 10, 40), "Jeden Tag ein Kürbis!", "In jedem Kürbis wartet ein Gewinn auf dich"), Emblem::Gift, 0.12, 0.3)},
                   {"btn_close", 34, 34, plate(rgb(230, 60, 60), rgb(150, 20, 20), "X")},
                   {"bg_offer", 210, 250, gradientPlate(rgb(60, 20, 70), rgb(30, 5, 40), kGold)},
                   {"sub_header_en", 180, 36, plate(pumpkin, rgb(180, 80, 20), "Offer")},
                   {"sub_header_de", 180, 36, plate(pumpkin, rgb(180, 80, 20), "Angebot")},
                   // The offered chips as chips: three in a small pile.
                   {"img_item", 120, 80, [](engine::Group& g, double w, double h) {
                        const double d = h * 0.6;
                        const engine::Point places[] = {{w / 2 - d, h - d}, {w / 2, h - d}, {w / 2 - d / 2, 0}};
                        for (const auto& at : places) {
                            auto chip = engine::Group::create(&g);
                            chip->setPosition(at.x, at.y);
                            casinoChip(*chip, d, d);
                        }
                    }},
                   {"btn_cta", 150, 40, plate(rgb(120, 220, 90), rgb(40, 140, 40))}});
    return ok;
}

}  // namespace artwork

// Drawn at the units the screens place them in: the help overlay's panel
// holds a 400 x 300 pager under its logo, the in-game teaser is a card of
// the side bar's 136 x 300 and the banner's plate spans its title, name,
// avatar (150 right of the middle) and prize box (210 right).
#include "tools/testserver/artwork/goldenHourArtwork.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "tools/artwork/ArtworkKit.h"
#include "tools/artwork/sideBarPanelArtwork.h"

namespace artwork {
namespace {

const engine::Color kAmber = rgb(240, 170, 40), kBrown = rgb(90, 40, 10), kNight = rgb(40, 15, 5);

void dot(engine::Group& g, double w, double h, engine::Color colour) {
    engine::Circle::create(&g, w / 2, h / 2, w / 2 - 1)->setFillColor(colour.r, colour.g, colour.b, 1);
}

void fill(engine::Group& g, double w, double h) {
    box(g, w / 2, h / 2, w, h, engine::LinearGradient{rgb(255, 120, 230), rgb(200, 0, 160)});
}

void reflection(engine::Group& g, double w, double h) {
    box(g, w * 0.3, h / 2, w * 0.25, h - 4, rgb(255, 255, 255, 0.35));
}

void slots(engine::Group& g, double w, double h) {
    gradientPlate(rgb(60, 30, 90), rgb(20, 10, 40), kGold, 0.08)(g, w, h);
    for (int i = 0; i < 3; ++i) {
        const double x = w * (0.2 + 0.3 * i);
        box(g, x, h / 2, w * 0.24, h * 0.7, rgb(250, 245, 230));
        letter(g, "7", x, h / 2, h * 0.4, rgb(200, 30, 40));
    }
}

// A gold wristwatch: strap, case, white dial with its hour marks and hands,
// so that the prize reads as the watch it is and needs no word on it.
void watch(engine::Group& g, double w, double h) {
    const double r = std::min(w, h) * 0.32;
    // The strap stops short of the picture's edges: a card's border passes
    // close under the prize.
    box(g, w / 2, h / 2, r * 1.1, h * 0.72, engine::LinearGradient{rgb(120, 70, 20), rgb(70, 35, 10)});
    auto rim = engine::Circle::create(&g, w / 2, h / 2, r);
    rim->setFill(engine::LinearGradient{kGold, kDeepGold});
    rim->setStroke(rgb(120, 70, 10), 2);
    engine::Circle::create(&g, w / 2 + r + 3, h / 2, r * 0.14)->setFill(kGold);
    auto dial = engine::Circle::create(&g, w / 2, h / 2, r * 0.78);
    dial->setFill(engine::LinearGradient{rgb(255, 252, 240), rgb(230, 220, 200)});
    for (int i = 0; i < 12; ++i) {
        const double a = i * 3.14159265358979 / 6;
        const double x = w / 2 + std::sin(a) * r * 0.64, y = h / 2 - std::cos(a) * r * 0.64;
        engine::Circle::create(&g, x, y, i % 3 == 0 ? 2 : 1)->setFillColor(0.25, 0.2, 0.15, 1);
    }
    strokes(g, {{w / 2, h / 2}, {w / 2, h / 2 - r * 0.55}}, rgb(40, 30, 20), 2.5);
    strokes(g, {{w / 2, h / 2}, {w / 2 + r * 0.4, h / 2 + r * 0.1}}, rgb(40, 30, 20), 2.5);
}

// The event's name on a plate, one word a line, sized to the plate's width.
Paint plate(const std::string& title) {
    return [title](engine::Group& g, double w, double h) {
        gradientPlate(kAmber, kBrown, kGold)(g, w, h);
        const auto space = title.find(' ');
        const std::string lines[] = {title.substr(0, space), space == std::string::npos ? "" : title.substr(space + 1)};
        // The words keep left of the upper right corner, where the teaser
        // sets its info button on the logo.
        const double size = std::min(h * 0.3, w / 8), x = w * 0.45;
        fitWidth(*letter(g, lines[0], x, h / 2 - size * 0.55, size, kWhite), w * 0.6);
        fitWidth(*letter(g, lines[1], x, h / 2 + size * 0.55, size, kWhite), w * 0.6);
    };
}

// The lobby's tile: the name at the top, the prize watch in the middle and
// what the event gives under it, so the tile tells its story on its own.
Paint lobbyTile(const std::string& title, bool en) {
    return [title, en](engine::Group& g, double w, double h) {
        gradientPlate(kAmber, kBrown, kGold, 0.04)(g, w, h);
        const auto space = title.find(' ');
        const double size = w / 7;
        letter(g, title.substr(0, space), w / 2, h * 0.16, size, kWhite);
        letter(g, space == std::string::npos ? "" : title.substr(space + 1), w / 2, h * 0.16 + size * 1.1, size, kWhite);
        engine::Group& face = *engine::Group::create(&g);
        face.setPosition(w * 0.15, h * 0.36);
        watch(face, w * 0.7, w * 0.7);
        const double small = w / 10;
        letter(g, en ? "A prize" : "Jede Stunde", w / 2, h * 0.78, small, kWhite);
        letter(g, en ? "every hour" : "ein Preis", w / 2, h * 0.78 + small * 1.2, small, kWhite);
    };
}

}  // namespace

bool drawGoldenHourContent(const std::filesystem::path& contentFolder) {
    const auto events = contentFolder / "events" / "golden-hour";
    bool ok = true;
    for (const std::string locale : {"en", "de"}) {
        const bool en = locale == "en";
        const std::string title = en ? "Golden hour" : "Goldene Stunde";
        ok &= drawAll(events, {{"lobbyteaser_" + locale, 109, 200, lobbyTile(title, en)}});
        ok &= drawAll(events / "infolayer",
                      // The help's header is wide enough for the name on one line.
                      {{"logo/logo_" + locale, 200, 44, wordedOn(gradientPlate(kAmber, kBrown, kGold), title, kWhite, 0.45)},
                       {"prizes/prize_badge_" + locale, 160, 90, wordedDisc(kGold, kDeepGold, en ? "Prizes" : "Preise")},
                       // The chips prize as a pile of chips, not a word: the amount is drawn
                       // each hour, so the picture names none.
                       {"chips/prize_badge_" + locale, 160, 90, [](engine::Group& g, double w, double h) {
                            wordedDisc(kBrown, kNight, "")(g, w, h);
                            for (const auto& [x, y] : {std::pair{0.36, 0.56}, {0.64, 0.56}, {0.5, 0.38}}) {
                                emblem(g, Emblem::Coin, w * x, h * y, h * 0.22);
                            }
                        }}});
        ok &= drawAll(events / "ingame", {{"logo/logo_" + locale, 110, 56, plate(title)}});
    }
    ok &= drawAll(events / "infolayer",
                  {{"bg", 460, 310, gradientPlate(kBrown, kNight, kGold, 0.05)},
                   {"page_point_activ", 12, 12, [](engine::Group& g, double w, double h) { dot(g, w, h, kGold); }},
                   {"page_point", 12, 12, [](engine::Group& g, double w, double h) { dot(g, w, h, rgb(120, 90, 60)); }},
                   {"slots_img", 200, 110, slots}});
    ok &= drawAll(events / "ingame",
                  {{"bg", 136, 300, sideBarPanel(gradientPlate(kBrown, kNight, kGold, 0.06))},
                   {"quest_bg", 106, 130, gradientPlate(rgb(70, 30, 10), kNight, kAmber, 0.08)},
                   {"quest_bar_bg", 20, 90, gradientPlate(rgb(40, 20, 10), kNight, kGold, 0.4)},
                   {"quest_bar_fill", 14, 84, fill},
                   // The fill's mask is drawn at twice the units, like every mask.
                   {"quest_bar_mask", 28, 168, maskBox(0, 0.4)},
                   {"quest_bar_reflection", 14, 84, reflection},
                   {"quest_bar_icon", 22, 22, withEmblem(wordedDisc(kGold, kDeepGold, ""), Emblem::Ticket, 0.34)},
                   {"ticket_icon", 30, 22, withEmblem(gradientPlate(rgb(255, 90, 210), rgb(160, 0, 120), kWhite), Emblem::Ticket, 0.42)},
                   {"cta_btn", 96, 30, gradientPlate(rgb(255, 240, 140), kAmber, kWhite, 0.3)},
                   {"info_btn", 24, 24, wordedDisc(kAmber, kBrown, "i")},
                   // The flag shows the event's golden sun, not letters.
                   {"event_flag/event_flag", 30, 44,
                    [](engine::Group& g, double w, double h) {
                        gradientPlate(kAmber, kBrown, kGold, 0.1)(g, w, h);
                        emblem(g, Emblem::Sun, w / 2, h / 2, w * 0.36);
                    }}});
    // Just deep enough for the title, the name, the avatar and the prize, so
    // the banner covers as little as it can of the bar and the panel beneath.
    ok &= drawAll(events / "notification", {{"bg_notification", 460, 46, bannerPlate(kAmber, kBrown)}});
    // The physical prize of the raffles: large on the cards, small on the banner.
    ok &= drawAll(contentFolder / "treasure-card" / "golden-watch",
                  {{"prize_big", 120, 100, watch},
                   {"prize_box", 90, 90, watch}});
    return ok;
}

}  // namespace artwork

#include "tools/testserver/artwork/scrapbookArtwork.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tools/artwork/ArtworkKit.h"
#include "tools/testserver/artwork/scrapbookStickersArtwork.h"
#include "tools/artwork/sideBarPanelArtwork.h"

namespace artwork {
namespace {

const engine::Color kViolet = rgb(120, 40, 170), kNight = rgb(30, 10, 60), kGreen = rgb(60, 170, 70);
const engine::Color kTurf = rgb(30, 120, 60), kDeepTurf = rgb(10, 60, 30);

Paint plate(engine::Color top, engine::Color bottom) { return gradientPlate(top, bottom, kGold, 0.2); }
Paint worded(engine::Color top, engine::Color bottom, const char* text, double share = 0.4) {
    return wordedOn(plate(top, bottom), text, kWhite, share);
}
// A lobby card: the carousel's frame lies around a tall rectangle, so the
// plate fills it with small corners, and its word keeps well inside the rim.
Paint lobbyCard(engine::Color top, engine::Color bottom, const char* text) {
    return [=](engine::Group& g, double w, double h) {
        gradientPlate(top, bottom, kGold, 0.04)(g, w, h);
        fitWidth(*letter(g, text, w / 2, h / 2, h * 0.1, kWhite), w * 0.78);
    };
}
Paint dot(engine::Color colour) { return wordedDisc(colour, colour, ""); }
Paint arrowLeft(engine::Color colour) {
    return [colour](engine::Group& g, double w, double h) {
        polygon(g, {{w * 0.85, h * 0.1}, {w * 0.15, h / 2}, {w * 0.85, h * 0.9}})->setFill(colour);
    };
}

// What each step says under its drawing, two short lines; a chips-only
// edition's raffle gives chips, not prizes.
std::pair<const char*, const char*> helpCaption(int step, bool chips) {
    if (step == 1) return {"Dreh an deinen Lieblingsslots", "und sammle Teile für dein Album."};
    if (step == 2) return {"Jedes volle Feld im Album", "bringt dir Chips."};
    if (chips) return {"Jede volle Stufe bringt ein Los:", "Bei der Ziehung gibt es Chips."};
    return {"Jede volle Stufe bringt ein Los", "für die große Preisverlosung."};
}

// One step of the help, drawn: 1 a slot's reels dropping a sticker, 2 the
// album's page filling, 3 the raffle ticket a full stage brings; its caption
// below the drawing.
void helpStep(engine::Group& g, double w, double h, int step, bool chips) {
    const double cy = h * 0.38;
    if (step == 1) {
        auto cabinet = engine::RoundedRect::create(&g, w * 0.3, cy, w * 0.3, h * 0.5, 10);
        cabinet->setFill(engine::LinearGradient{rgb(200, 60, 90), rgb(110, 20, 50)});
        cabinet->setStroke(kGold, 3);
        for (int i = 0; i < 3; ++i) box(g, w * (0.21 + 0.09 * i), cy, w * 0.07, h * 0.26, kWhite);
        for (int i = 0; i < 3; ++i) letter(g, "7", w * (0.21 + 0.09 * i), cy, h * 0.16, rgb(200, 40, 60));
    } else if (step == 2) {
        // The pages start right of the step's badge in the corner.
        for (const double x : {0.235, 0.415}) {
            auto page = engine::RoundedRect::create(&g, w * x, cy, w * 0.17, h * 0.52, 6);
            page->setFill(rgb(245, 235, 215));
            page->setStroke(rgb(150, 110, 60), 2);
        }
        for (int i = 0; i < 4; ++i) {
            engine::Circle::create(&g, w * (0.19 + 0.075 * (i % 2) + (i / 2) * 0.2), cy + h * (i % 2 ? 0.1 : -0.1), h * 0.06)
                ->setFill(i < 3 ? kGold : rgb(200, 190, 170));
        }
    } else {
        auto ticket = engine::RoundedRect::create(&g, w * 0.3, cy, w * 0.34, h * 0.3, 8);
        ticket->setFill(engine::LinearGradient{rgb(240, 90, 120), rgb(170, 30, 70)});
        ticket->setStroke(kGold, 3);
        letter(g, "#1042", w * 0.3, cy, h * 0.12, kWhite);
    }
    // The arrow to what the step gives.
    polygon(g, {{w * 0.52, cy - h * 0.06}, {w * 0.62, cy - h * 0.06}, {w * 0.62, cy - h * 0.12}, {w * 0.72, cy},
                {w * 0.62, cy + h * 0.12}, {w * 0.62, cy + h * 0.06}, {w * 0.52, cy + h * 0.06}})
        ->setFill(kGold);
    auto prize = engine::Circle::create(&g, w * 0.83, cy, h * 0.18);
    prize->setFill(engine::RadialGradient{rgb(255, 235, 140), rgb(220, 150, 30)});
    prize->setStroke(kWhite, 3);
    letter(g, step == 3 && !chips ? "€" : "+", w * 0.83, cy, h * 0.2, rgb(120, 60, 10));
    const auto [first, second] = helpCaption(step, chips);
    fitWidth(*letter(g, first, w / 2, h * 0.76, h * 0.08, kWhite), w * 0.9);
    fitWidth(*letter(g, second, w / 2, h * 0.88, h * 0.08, kWhite), w * 0.9);
}

// The page number a help picture stands for: "infolayer_02_chips" is the
// chips-only edition's second page.
int pageOf(const std::string& name) {
    const auto digits = name.find_first_of("0123456789");
    return digits == std::string::npos ? 1 : std::stoi(name.substr(digits, 2));
}

// The help pages of a scrapbook event: page pictures with their caption.
std::vector<Picture> helpPictures(engine::Color top, engine::Color bottom, const std::vector<std::string>& pages) {
    std::vector<Picture> pictures = {
        {"background", 480, 300, plate(top, bottom)},
        {"pageindicator_active", 12, 12, dot(kGold)},
        {"pageindicator_normal", 12, 12, dot(rgb(120, 120, 140))},
        {"btn_arrow_l", 24, 40, arrowLeft(kGold)},
        {"btn_close", 32, 32, wordedDisc(rgb(230, 60, 60), rgb(140, 20, 20), "X")},
    };
    for (const std::string& name : pages) {
        const int page = pageOf(name);
        const bool chips = name.find("_chips") != std::string::npos;
        pictures.push_back({name, 380, 200, [page, chips](engine::Group& g, double w, double h) {
                                plate(kNight, kNight)(g, w, h);
                                helpStep(g, w, h, std::min(page, 3), chips);
                                // The step's number on a gold badge in the corner, clear of
                                // the drawing's first card and inside the plate's rounded rim.
                                auto badge = engine::Group::create(&g);
                                badge->setPosition(w * 0.055, h * 0.1);
                                wordedDisc(kGold, kDeepGold, std::to_string(page))(*badge, h * 0.11, h * 0.11);
                            }});
    }
    return pictures;
}

bool drawCarnival(const std::filesystem::path& events) {
    const auto carnival = events / "carnival2019";
    bool ok = drawAll(carnival, {{"lobbyteaser", 109, 200, lobbyCard(kViolet, kNight, "KARNEVAL")}});
    ok &= drawAll(carnival / "ingame", {
        {"bg", 136, 300, sideBarPanel(plate(kViolet, kNight))},
        // Narrow enough for the info button beside it inside the panel's rim.
        {"logo/logo", 66, 36, worded(kGold, kDeepGold, "Karneval", 0.32)},
        // Tall enough for the symbol over its counter, both clear of the rim.
        {"bg_counter", 100, 64, plate(kNight, kNight)},
        // Its face tall enough for the count's digits inside the rim.
        {"bg_amount", 28, 22, plate(kDeepGold, kNight)},
        // Over the task's words, between the counter's plate and the panel's rim.
        {"btn_collect", 60, 32, plate(kGreen, rgb(20, 90, 30))},
        {"btn_event", 92, 28, plate(kViolet, kNight)},
        {"btn_info", 22, 22, wordedDisc(rgb(90, 180, 240), rgb(30, 100, 180), "i")},
        {"icon_check", 16, 16, withTickMark(wordedDisc(kGreen, rgb(20, 90, 30), ""), kWhite)},
        {"event_flag/event_flag", 30, 44, withEmblem(plate(kViolet, kNight), Emblem::Star, 0.36)},
    });
    // The task's item, drawn as the album's sticker of its group.
    const auto& kinds = stickerEditions().front().kinds;
    for (std::size_t id = 1; id <= kinds.size(); ++id) {
        // A clear rim around the sticker, as the Oktoberfest board's: the task
        // panel stands it close to its own left rim, its counter under it.
        ok &= drawAll(carnival / "ingame" / "collectable",
                      {{std::to_string(id), 34, 34,
                        [sticker = scrapbookSticker(kinds[id - 1])](engine::Group& g, double w, double h) {
                            auto inner = engine::Group::create(&g);
                            inner->setPosition(w * 0.12, h * 0.12);
                            sticker(*inner, w * 0.76, h * 0.76);
                        }}});
        // The top-bar strip's symbol of the group: the same sticker.
        ok &= drawAll(carnival / "mainbar", {{"symbol_" + std::to_string(id), 48, 48, finer(scrapbookSticker(kinds[id - 1]), 2)}});
    }
    auto help = helpPictures(kViolet, kNight, {"infolayer_01", "infolayer_02", "infolayer_02_chips"});
    help.push_back({"headline_de", 260, 36, worded(kGold, kDeepGold, "So funktioniert's")});
    help.push_back({"headline_en", 260, 36, worded(kGold, kDeepGold, "How it works")});
    ok &= drawAll(carnival / "infolayer", help);
    ok &= drawAll(events / "carnival2019-raffletime",
                  // The lobby card, as the edition's own teaser, fills the frame's window.
                  {{"lobbyteaser_de", 109, 200, lobbyCard(kViolet, kNight, "Ziehung")},
                   {"lobbyteaser_en", 109, 200, lobbyCard(kViolet, kNight, "Raffle")}});
    return ok;
}

// The world cup's buddy around (x, y): a ball 26 across with dark patches,
// two eyes and a mouth that turns from a frown (mood 1) to a grin (mood 4).
void footballBuddy(engine::Group& g, double x, double y, int mood) {
    auto ball = engine::Circle::create(&g, x, y, 13);
    ball->setFill(engine::LinearGradient{kWhite, rgb(200, 200, 210)});
    ball->setStroke(rgb(40, 40, 40), 1.5);
    for (const auto& [dx, dy] : {std::pair{-8.0, -6.0}, {8.0, -6.0}, {0.0, 9.0}}) {
        engine::Circle::create(&g, x + dx, y + dy, 3.2)->setFill(rgb(40, 40, 40));
    }
    for (const double dx : {-4.0, 4.0}) engine::Circle::create(&g, x + dx, y - 2, 1.8)->setFill(rgb(20, 60, 160));
    const double bend = (mood - 2.5) * 1.6;
    strokes(g, {{x - 5, y + 3}, {x, y + 3 + bend}, {x + 5, y + 3}}, rgb(170, 30, 30), 1.4);
}

bool drawWorldCup(const std::filesystem::path& events) {
    const auto cup = events / "wm2018";
    bool ok = drawAll(cup / "mainbar", {
        // Wide enough for the ticket count, the group's symbol and a parts
        // label such as "3/10 (+2)" at a readable size before the info button.
        {"bg", 190, 50, plate(kTurf, kDeepTurf)},
        {"btn_info", 22, 22, wordedDisc(rgb(90, 180, 240), rgb(30, 100, 180), "i")},
        {"logo", 60, 30, worded(kGold, kDeepGold, "WM")},
        {"ico_tickets", 26, 18, plate(kGold, kDeepGold)},
        // The buddy's strip: its life bar, danger sign and stage pictures.
        {"bar", 60, 8, plate(rgb(120, 230, 80), rgb(40, 150, 30))},
        {"icon_danger", 20, 20, wordedDisc(rgb(240, 60, 40), rgb(150, 20, 10), "!")},
        // The knocked-out buddy: a grey ball as big as the other moods' one,
        // so it stays inside the strip with the danger sign on its edge; its
        // crossed-out eyes and flat mouth tell it is out, with no letters.
        {"sprites/stage0", 56, 34, [](engine::Group& g, double w, double h) {
             const double x = w / 2, y = h / 2;
             auto ball = engine::Circle::create(&g, x, y, h / 2 - 3);
             ball->setFill(engine::LinearGradient{rgb(120, 120, 120), rgb(50, 50, 50)});
             ball->setStroke(kGold, 2);
             for (const double dx : {-5.0, 5.0}) {
                 strokes(g, {{x + dx - 2.5, y - 5.5}, {x + dx + 2.5, y - 0.5}}, kWhite, 1.6);
                 strokes(g, {{x + dx - 2.5, y - 0.5}, {x + dx + 2.5, y - 5.5}}, kWhite, 1.6);
             }
             strokes(g, {{x - 5, y + 5}, {x + 5, y + 5}}, kWhite, 1.6);
         }},
    });
    // Moods 1 to 4: a sheet of eight frames of 56 x 34, the buddy bobbing:
    // a football with a face, its smile growing with its mood.
    for (int mood = 1; mood <= 4; ++mood) {
        ok &= drawAll(cup / "mainbar" / "sprites",
                      {{"stage" + std::to_string(mood), 448, 34, [mood](engine::Group& g, double, double) {
                            for (int i = 0; i < 8; ++i) footballBuddy(g, i * 56 + 28, 17 - (i % 4) * 0.7, mood);
                        }}});
    }
    // The strip's symbol of each group: the album's sticker of the group, at
    // twice the 24 x 24 the strip asks for, so it stays sharp there.
    for (const StickerEdition& edition : stickerEditions()) {
        if (edition.active != std::string("wm2018-sb")) continue;
        for (std::size_t id = 1; id <= edition.kinds.size(); ++id) {
            ok &= drawAll(cup / "mainbar",
                          {{"symbol_" + std::to_string(id), 48, 48, finer(scrapbookSticker(edition.kinds[id - 1]), 2)}});
        }
    }
    auto help = helpPictures(kTurf, kDeepTurf, {"infolayer_01", "infolayer_02", "infolayer_03", "infolayer_03_chips"});
    for (const char* locale : {"de", "en"}) {
        help.push_back({std::string("headline_") + locale, 260, 36, worded(kGold, kDeepGold, "WM 2018")});
        help.push_back({std::string("badge_wm_") + locale, 60, 60, wordedDisc(kGold, kDeepGold, "WM")});
    }
    ok &= drawAll(cup / "infolayer", help);
    // As the album's: it hides the whole chip balance, the level strip stays clear.
    ok &= drawAll(cup / "notification", {{"livestream_de", 236, 35, worded(kTurf, kDeepTurf, "Live-Ziehung", 0.5)},
                                          {"livestream_en", 236, 35, worded(kTurf, kDeepTurf, "Live raffle", 0.5)}});
    return ok;
}

// The Oktoberfest collection's lobby teaser and help pages.
bool drawOktoberfest(const std::filesystem::path& events) {
    const engine::Color amber = rgb(240, 170, 40), brown = rgb(110, 60, 20);
    auto help = helpPictures(amber, brown, {"infolayer_01", "infolayer_02", "infolayer_03"});
    help.push_back({"headline_de", 260, 36, worded(kGold, kDeepGold, "Wiesn")});
    help.push_back({"headline_en", 260, 36, worded(kGold, kDeepGold, "Oktoberfest")});
    return drawAll(events / "oktoberfest2018", {{"lobbyteaser", 109, 200, lobbyCard(amber, brown, "WIESN")}}) &&
           drawAll(events / "oktoberfest2018" / "infolayer", help);
}

}  // namespace

bool drawScrapbookContent(const std::filesystem::path& contentFolder) {
    bool ok = drawCarnival(contentFolder / "events");
    ok &= drawWorldCup(contentFolder / "events");
    ok &= drawOktoberfest(contentFolder / "events");
    ok &= drawAll(contentFolder / "scrapbook-events" / "carnival2019-sb" / "background",
                  // The album's panel draws its own gold frame: the backdrop brings none.
                  // Twice the size the album asks for, so it stays sharp there.
                  {{"background", 1140, 720, finer(gradientPlate(rgb(70, 20, 110), kNight, kNight, 0.05), 2)}});
    return ok;
}

}  // namespace artwork

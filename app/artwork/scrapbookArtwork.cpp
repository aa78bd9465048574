/*
 * Draws the content pictures of two events, the carnival and the world cup, and the background of
 * the carnival's scrapbook. Small painter helpers at the top fix the common look, and each event
 * function lists names, sizes and painters per folder and hands them to drawAll. Both events build
 * their help pages through one shared list, to which they add their own headlines before drawing.
 * Every function gathers its results with &=, which does not short-circuit, so a failed picture
 * turns the result false but the remaining folders are still drawn.
 */
#include "app/artwork/scrapbookArtwork.h"

#include <string>
#include <vector>

#include "app/artwork/ArtworkKit.h"

namespace artwork {
namespace {

const engine::Color kViolet = rgb(120, 40, 170), kNight = rgb(30, 10, 60), kGreen = rgb(60, 170, 70);
const engine::Color kTurf = rgb(30, 120, 60), kDeepTurf = rgb(10, 60, 30);

Paint plate(engine::Color top, engine::Color bottom) { return gradientPlate(top, bottom, kGold, 0.2); }
// The default share suits wide, low plates; the teasers, 109 by 200, pass 0.14 so that a whole
// word fits their narrow width.
Paint worded(engine::Color top, engine::Color bottom, const char* text, double share = 0.4) {
    return wordedOn(plate(top, bottom), text, kWhite, share);
}
// The same colour at both ends and no word make the disc plain and flat.
Paint dot(engine::Color colour) { return wordedDisc(colour, colour, ""); }
Paint arrowLeft(engine::Color colour) {
    return [colour](engine::Group& g, double w, double h) {
        // The tip is the middle point, on the left: at 24 x 40 it lies at (3.6, 20), with the back
        // corners at x 20.4 and y 4 and 36.
        polygon(g, {{w * 0.85, h * 0.1}, {w * 0.15, h / 2}, {w * 0.85, h * 0.9}})->setFill(colour);
    };
}

// The help pages of a scrapbook event: page pictures with their caption.
std::vector<Picture> helpPictures(engine::Color top, engine::Color bottom, const std::vector<std::string>& pages) {
    // Names are relative, so the caller picks the folder and may append to the returned list
    // before drawing it. These five are common to both events.
    std::vector<Picture> pictures = {
        {"background", 480, 300, plate(top, bottom)},
        {"pageindicator_active", 12, 12, dot(kGold)},
        {"pageindicator_normal", 12, 12, dot(rgb(120, 120, 140))},
        {"btn_arrow_l", 24, 40, arrowLeft(kGold)},
        {"btn_close", 32, 32, wordedDisc(rgb(230, 60, 60), rgb(140, 20, 20), "X")},
    };
    // The caption counts the position in the list, not the number in the name:
    // "infolayer_02_chips" is the carnival's third page and reads "Seite 3".
    for (std::size_t i = 0; i < pages.size(); ++i) {
        pictures.push_back({pages[i], 380, 200,
                            wordedOn(plate(kNight, kNight), "Seite " + std::to_string(i + 1), kWhite, 0.12)});
    }
    return pictures;
}

bool drawCarnival(const std::filesystem::path& events) {
    const auto carnival = events / "carnival2019";
    bool ok = drawAll(carnival, {{"lobbyteaser", 109, 200, worded(kViolet, kNight, "CARNIVAL", 0.14)}});
    ok &= drawAll(carnival / "ingame", {
        {"bg", 136, 300, plate(kViolet, kNight)},
        {"logo/logo", 90, 40, worded(kGold, kDeepGold, "Karneval", 0.4)},
        {"bg_counter", 100, 56, plate(kNight, kNight)},
        {"bg_amount", 36, 20, plate(kDeepGold, kNight)},
        {"btn_collect", 60, 24, plate(kGreen, rgb(20, 90, 30))},
        {"btn_event", 92, 28, plate(kViolet, kNight)},
        {"btn_info", 24, 24, wordedDisc(rgb(90, 180, 240), rgb(30, 100, 180), "i")},
        {"icon_check", 18, 18, wordedDisc(kGreen, rgb(20, 90, 30), "")},
        {"event_flag/event_flag", 30, 44, worded(kViolet, kNight, "K", 0.5)},
    });
    // Only the first letter is painted, so ids 2 and 6 both show K and ids 3 and 4 both show T.
    // The order is that of the album's stickers 1 to 6.
    const char* items[] = {"Maske", "Konfetti", "Trommel", "Trompete", "Luftschlange", "Krone"};
    // Ids count from 1 and the array from 0; the bound has to stay the array's length, or items[id
    // - 1] reads past its end.
    for (int id = 1; id <= 6; ++id) {
        ok &= drawAll(carnival / "ingame" / "collectable",
                      {{std::to_string(id), 34, 34, wordedDisc(kGold, kDeepGold, std::string(items[id - 1]).substr(0, 1))}});
    }
    auto help = helpPictures(kViolet, kNight, {"infolayer_01", "infolayer_02", "infolayer_02_chips"});
    help.push_back({"headline_de", 260, 36, worded(kGold, kDeepGold, "So funktioniert's")});
    help.push_back({"headline_en", 260, 36, worded(kGold, kDeepGold, "How it works")});
    ok &= drawAll(carnival / "infolayer", help);
    // The raffle's teasers go to a folder beside the carnival's, not inside it.
    ok &= drawAll(events / "carnival2019-raffletime",
                  {{"lobbyteaser_de", 109, 200, worded(kViolet, kNight, "Ziehung", 0.14)},
                   {"lobbyteaser_en", 109, 200, worded(kViolet, kNight, "Raffle", 0.14)}});
    return ok;
}

bool drawWorldCup(const std::filesystem::path& events) {
    const auto cup = events / "wm2018";
    bool ok = drawAll(cup / "mainbar", {
        {"bg", 150, 50, plate(kTurf, kDeepTurf)},
        {"btn_info", 22, 22, wordedDisc(rgb(90, 180, 240), rgb(30, 100, 180), "i")},
        {"logo", 60, 30, worded(kGold, kDeepGold, "WM")},
        {"ico_tickets", 26, 18, plate(kGold, kDeepGold)},
        // The buddy's strip: its life bar, danger sign and stage pictures.
        {"bar", 60, 8, plate(rgb(120, 230, 80), rgb(40, 150, 30))},
        {"icon_danger", 20, 20, wordedDisc(rgb(240, 60, 40), rgb(150, 20, 10), "!")},
        {"sprites/stage0", 56, 34, worded(rgb(90, 90, 90), rgb(40, 40, 40), "KO", 0.5)},
    });
    // Moods 1 to 4: a sheet of eight frames of 56 x 34, the buddy bobbing.
    for (int mood = 1; mood <= 4; ++mood) {
        // Green falls by 35 a mood, from 185 at mood 1 to 80 at mood 4, turning the buddy from
        // yellow to orange red. A seventh mood would make it negative.
        const engine::Color colour = rgb(250, 220 - mood * 35, 70);
        // Stage 0 is not part of this loop: it is a single still picture, drawn with the main bar
        // above into the same sprites folder.
        ok &= drawAll(cup / "mainbar" / "sprites",
                      {{"stage" + std::to_string(mood), 448, 34, [mood, colour](engine::Group& g, double, double) {
                            for (int i = 0; i < 8; ++i) {
                                // Frame i is centred at i * 56 + 28, and a 44-wide box leaves 6
                                // pixels free on either side, so no frame bleeds into the next.
                                // The bob lifts the centre from 17 to 14 over four frames and then
                                // repeats, keeping the box between 1 and 30 of the 34 pixels.
                                box(g, i * 56 + 28, 17 - (i % 4), 44, 26, colour);
                                letter(g, std::to_string(mood), i * 56 + 28, 17 - (i % 4), 18, kWhite);
                            }
                        }}});
    }
    for (int id = 1; id <= 6; ++id) {
        ok &= drawAll(cup / "mainbar", {{"symbol_" + std::to_string(id), 24, 24,
                                         wordedDisc(kWhite, rgb(200, 200, 200), std::to_string(id))}});
    }
    auto help = helpPictures(kTurf, kDeepTurf, {"infolayer_01", "infolayer_02", "infolayer_03", "infolayer_03_chips"});
    // Both languages get the same words here; only the file names differ.
    for (const char* locale : {"de", "en"}) {
        help.push_back({std::string("headline_") + locale, 260, 36, worded(kGold, kDeepGold, "WM 2018")});
        help.push_back({std::string("badge_wm_") + locale, 60, 60, wordedDisc(kGold, kDeepGold, "WM")});
    }
    ok &= drawAll(cup / "infolayer", help);
    ok &= drawAll(cup / "notification", {{"livestream_de", 300, 60, worded(kTurf, kDeepTurf, "Live-Ziehung", 0.3)},
                                          {"livestream_en", 300, 60, worded(kTurf, kDeepTurf, "Live raffle", 0.3)}});
    return ok;
}

}  // namespace

bool drawScrapbookContent(const std::filesystem::path& contentFolder) {
    bool ok = drawCarnival(contentFolder / "events");
    ok &= drawWorldCup(contentFolder / "events");
    // The album's background lies outside the events folder, under the scrapbook's own name, and
    // calls gradientPlate directly, without the 0.2 that plate passes.
    ok &= drawAll(contentFolder / "scrapbook-events" / "carnival2019-sb" / "background",
                  {{"background", 570, 360, gradientPlate(rgb(70, 20, 110), kNight, kGold)}});
    return ok;
}

}  // namespace artwork

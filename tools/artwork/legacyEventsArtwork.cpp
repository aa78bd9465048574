#include "tools/artwork/legacyEventsArtwork.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tools/artwork/ArtworkKit.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"

namespace artwork {

namespace {

// The top bar's tiles that the app asks at their fixed 75 x 41.5 points,
// drawn at three times that so that they stay sharp on big screens.
constexpr double kTileShare = 3;
constexpr int kTileWidth = 75 * 3, kTileHeight = 42 * 3;

// A thermometer standing on its bulb, its red column at two thirds: the
// temperature lottery's mark, read alike in every language.
void thermometerMark(engine::Group& g, double x, double top, double bottom) {
    const double tall = bottom - top, tube = tall * 0.16, bulb = tall * 0.17;
    engine::RoundedRect::create(&g, x, top + (tall - bulb) / 2, tube, tall - bulb, tube / 2)->setFill(kWhite);
    engine::Circle::create(&g, x, bottom - bulb, bulb)->setFill(kWhite);
    const double column = (tall - bulb) * 0.62;
    box(g, x, bottom - bulb - column / 2, tube * 0.45, column, rgb(220, 30, 40));
    engine::Circle::create(&g, x, bottom - bulb, bulb * 0.72)->setFill(rgb(220, 30, 40));
}

// A sun: a gold disc in a ring of rays.
void sunMark(engine::Group& g, double x, double y, double r) {
    for (int i = 0; i < 8; ++i) {
        const double a = i * 3.14159265358979 / 4, c = std::cos(a), s = std::sin(a);
        polygon(g, {{x + c * r * 1.7, y + s * r * 1.7}, {x - s * r * 0.3 + c * r, y + c * r * 0.3 + s * r},
                    {x + s * r * 0.3 + c * r, y - c * r * 0.3 + s * r}})
            ->setFill(kGold);
    }
    engine::Circle::create(&g, x, y, r)->setFill(kGold);
}

// A lottery ticket: a cream plate with a gold rim, the perforated stub on its
// left and a red number ball.
void ticketMark(engine::Group& g, double x, double y, double w, double h) {
    auto t = engine::RoundedRect::create(&g, x, y, w, h, h * 0.15);
    t->setFill(rgb(255, 240, 200));
    t->setStroke(kGold, 1.5);
    const double stub = x - w * 0.22;
    for (int i = 0; i < 4; ++i) box(g, stub, y - h * 0.33 + i * h * 0.22, 1.2, h * 0.12, rgb(150, 110, 60));
    engine::Circle::create(&g, x + w * 0.14, y, h * 0.3)->setFill(rgb(220, 30, 40));
    letter(g, "7", x + w * 0.14, y, h * 0.42, kWhite);
}

// The spin event's wheel: eight segments in two colours under a gold rim,
// its pointer at the top.
void wheelEmblem(engine::Group& g, double w, double h) {
    const double cx = w / 2, cy = h * 0.54, r = std::min(w, h) * 0.44;
    engine::Circle::create(&g, cx, cy, r + 3)->setFill(kGold);
    for (int i = 0; i < 8; ++i) {
        const double a0 = i * std::numbers::pi / 4, a1 = (i + 1) * std::numbers::pi / 4;
        polygon(g, {{cx, cy}, {cx + r * std::cos(a0), cy + r * std::sin(a0)},
                    {cx + r * std::cos((a0 + a1) / 2), cy + r * std::sin((a0 + a1) / 2)},
                    {cx + r * std::cos(a1), cy + r * std::sin(a1)}})
            ->setFill(i % 2 ? rgb(230, 60, 120) : rgb(250, 210, 70));
    }
    engine::Circle::create(&g, cx, cy, r * 0.18)->setFill(kGold);
    polygon(g, {{cx - r * 0.16, cy - r - 6}, {cx + r * 0.16, cy - r - 6}, {cx, cy - r + r * 0.2}})->setFill(kWhite);
}

// The present hunt's gift: a red box with a gold ribbon and bow.
void giftEmblem(engine::Group& g, double w, double h) {
    auto body = engine::RoundedRect::create(&g, w / 2, h * 0.68, w * 0.7, h * 0.5, w * 0.04);
    body->setFill(engine::LinearGradient{rgb(230, 50, 60), rgb(150, 15, 30)});
    auto lid = engine::RoundedRect::create(&g, w / 2, h * 0.4, w * 0.8, h * 0.16, w * 0.04);
    lid->setFill(engine::LinearGradient{rgb(245, 80, 90), rgb(180, 25, 40)});
    box(g, w / 2, h * 0.62, w * 0.12, h * 0.62, kGold);
    for (const double side : {-1.0, 1.0}) {
        auto loop = engine::Ellipse::create(&g, w / 2 + side * w * 0.14, h * 0.24, w * 0.26, h * 0.18);
        loop->setFill(engine::Paint{});
        loop->setStroke(kGold, w * 0.05);
    }
}

// A sale-day badge: its plate fills the picture's upper three quarters, so
// the teaser's title under the badge keeps a gap below it.
Paint raisedBadge(Paint plate, std::string word, engine::Color colour) {
    return [=](engine::Group& g, double w, double h) {
        const double tall = h * 0.76;
        plate(g, w, tall);
        fitWidth(*letter(g, word, w / 2, tall / 2, tall * 0.36, colour), w * 0.9);
    };
}

// An info layer's headline: the event's name on the plate between two
// copies of its emblem, below the close button's corner.
Paint emblemSplash(engine::Color top, engine::Color bottom, std::string word, void (*emblem)(engine::Group&, double, double)) {
    return [=](engine::Group& g, double w, double full) {
        // The plate leaves a clear band at the top, where the layer's close
        // button stands in the screen's corner, off the plate's frame.
        const double inset = full * 0.24, h = full - inset;
        auto plate = engine::Group::create(&g);
        plate->setY(inset);
        bannerPlate(top, bottom)(*plate, w, h);
        // The name keeps clear of the emblems on both sides.
        fitWidth(*letter(*plate, word, w / 2, h / 2, h * 0.34, kWhite), w * 0.62);
        const double side = h * 0.7;
        for (const double x : {0.11, 0.89}) {
            auto place = engine::Group::create(plate.get());
            place->setPosition(w * x - side / 2, h * 0.55 - side / 2);
            emblem(*place, side, side);
        }
    };
}

}  // namespace

bool drawLegacyEventsMasks(const std::filesystem::path& root) {
    // The new-record window: a hair wider than the game background it holds
    // (570 x 360 shown at 0.75), so no bare black margin frames the picture.
    bool ok = drawAll(root / "assets" / "masks" / "unlockGame", {{"bgmask", 866, 550, maskBox(0, 0.05)}});
    // The ball-drop tile's progress bar, at four times its size.
    ok &= drawAll(root / "assets" / "masks", {{"topbarbar", 260, 44, maskBox(0, 0.5)}});
    // The scrapbook tiles' raffle tickets and check marks.
    const auto ticket = [](const char* word, engine::Color top, engine::Color bottom) {
        return wordedOn(gradientPlate(top, bottom, kGold, 0.2), word, kWhite, 0.35);
    };
    const auto check = wordedOn(gradientPlate(rgb(90, 200, 90), rgb(30, 110, 30), kWhite, 0.5), "OK", kWhite, 0.5);
    ok &= drawAll(root / "assets" / "res",
                  {{"easter2017teaser/ticket", 140, 90, ticket("LOS", rgb(250, 220, 120), rgb(200, 140, 40))},
                   {"easter2017teaser/ico_check", 48, 48, check},
                   {"karneval2017Teaser/ticket", 140, 90, ticket("LOS", rgb(240, 90, 160), rgb(150, 30, 90))},
                   {"karneval2017Teaser/ico_check", 48, 48, check},
                   {"newyear2016Teaser/ticket", 140, 90, ticket("LOS", rgb(120, 160, 250), rgb(40, 60, 160))},
                   {"newyear2016Teaser/ico_check", 48, 48, check},
                   {"oktoberfest2017Teaser/congrats/ticket-bronze", 140, 90,
                    ticket("LOS", rgb(210, 140, 80), rgb(130, 70, 30))},
                   {"oktoberfest2017Teaser/congrats/ticket-silver", 140, 90,
                    ticket("LOS", rgb(220, 220, 230), rgb(130, 130, 150))},
                   {"oktoberfest2017Teaser/ico_check", 48, 48, check},
                   {"common/ticketdark", 140, 90, ticket("LOS", rgb(90, 70, 110), rgb(30, 20, 40))}});
    return ok;
}

bool drawLegacyTopTeaserArtwork(const std::filesystem::path& res) {
    return drawAll(res / "mainbar", {{"topteaserInfo_bg", 150, 83, bannerPlate(rgb(30, 20, 10), rgb(10, 5, 0))},
                                     {"topteaserInfo", 140, 70, bannerPlate(rgb(90, 50, 10), rgb(40, 20, 0))}});
}

bool drawLegacyEventsContent(const std::filesystem::path& contentFolder) {
    struct Layer {
        const char* folder;
        const char* de;
        const char* en;
        engine::Color top, bottom;
        // What the booster does, in two short lines under its name.
        const char* detailDe[2];
        const char* detailEn[2];
    };
    const Layer layers[] = {
        {"double-xp", "DOPPELTE XP", "DOUBLE XP", rgb(40, 120, 220), rgb(10, 40, 110),
         {"Eine Stunde lang zählt jeder Dreh", "doppelt für deinen nächsten Level."},
         {"For one hour every spin counts", "twice towards your next level."}},
        {"jackpot-win-multiplier", "JACKPOT X2", "JACKPOT X2", rgb(220, 150, 30), rgb(120, 60, 10),
         {"Eine Stunde lang zahlt jeder", "Jackpot-Gewinn doppelt aus."},
         {"For one hour every jackpot", "win pays out twice."}},
        {"chip-bonus", "CHIP-BONUS", "CHIP BONUS", rgb(40, 170, 90), rgb(10, 70, 40),
         {"Eine Stunde lang bekommst du", "mehr Chips für jeden Gewinn."},
         {"For one hour you get more", "chips for every win."}},
    };
    bool ok = true;
    for (const auto& layer : layers) {
        const auto plate = [&](const char* word, const char* const* detail) {
            const Paint named = [=](engine::Group& g, double w, double h) {
                gradientPlate(layer.top, layer.bottom, kGold, 0.12)(g, w, h);
                fitWidth(*letter(g, word, w / 2, h * 0.3, h * 0.15, kWhite), w * 0.8);
                for (int line = 0; line < 2; ++line) {
                    // A line too wide is set again at the size that fits rather
                    // than squeezed: squeezed letters drift apart.
                    const double y = h * (0.5 + 0.1 * line), most = w * 0.82;
                    auto text = letter(g, detail[line], w / 2, y, h * 0.065, kWhite);
                    if (text->width() > most) {
                        const double fitting = h * 0.065 * most / text->width();
                        text->removeSelf();
                        text = letter(g, detail[line], w / 2, y, fitting, kWhite);
                    }
                    fitWidth(*text, most);
                }
            };
            // The plate fills the picture's lower 210 of 250: its upper right
            // corner lies under the layer's close (118 right of and 70 above
            // the centre), and its lower part holds the button (38 high, 87
            // below the centre) inside the frame with a margin below it.
            return Paint([named](engine::Group& g, double w, double h) {
                auto lowered = engine::Group::create(&g);
                lowered->setY(h - 210);
                named(*lowered, w, 210);
            });
        };
        ok &= drawAll(contentFolder / "popup" / layer.folder,
                      {{"info_bg_de", 270, 250, plate(layer.de, layer.detailDe)},
                       {"info_bg_en", 270, 250, plate(layer.en, layer.detailEn)}});
    }
    struct Board {
        const char* slug;
        const char* de;
        const char* en;
    };
    const Board boards[] = {{"american-days", "AMERIKA-TAGE", "AMERICAN DAYS"},
                            {"present-hunter", "GESCHENKEJAGD", "PRESENT HUNTER"},
                            {"spinpoints-event", "SPIN-PUNKTE", "SPIN POINTS"},
                            {"legacy-generic", "DREH-AKTION", "SPIN EVENT"}};
    for (const auto& board : boards) {
        const auto header = [](const char* word) {
            return wordedOn(bannerPlate(rgb(150, 40, 120), rgb(60, 10, 60)), word, kWhite, 0.4);
        };
        // The plain name serves the app's own language, German.
        ok &= drawAll(contentFolder / "events2" / board.slug, {{"leaderboard_splash", 1140, 160, header(board.de)},
                                                               {"leaderboard_splash_de", 1140, 160, header(board.de)},
                                                               {"leaderboard_splash_en", 1140, 160, header(board.en)}});
    }
    // The super teasers of the legacy-events scenario: the spin-point
    // events' at their fixed sizes (pixels twice the units), the generic
    // one at its own. Each names its own event: a teaser shown with another
    // event's picture reads as the wrong event.
    struct Teaser {
        const char* slug;
        const char* de;
        const char* en;
        int width, height, buttonWidth, buttonHeight;
        bool translated;
        // Where the record's spin-point count stands (units right of the
        // centre, 90 below it), which gets its labelled row; none: no row.
        std::optional<double> pointsX;
        // The button opens the ranking, or the event's help.
        bool ranking;
        engine::Color top, bottom;
        // The event's emblem in the upper part, the name on a plate above
        // it; none: the name alone in the upper part.
        Paint emblem = {};
    };
    const Teaser teasers[] = {
        {"american-days", "AMERIKA-TAGE", "AMERICAN DAYS", 425, 720, 220, 98, true, 25, true, rgb(30, 60, 150),
         rgb(150, 20, 40)},
        {"present-hunter", "GESCHENKEJAGD", "PRESENT HUNTER", 480, 720, 220, 98, false, 11, true, rgb(160, 20, 40),
         rgb(40, 110, 50), giftEmblem},
        {"legacy-generic", "DREH-AKTION", "SPIN EVENT", 212, 320, 110, 49, true, std::nullopt, true, rgb(90, 30, 140),
         rgb(30, 10, 60), wheelEmblem},
        // The same event's card for the plain kind, which shows no count.
        {"legacy-generic-plain", "DREH-AKTION", "SPIN EVENT", 212, 320, 110, 49, true, std::nullopt, true,
         rgb(90, 30, 140), rgb(30, 10, 60), wheelEmblem},
        {"sparfuchs-sp", "SPARFUCHS", "SPARFUCHS", 425, 720, 220, 98, true, 25, false, rgb(220, 110, 30),
         rgb(110, 40, 10)},
        {"valentine2017-sp", "VALENTINSTAG", "VALENTINE'S DAY", 425, 720, 220, 98, true, 25, false,
         rgb(230, 70, 120), rgb(120, 20, 60)},
        {"spinpoints-zelmonte-druvane", "ZELMONTE DRUVANE", "ZELMONTE DRUVANE", 425, 720, 220, 98, true, 25, false,
         rgb(30, 130, 130), rgb(10, 50, 70)},
    };
    for (const auto& teaser : teasers) {
        std::vector<std::string> locales = {""};
        if (teaser.translated) locales = {"_de", "_en"};
        for (const auto& locale : locales) {
            const bool english = locale == "_en";
            const std::string word = english ? teaser.en : teaser.de;
            const engine::Color top = teaser.top, bottom = teaser.bottom;
            // With an emblem the name stands on its plate at the top, the
            // emblem under it, both clear of the button the record lays
            // below the middle; else the name keeps to the upper part.
            Paint card = teaser.emblem ? titledCard(top, bottom, word, 0.14, teaser.emblem, 0.36, 0.4)
                                       : Paint([word, top, bottom](engine::Group& g, double w, double h) {
                                             gradientPlate(top, bottom, kGold, 0.06)(g, w, h);
                                             fitWidth(*letter(g, word, w / 2, h * 0.3, h * 0.05, kWhite), w * 0.9);
                                         });
            // The count gets its label above it and a points star on its
            // left, so the pair reads as one row of the card.
            if (teaser.pointsX) {
                const std::string label = english ? "YOUR POINTS" : "DEINE PUNKTE";
                const double x = *teaser.pointsX * 2;
                card = [card, label, x](engine::Group& g, double w, double h) {
                    card(g, w, h);
                    // The label large enough to read at the size a lobby
                    // tile shows the card; the star keeps left of it.
                    polygon(g, starPoints(w / 2 + x - 115, h / 2 + 172, 30, 12))->setFill(kGold);
                    letter(g, label, w / 2 + x, h / 2 + 148, h * 0.032, kGold);
                };
            }
            // The generic card's spin points (86 below its middle) and its two
            // countdowns (120 and 140 below: the event's end and the running
            // round's) get their words on their left.
            if (std::string(teaser.slug) == "legacy-generic") {
                card = withSideWords(card, {{english ? "POINTS" : "PUNKTE", 86, rgb(255, 224, 102)},
                                            {english ? "EVENT" : "AKTION", 120, kWhite},
                                            {english ? "ROUND" : "RUNDE", 140, rgb(255, 224, 102)}});
            } else if (std::string(teaser.slug) == "legacy-generic-plain") {
                card = withSideWords(card, {{english ? "EVENT" : "AKTION", 120, kWhite},
                                            {english ? "ROUND" : "RUNDE", 140, rgb(255, 224, 102)}});
            }
            const char* button = teaser.ranking ? (english ? "RANKING" : "RANGLISTE") : "INFO";
            ok &= drawAll(contentFolder / "events2" / teaser.slug,
                          {{"super_bg" + locale, teaser.width, teaser.height, card},
                           {"super_infobutton" + locale, teaser.buttonWidth, teaser.buttonHeight,
                            // The word well inside the button's rim.
                            [button](engine::Group& g, double w, double h) {
                                gradientPlate(rgb(250, 200, 60), rgb(200, 120, 20), kWhite, 0.4)(g, w, h);
                                fitWidth(*letter(g, button, w / 2, h / 2, h * 0.36, rgb(60, 20, 0)), w * 0.7);
                            }}});
        }
    }
    // The spin-point events' top bar tiles, at the tile's size: the name
    // above the count.
    // The count (12 below the middle) is the player's spin points: a points
    // star stands on its left, clear of a count of four digits.
    const auto topNamed = [](const char* word, engine::Color top, engine::Color bottom) {
        return [word, top, bottom](engine::Group& g, double w, double h) {
            bannerPlate(top, bottom)(g, w, h);
            fitWidth(*letter(g, word, w / 2, h * 0.3, h * 0.22, kWhite), w * 0.78);
            polygon(g, starPoints(w / 2 - 21, h / 2 + 11, 5, 2))->setFill(kGold);
        };
    };
    ok &= drawAll(contentFolder / "events2" / "american-days",
                  {{"topteaser_bg", kTileWidth, kTileHeight, finer(topNamed("AMERIKA-TAGE", rgb(30, 60, 150), rgb(150, 20, 40)), kTileShare)}});
    ok &= drawAll(contentFolder / "events2" / "present-hunter",
                  {{"topteaser_bg", kTileWidth, kTileHeight, finer(topNamed("GESCHENKEJAGD", rgb(160, 20, 40), rgb(40, 110, 50)), kTileShare)}});
    ok &= drawAll(contentFolder / "events2" / "sparfuchs-sp",
                  {{"topteaser_bg", kTileWidth, kTileHeight, finer(topNamed("SPARFUCHS", rgb(220, 110, 30), rgb(110, 40, 10)), kTileShare)}});
    // The present hunt's info teaser: its headline, its button and its close
    // button, as the generic one's.
    for (const char* locale : {"_de", "_en"}) {
        const bool english = std::string(locale) == "_en";
        ok &= drawAll(contentFolder / "events2" / "present-hunter",
                      {{std::string("info_splash") + locale, 560, 150,
                        emblemSplash(rgb(160, 20, 40), rgb(40, 110, 50), english ? "PRESENT HUNTER" : "GESCHENKEJAGD",
                                     giftEmblem)},
                       {std::string("info_button") + locale, 160, 44,
                        wordedOn(gradientPlate(rgb(120, 220, 60), rgb(40, 140, 20), kWhite, 0.4), english ? "GO" : "LOS",
                                 kWhite, 0.5)},
                       {std::string("info_closebutton") + locale, 30, 30,
                        wordedOn(gradientPlate(rgb(240, 80, 140), rgb(160, 20, 80), kWhite, 0.5), "X", kWhite, 0.6)}});
    }
    for (const char* locale : {"_de", "_en"}) {
        const bool english = std::string(locale) == "_en";
        ok &= drawAll(contentFolder / "events2" / "american-days",
                      {{std::string("super_blackfriday_badge") + locale, 305, 153,
                        raisedBadge(bannerPlate(rgb(20, 20, 20), rgb(60, 60, 60)),
                                    english ? "BLACK FRIDAY" : "SCHWARZER FREITAG", kGold)},
                       {std::string("super_cybermonday_badge") + locale, 305, 153,
                        raisedBadge(bannerPlate(rgb(20, 120, 200), rgb(10, 40, 90)),
                                    english ? "CYBER MONDAY" : "CYBER-MONTAG", kWhite)}});
    }
    // The generic event's info teaser. The layer stands the headline on the
    // screen's middle line, so it is no higher than the upper half less a margin.
    for (const char* locale : {"_de", "_en"}) {
        const bool english = std::string(locale) == "_en";
        ok &= drawAll(contentFolder / "events2" / "legacy-generic",
                      {{std::string("info_splash") + locale, 560, 150,
                        emblemSplash(rgb(120, 40, 170), rgb(40, 10, 70), english ? "SPIN EVENT" : "DREH-AKTION", wheelEmblem)},
                       {std::string("info_button") + locale, 160, 44,
                        wordedOn(gradientPlate(rgb(120, 220, 60), rgb(40, 140, 20), kWhite, 0.4), english ? "GO" : "LOS",
                                 kWhite, 0.5)},
                       {std::string("info_closebutton") + locale, 30, 30,
                        wordedOn(gradientPlate(rgb(240, 80, 140), rgb(160, 20, 80), kWhite, 0.5), "X", kWhite, 0.6)}});
    }
    // The temperature lottery's info layer (the thermometer scenario's help record).
    ok &= drawAll(contentFolder / "events2" / "thermometer-help",
                  // Thermometer, degrees and sun instead of a word: the picture
                  // serves every language.
                  {{"info_splash", 560, 150,
                    [](engine::Group& g, double w, double h) {
                        bannerPlate(rgb(40, 150, 190), rgb(10, 60, 100))(g, w, h);
                        thermometerMark(g, w * 0.2, h * 0.15, h * 0.85);
                        fitWidth(*letter(g, "30\u00b0", w / 2, h / 2, h * 0.45, kWhite), w * 0.4);
                        sunMark(g, w * 0.8, h / 2, h * 0.18);
                    }},
                   {"info_button", 160, 44,
                    wordedOn(gradientPlate(rgb(120, 220, 60), rgb(40, 140, 20), kWhite, 0.4), "LOS", kWhite, 0.5)},
                   {"info_closebutton", 30, 30,
                    wordedOn(gradientPlate(rgb(240, 80, 140), rgb(160, 20, 80), kWhite, 0.5), "X", kWhite, 0.6)}});
    // The top, deal, small and splash teasers of the legacy-events scenario;
    // those shown at their own size drawn at it.
    const auto topPlate = [](const char* word, engine::Color top, engine::Color bottom) {
        return wordedOn(bannerPlate(top, bottom), word, kWhite, 0.3);
    };
    ok &= drawAll(contentFolder / "events2" / "legacy-generic",
                  // The name above the round's countdown, clear of the rim. The
                  // teaser shows the picture at its own size, so the small word
                  // gets a dark shadow to stay white and sharp on the plate.
                  {{"topteaser_bg", 75, 42,
                    [](engine::Group& g, double w, double h) {
                        bannerPlate(rgb(90, 30, 140), rgb(30, 10, 60))(g, w, h);
                        fitWidth(*letter(g, "DREH-AKTION", w / 2 + 0.7, h * 0.4 + 0.7, h * 0.26, rgb(20, 0, 30)), w * 0.78);
                        fitWidth(*letter(g, "DREH-AKTION", w / 2, h * 0.4, h * 0.26, kWhite), w * 0.78);
                    }},
                   {"deal", 75, 42, topPlate("ANGEBOT", rgb(220, 150, 30), rgb(120, 60, 10))},
                   // Two offers in one teaser, each on a plate of its own with
                   // the emblem of what it holds: chips above, a gift below.
                   {"small_dual_bg", 160, 80,
                    [](engine::Group& g, double w, double h) {
                        const double plateH = h * 0.475;
                        const auto offer = [&](engine::Group& on, Emblem kind, const char* word, engine::Color top,
                                               engine::Color bottom) {
                            bannerPlate(top, bottom)(on, w, plateH);
                            emblem(on, kind, w * 0.2, plateH / 2, plateH * 0.32);
                            fitWidth(*letter(on, word, w * 0.58, plateH / 2, plateH * 0.4, kWhite), w * 0.56);
                        };
                        offer(g, Emblem::Coin, "CHIPS", rgb(40, 120, 220), rgb(10, 40, 110));
                        auto lower = engine::Group::create(&g);
                        lower->setY(h - plateH);
                        offer(*lower, Emblem::Gift, "BONUS", rgb(220, 150, 30), rgb(120, 60, 10));
                    }},
                   // The word on the left: the countdown stands on the right.
                   {"small_single_bg", 160, 38,
                    [](engine::Group& g, double w, double h) {
                        bannerPlate(rgb(40, 170, 90), rgb(10, 70, 40))(g, w, h);
                        fitWidth(*letter(g, "ANGEBOT", w * 0.3, h / 2, h * 0.3, kWhite), w * 0.42);
                    }},
                   // The splash drops onto the screen's top edge in front of the
                   // main bar: the event's name between two stars and, under
                   // it, what the event brings, clear of the close button on
                   // its upper right.
                   {"splash", 220, 100, [](engine::Group& g, double w, double h) {
                        bannerPlate(rgb(200, 40, 90), rgb(80, 10, 40))(g, w, h);
                        for (const double x : {0.1, 0.9}) {
                            polygon(g, starPoints(w * x, h * 0.46, h * 0.12, h * 0.05))->setFill(kGold);
                        }
                        fitWidth(*letter(g, "DREH-AKTION", w / 2, h * 0.46, h * 0.24, kWhite), w * 0.66);
                        fitWidth(*letter(g, "Heute doppelte Punkte für jeden Dreh", w / 2, h * 0.72, h * 0.11, kGold),
                                 w * 0.8);
                    }}});
    // The top bar's tiles of the feature and scrapbook events.
    // A tile's name where its figures leave room: above the biggest win's
    // amount, and left of the insurance's count, over its clock.
    const auto named = [](const char* word, double x, double y, engine::Color top, engine::Color bottom) {
        return [word, x, y, top, bottom](engine::Group& g, double w, double h) {
            bannerPlate(top, bottom)(g, w, h);
            // The word keeps clear of the nearer edge, whichever side it stands.
            fitWidth(*letter(g, word, w * x, h * y, h * 0.2, kWhite), w * 2 * std::min(x, 1 - x) * 0.8);
        };
    };
    // A chip left of the amount's line tells its unit; the amount, fitted
    // into 58 units across the middle, stays clear of it.
    const Paint winner = [named](engine::Group& g, double w, double h) {
        named("GEWINNER", 0.5, 0.3, rgb(40, 40, 60), rgb(10, 10, 20))(g, w, h);
        emblem(g, Emblem::Coin, w * 0.15, h * 0.62, h * 0.085);
    };
    ok &= drawAll(contentFolder / "events2" / "are-you-a-big-winner",
                  {{"topteaser_bg", kTileWidth, kTileHeight, finer(winner, kTileShare)}});
    ok &= drawAll(contentFolder / "events2" / "insuranceactive",
                  {{"topteaser_badge_bg", kTileWidth, kTileHeight, finer(named("VERSICHERT", 0.36, 0.3, rgb(40, 130, 200), rgb(10, 50, 100)), kTileShare)}});
    ok &= drawAll(contentFolder / "events2" / "payment-multi",
                  {{"topteaser_bg", kTileWidth, kTileHeight, finer(topPlate("", rgb(30, 90, 110), rgb(10, 40, 50)), kTileShare)}});
    ok &= drawAll(contentFolder / "events2" / "vivudadar",
                  // The name on the upper left: the multiplier stands on the
                  // right, the bar below.
                  {{"topteaser_bg", kTileWidth, kTileHeight, finer(named("BALLFALL", 0.3, 0.3, rgb(60, 70, 200), rgb(20, 20, 90)), kTileShare)},
                   {"topteaser_filler", 130, 22, topPlate("", rgb(120, 230, 90), rgb(40, 150, 30))}});
    // A scrapbook tile's count (or its tilted raffle ticket) stands low: its
    // name fills a slim band along the top, a little smaller than the count so
    // it keeps a gap under the plate's rim and over the ticket's raised right
    // end, and narrow enough to leave the ticket's check mark beside it.
    const auto scrapbookTile = [](const char* name, engine::Color top, engine::Color bottom) {
        return finer(
            [name, top, bottom](engine::Group& g, double w, double h) {
                bannerPlate(top, bottom)(g, w, h);
                fitWidth(*letter(g, name, w / 2, h * 0.17, h * 0.13, kWhite), w * 0.6);
            },
            kTileShare);
    };
    ok &= drawAll(contentFolder / "events2" / "karneval2017-sb",
                  {{"topteaser_bg", kTileWidth, kTileHeight, scrapbookTile("KARNEVAL", rgb(200, 50, 120), rgb(90, 10, 50))}});
    // The other editions' tiles as the carnival's, each with its own name.
    const struct {
        const char* slug;
        const char* name;
        engine::Color top, bottom;
    } editions[] = {{"easter2017-sb", "OSTERN", rgb(120, 200, 120), rgb(30, 90, 50)},
                    {"newyear2016-sb", "NEUJAHR", rgb(60, 90, 200), rgb(15, 25, 80)},
                    {"oktoberfest2017-sb", "OKTOBERFEST", rgb(60, 130, 210), rgb(120, 80, 20)}};
    for (const auto& edition : editions) {
        ok &= drawAll(contentFolder / "events2" / edition.slug,
                      {{"topteaser_bg", kTileWidth, kTileHeight, scrapbookTile(edition.name, edition.top, edition.bottom)}});
    }
    // The Halloween tile's field symbol stands in its middle, 6 above the
    // centre, over the parts count: the tile's sides leave no room for the
    // name in one line, so a moon with a bat stands left of the symbol and a
    // pumpkin right of it, which say Halloween without words; both keep
    // clear of the tile's rounded rim.
    ok &= drawAll(contentFolder / "events2" / "halloween2017-sb-noprizes",
                  {{"topteaser_bg", kTileWidth, kTileHeight, finer([](engine::Group& g, double w, double h) {
                        bannerPlate(rgb(230, 120, 30), rgb(80, 30, 10))(g, w, h);
                        const double mx = w * 0.235, my = h * 0.36, mr = h * 0.15;
                        engine::Circle::create(&g, mx, my, mr)->setFill(rgb(255, 240, 170));
                        engine::Circle::create(&g, mx + mr * 0.45, my - mr * 0.25, mr * 0.85)->setFill(rgb(170, 80, 25));
                        const double bx = mx - mr * 0.2, by = my + mr * 0.1, b = mr * 0.75;
                        polygon(g, {{bx, by - b * 0.1}, {bx - b, by - b * 0.45}, {bx - b * 0.8, by + b * 0.05},
                                    {bx - b * 0.45, by - b * 0.05}, {bx, by + b * 0.35}, {bx + b * 0.45, by - b * 0.05},
                                    {bx + b * 0.8, by + b * 0.05}, {bx + b, by - b * 0.45}})
                            ->setFill(rgb(40, 20, 40));
                        const double px = w * 0.765, py = h * 0.36, r = h * 0.135;
                        box(g, px, py - r * 0.95, r * 0.25, r * 0.45, rgb(70, 110, 30));
                        auto body = engine::Ellipse::create(&g, px, py, r * 2.3, r * 2);
                        body->setFill(engine::LinearGradient{rgb(255, 170, 50), rgb(210, 90, 10)});
                        body->setStroke(rgb(120, 40, 5), 0.6);
                        for (const double side : {-1.0, 1.0}) {
                            polygon(g, {{px + side * r * 0.55, py - r * 0.05}, {px + side * r * 0.15, py - r * 0.05},
                                        {px + side * r * 0.35, py - r * 0.45}})
                                ->setFill(rgb(255, 225, 100));
                        }
                        polygon(g, {{px - r * 0.6, py + r * 0.25}, {px + r * 0.6, py + r * 0.25},
                                    {px + r * 0.3, py + r * 0.55}, {px - r * 0.3, py + r * 0.55}})
                            ->setFill(rgb(255, 225, 100));
                    }, kTileShare)}});
    // The Easter tile's count stands low, as the carnival's: its name above it.
    ok &= drawAll(contentFolder / "events2" / "easter2017-sb-noprizes",
                  {{"topteaser_bg", kTileWidth, kTileHeight, finer([](engine::Group& g, double w, double h) {
                        bannerPlate(rgb(120, 200, 120), rgb(30, 90, 50))(g, w, h);
                        letter(g, "OSTERN", w / 2, h * 0.3, h * 0.22, kWhite);
                    }, kTileShare)}});
    // The temperature lottery's top and small teasers.
    ok &= drawAll(contentFolder / "events2" / "thermometer",
                  {{"topteaser_bg", 75, 42, topPlate("", rgb(30, 120, 180), rgb(10, 40, 90))},
                   // The word on the left: the countdown stands on the right.
                   {"small_single_bg", 160, 38,
                    [](engine::Group& g, double w, double h) {
                        bannerPlate(rgb(40, 150, 190), rgb(10, 60, 100))(g, w, h);
                        thermometerMark(g, w * 0.1, h * 0.18, h * 0.82);
                        ticketMark(g, w * 0.3, h / 2, h * 1.3, h * 0.6);
                    }},
                   // Two teasers in one: the day's degrees over the tickets
                   // they bring, each on a plate of its own.
                   {"small_dual_bg", 160, 80,
                    [](engine::Group& g, double w, double h) {
                        const double plateH = h * 0.475;
                        bannerPlate(rgb(230, 120, 40), rgb(120, 50, 10))(g, w, plateH);
                        // A warm day's degrees between the thermometer and the
                        // sun: a degree sign alone reads as a number gone missing.
                        thermometerMark(g, w * 0.24, plateH * 0.15, plateH * 0.85);
                        fitWidth(*letter(g, "30\u00b0", w * 0.45, plateH / 2, plateH * 0.5, kWhite), w * 0.24);
                        sunMark(g, w * 0.7, plateH / 2, plateH * 0.2);
                        auto lower = engine::Group::create(&g);
                        lower->setY(h - plateH);
                        bannerPlate(rgb(40, 150, 190), rgb(10, 60, 100))(*lower, w, plateH);
                        ticketMark(*lower, w * 0.3, plateH / 2, plateH * 1.3, plateH * 0.6);
                        fitWidth(*letter(*lower, "LOSE", w * 0.62, plateH / 2, plateH * 0.45, kWhite), w * 0.3);
                    }}});
    ok &= drawAll(contentFolder / "events2" / "legacy-rapid",
                  // The name right of centre: the spin-point count stands on
                  // the left, a gap between them. Shown at its own size, the
                  // small word gets a dark shadow to stand out on the plate.
                  {{"topteaser_bg", 75, 42, [](engine::Group& g, double w, double h) {
                        bannerPlate(rgb(200, 60, 30), rgb(90, 20, 10))(g, w, h);
                        fitWidth(*letter(g, "SCHNELL", w * 0.64 + 0.7, h * 0.42 + 0.7, h * 0.26, rgb(40, 5, 0)), w * 0.48);
                        fitWidth(*letter(g, "SCHNELL", w * 0.64, h * 0.42, h * 0.26, kWhite), w * 0.48);
                    }}});
    ok &= drawAll(contentFolder / "events2" / "first-may-2017",
                  // At the top bar's tile size; the name above the count.
                  {{"topteaser_bg", kTileWidth, kTileHeight, finer([](engine::Group& g, double w, double h) {
                        bannerPlate(rgb(40, 150, 60), rgb(10, 60, 20))(g, w, h);
                        letter(g, "1. MAI", w / 2, h * 0.3, h * 0.22, kWhite);
                    }, kTileShare)},
                   // The name on its plate above the info button the record
                   // lays in the upper half.
                   {"super_bg", 425, 720, titledCard(rgb(40, 150, 60), rgb(10, 60, 20), "1. MAI", 0.14)},
                   {"super_infobutton", 220, 98,
                    wordedOn(gradientPlate(rgb(250, 200, 60), rgb(200, 120, 20), kWhite, 0.4), "INFO", rgb(60, 20, 0),
                             0.4)}});
    // The unlock-slot and VIP-slot teasers: the small ones at 160 x 38, the
    // cards at 200 x 300 (320), the unlock-slot game's preview under its chain
    // between the card's texts.
    const auto card = [](const char* word, engine::Color top, engine::Color bottom) {
        return wordedOn(gradientPlate(top, bottom, kGold, 0.06), word, kWhite, 0.05);
    };
    // Two crossed chains held by a padlock.
    const auto chain = [](engine::Group& g, double w, double h) {
        for (const double share : {0.3, 0.7}) {
            strokes(g, {{0, h * share}, {w, h * (1 - share)}}, rgb(150, 150, 160), h * 0.13);
        }
        auto shackle = engine::RoundedRect::create(&g, w / 2, h * 0.42, h * 0.3, h * 0.34, h * 0.15);
        shackle->setFill(engine::Paint{});
        shackle->setStroke(rgb(120, 120, 130), h * 0.07);
        auto body = engine::RoundedRect::create(&g, w / 2, h * 0.6, h * 0.44, h * 0.32, h * 0.06);
        body->setFill(engine::LinearGradient{kGold, kDeepGold});
        body->setStroke(rgb(120, 80, 10), 2);
        engine::Circle::create(&g, w / 2, h * 0.58, h * 0.05)->setFill(rgb(90, 50, 0));
    };
    // The word on the left, clear of the rim: the level line and the
    // countdown stand on the right.
    // A clear margin round the plate: the side bar fits the picture edge to
    // edge into its column, which starts at the screen's edge.
    const auto newSlotLeft = [](engine::Group& g, double full, double fullH) {
        const double side = full * 0.04, top = fullH * 0.06, w = full - 2 * side, h = fullH - 2 * top;
        auto plate = engine::Group::create(&g);
        plate->setPosition(side, top);
        bannerPlate(rgb(150, 40, 160), rgb(60, 10, 70))(*plate, w, h);
        fitWidth(*letter(*plate, "NEUER SLOT", w * 0.25, h / 2, h * 0.32, kWhite), w * 0.4);
    };
    ok &= drawAll(contentFolder / "events2" / "unlock-slot-event",
                  {{"small_dual_bg", 160, 38, newSlotLeft}, {"small_single_bg", 160, 38, newSlotLeft},
                   // Short enough to leave the level lines and the play button clear below it.
                   {"super_chain", 88, 88, chain}});
    ok &= drawAll(contentFolder / "games-live" / "lucky-sevens",
                  {{"super_preview", 84, 84, wordedOn(gradientPlate(rgb(220, 40, 40), rgb(110, 10, 10), kGold, 0.1),
                                                        "777", kGold, 0.3)}});
    for (const char* locale : {"_de", "_en"}) {
        const std::string l = locale;
        ok &= drawAll(contentFolder / "events2" / "unlock-slot-event",
                      // Tall enough for the record's countdown 150 below the centre
                      // with a clear margin above the card's lower rim.
                      // The record's two countdowns (the round's 130, the event's end 146
                      // below the middle) get their words.
                      {{"super_bg" + l, 200, 334,
                        withSideWords(card("", rgb(110, 30, 130), rgb(40, 10, 60)),
                                      {{l == "_en" ? "ROUND" : "RUNDE", 130, rgb(255, 224, 102)},
                                       {l == "_en" ? "END" : "ENDE", 146, kWhite}})},
                       {"super_infobutton" + l, 30, 30, wordedDisc(rgb(250, 200, 60), rgb(200, 120, 20), "i")}});
        // The card lays its status caption and rank name in black on its
        // lower half: that half is a light gold (a light grey when locked).
        ok &= drawAll(contentFolder / "events2" / "vip-slots",
                      {{"super_bg" + l, 200, 300,
                        titledCard(rgb(40, 40, 40), rgb(250, 215, 120), l == "_en" ? "VIP SLOTS" : "VIP-SLOTS", 0.14)},
                       {"super_lock_bg" + l, 200, 300,
                        titledCard(rgb(70, 70, 70), rgb(200, 200, 205), l == "_en" ? "VIP LOCKED" : "VIP GESPERRT", 0.14)},
                       {"super_infobutton" + l, 80, 30,
                        wordedOn(gradientPlate(rgb(250, 200, 60), rgb(200, 120, 20), kWhite, 0.4), "INFO",
                                 rgb(60, 20, 0), 0.62)}});
    }
    // The slot's side column lays these pills on the screen's left edge: a
    // clear margin on both ends keeps the pill off the edge.
    const auto insetPlate = [&topPlate](const char* word, engine::Color top, engine::Color bottom) -> Paint {
        return [plate = topPlate(word, top, bottom)](engine::Group& g, double w, double h) {
            auto inner = engine::Group::create(&g);
            inner->setX(w * 0.06);
            plate(*inner, w * 0.88, h);
        };
    };
    ok &= drawAll(contentFolder / "events2" / "vip-slots",
                  {{"small_dual_bg", 160, 38, insetPlate("VIP-SLOTS", rgb(40, 40, 40), rgb(120, 90, 20))},
                   {"small_dual_back_bg", 160, 38, insetPlate("ALLE SLOTS", rgb(40, 120, 220), rgb(10, 40, 110))},
                   {"small_single_bg", 160, 38, insetPlate("VIP-SLOTS", rgb(40, 40, 40), rgb(120, 90, 20))},
                   {"small_single_back_bg", 160, 38, insetPlate("ALLE SLOTS", rgb(40, 120, 220), rgb(10, 40, 110))}});
    // The board game's older super and top teasers: the name stands above the
    // texts and the dice bar that the teasers write on the lower part. The
    // bar shows only its filled part, so each picture carries the bar's
    // track at the bar's place (full width and height, in pixels): the fill
    // then reads as a share of it, its percentage on it.
    const auto track = [](engine::Group& g, double x, double y, double w, double h) {
        auto groove = engine::RoundedRect::create(&g, x, y, w, h, h / 2);
        groove->setFill(rgb(5, 30, 15, 0.85));
        groove->setStroke(rgb(150, 220, 150, 0.5), 1);
    };
    // The card's middle: the hunt's chest between two dice.
    const auto chest = [](engine::Group& g, double cx, double cy, double size) {
        auto body = engine::RoundedRect::create(&g, cx, cy + size * 0.18, size, size * 0.5, size * 0.06);
        body->setFill(engine::LinearGradient{rgb(170, 100, 40), rgb(100, 50, 15)});
        body->setStroke(kGold, size * 0.03);
        auto lid = engine::RoundedRect::create(&g, cx, cy - size * 0.17, size, size * 0.3, size * 0.14);
        lid->setFill(engine::LinearGradient{rgb(200, 130, 60), rgb(130, 70, 25)});
        lid->setStroke(kGold, size * 0.03);
        box(g, cx, cy, size * 0.1, size * 0.75, kGold);
        engine::Circle::create(&g, cx, cy + size * 0.02, size * 0.08)->setFill(kGold);
        for (const double side : {-1.0, 1.0}) {
            const double dx = cx + side * size * 0.85, dy = cy + size * 0.25, d = size * 0.32;
            auto die = engine::RoundedRect::create(&g, dx, dy, d, d, d * 0.18);
            die->setFill(kWhite);
            die->setStroke(rgb(180, 180, 190), size * 0.02);
            for (const double pip : {-1.0, 0.0, 1.0}) {
                engine::Circle::create(&g, dx + pip * d * 0.27, dy + pip * side * d * 0.27, d * 0.09)
                    ->setFill(rgb(30, 30, 40));
            }
        }
    };
    for (const char* locale : {"_de", "_en"}) {
        const std::string l = locale;
        const char* name = l == "_de" ? "SCHATZSUCHE" : "TREASURE HUNT";
        ok &= drawAll(contentFolder / "events2" / "boardgame-treasurehunt",
                      {{"super_bg" + l, 425, 720,
                        [name, track, chest](engine::Group& g, double w, double h) {
                            gradientPlate(rgb(40, 130, 70), rgb(10, 50, 30), kGold, 0.06)(g, w, h);
                            fitWidth(*letter(g, name, w / 2, h * 0.3, h * 0.07, kWhite), w * 0.8);
                            chest(g, w / 2, h * 0.5, w * 0.42);
                            // The status lines and the bar 102 units below the middle.
                            auto panel = engine::RoundedRect::create(&g, w / 2, h / 2 + 186, w * 0.86, 96, 18);
                            panel->setFill(rgb(0, 20, 10, 0.45));
                            track(g, w / 2, h / 2 + 204, 160, 22);
                        }},
                       {"topteaser_bg" + l, kTileWidth, kTileHeight,
                        finer(
                            [name, track](engine::Group& g, double w, double h) {
                                bannerPlate(rgb(40, 130, 70), rgb(10, 50, 30))(g, w, h);
                                fitWidth(*letter(g, name, w / 2, h * 0.28, h * 0.2, kWhite), w * 0.72);
                                track(g, w / 2 - 8, h / 2 + 10.5, 55, 12);
                            },
                            kTileShare)}});
    }
    // The road to Vegas's older super teaser: its panel and the parts laid on it,
    // drawn at twice their units.
    const auto part = [](engine::Color top, engine::Color bottom) { return gradientPlate(top, bottom, kGold, 0.3); };
    // The bands across the card are nearly as wide as it: drawn a little
    // narrower, their rounded ends stand clear of the card's rim.
    const auto band = [part](engine::Color top, engine::Color bottom) {
        return [inner = part(top, bottom)](engine::Group& g, double w, double h) {
            auto plate = engine::Group::create(&g);
            plate->setX(w * 0.05);
            inner(*plate, w * 0.9, h);
        };
    };
    // The timer's clock face and the ranking's podium, white on their discs.
    const auto clockFace = [](engine::Group& g, double w, double h) {
        const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 2;
        auto face = engine::Circle::create(&g, cx, cy, r);
        face->setFill(kWhite);
        face->setStroke(rgb(60, 20, 70), r * 0.16);
        strokes(g, {{cx, cy}, {cx, cy - r * 0.6}}, rgb(60, 20, 70), r * 0.16);
        strokes(g, {{cx, cy}, {cx + r * 0.45, cy}}, rgb(60, 20, 70), r * 0.16);
    };
    const auto podium = [](engine::Group& g, double w, double h) {
        wordedDisc(rgb(250, 200, 60), rgb(200, 120, 20), "")(g, w, h);
        const double cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.28, base = cy + r * 0.8;
        for (const auto& [dx, tall] : {std::pair{-0.62, 0.9}, std::pair{0.0, 1.4}, std::pair{0.62, 0.6}})
            box(g, cx + dx * r, base - tall * r / 2, r * 0.58, tall * r, kWhite);
    };
    ok &= drawAll(contentFolder / "events2" / "zado2vizov-v2",
                  {{"super_bg", 424, 720, gradientPlate(rgb(150, 40, 120), rgb(50, 10, 60), kGold, 0.06)}});
    ok &= drawAll(contentFolder / "events2" / "zado2vizov-v2" / "superteaseritems",
                  // The task box: the slot's icon stands on its left end, so
                  // its corners are small enough for the icon to stay on it.
                  {{"bar_top", 330, 144, gradientPlate(rgb(200, 60, 150), rgb(110, 20, 80), kGold, 0.1)},
                   // The bullet lines' and the task table's grounds: their star
                   // bullets and rows reach near their sides, so their corners
                   // are kept small to stay clear of them.
                   {"barbg_info", 394, 232, gradientPlate(rgb(70, 20, 90), rgb(30, 10, 40), kGold, 0.08)},
                   {"barbg_middle", 408, 200, gradientPlate(rgb(90, 30, 110), rgb(40, 10, 50), kGold, 0.08)},
                   {"barbg_top", 408, 118, band(rgb(120, 40, 140), rgb(60, 20, 70))},
                   {"button_leaderboard", 94, 96, podium},
                   {"button_map", 138, 138, wordedDisc(rgb(60, 170, 230), rgb(20, 80, 150), "KARTE")},
                   // The stars' count stands in the middle; a gold star at the
                   // left end says what it counts.
                   {"display_star", 254, 100,
                    [part](engine::Group& g, double w, double h) {
                        part(rgb(40, 20, 50), rgb(20, 10, 25))(g, w, h);
                        polygon(g, starPoints(w * 0.15, h / 2, h * 0.3, h * 0.13))
                            ->setFill(engine::LinearGradient{rgb(255, 225, 90), kDeepGold});
                    }},
                   {"display_timer", 236, 80, part(rgb(40, 20, 50), rgb(20, 10, 25))},
                   {"ico_timer", 32, 32, clockFace},
                   {"ribbon", 216, 56, bannerPlate(rgb(230, 60, 60), rgb(140, 20, 20))},
                   // The lock hangs under the logo, which reaches into its top
                   // sixth: its plate starts below that. The picture is as wide
                   // as the card, so the plate keeps well inside the card's rim
                   // and above its lower edge; a padlock stands before the word.
                   {"lock", 422, 224,
                    [part](engine::Group& g, double w, double h) {
                        auto plate = engine::Group::create(&g);
                        const double pw = w * 0.78, ph = h * 0.52;
                        plate->setPosition((w - pw) / 2, h / 6 + h * 0.08);
                        part(rgb(60, 60, 70), rgb(20, 20, 30))(*plate, pw, ph);
                        const double lx = (w - pw) / 2 + pw * 0.17, ly = h / 6 + h * 0.08 + ph / 2;
                        auto shackle = engine::RoundedRect::create(&g, lx, ly - ph * 0.16, ph * 0.34, ph * 0.44, ph * 0.17);
                        shackle->setFill(engine::Paint{});
                        shackle->setStroke(kGold, ph * 0.07);
                        auto body = engine::RoundedRect::create(&g, lx, ly + ph * 0.1, ph * 0.5, ph * 0.36, ph * 0.06);
                        body->setFill(engine::LinearGradient{kGold, kDeepGold});
                        fitWidth(*letter(g, "GESPERRT", (w - pw) / 2 + pw * 0.6, ly, ph * 0.3, kWhite), pw * 0.62);
                    }},
                   {"text_bg", 368, 70, part(rgb(40, 20, 50), rgb(20, 10, 25))},
                   // A step's bullet: a white star on its gold disc.
                   {"star_bullet", 24, 24,
                    [](engine::Group& g, double w, double h) {
                        wordedDisc(kGold, rgb(200, 130, 20), "")(g, w, h);
                        polygon(g, starPoints(w / 2, h / 2, w * 0.3, w * 0.13))->setFill(kWhite);
                    }},
                   // Every language but Russian gets this logo: it carries the title
                   // the app's German catalogue gives the feature.
                   {"logo_en", 320, 156, wordedOn(bannerPlate(rgb(230, 60, 60), rgb(140, 20, 20)), "AB NACH VEGAS", kWhite, 0.3)},
                   {"logo_ru", 320, 156, wordedOn(bannerPlate(rgb(230, 60, 60), rgb(140, 20, 20)), "ROAD TO VEGAS", kWhite, 0.3)}});
    // The lobby teasers of the default scenario's run through these views.
    ok &= drawAll(contentFolder / "events" / "booster-chips",
                  {{"lobbyteaser", 109, 200, wordedOn(bannerPlate(rgb(40, 170, 90), rgb(10, 70, 40)), "CHIPS", kWhite, 0.09)}});
    ok &= drawAll(contentFolder / "events" / "new-record",
                  {{"lobbyteaser", 109, 200, wordedOn(bannerPlate(rgb(60, 60, 180), rgb(20, 20, 80)), "RECORD", kWhite, 0.09)}});
    return ok;
}

}  // namespace artwork

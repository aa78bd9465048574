#include "tools/testserver/artwork/dbcBannerArtwork.h"

#include <algorithm>
#include <string>

#include "tools/artwork/ArtworkKit.h"

namespace artwork {

namespace {

// The teaser pictures fill their frame's window, whose ring rounds the
// corners: a plate with barely rounded corners leaves none of the window's
// black showing there (and keeps its rim clear of a wide date at the foot).
constexpr double kTileCorner = 0.04;
// A teaser picture: the lobby shows it at its size in pixels.
Picture teaserPicture(const std::string& name, const Paint& paint) { return {name, 109, 200, paint}; }

// Today's new door: a closed door in the middle, under its word.
Paint withDoor(Paint base) {
    return [base](engine::Group& g, double w, double h) {
        base(g, w, h);
        const double dw = w * 0.42, dh = h * 0.36, y = h * 0.52;
        auto door = engine::RoundedRect::create(&g, w / 2, y, dw, dh, dw * 0.12);
        door->setFill(engine::LinearGradient{rgb(250, 215, 120), rgb(200, 130, 40)});
        door->setStroke(kWhite, std::max(1.0, w * 0.02));
        box(g, w / 2, y, dw * 0.06, dh * 0.8, rgb(150, 80, 20));
        engine::Circle::create(&g, w / 2 + dw * 0.3, y, dw * 0.07)->setFill(rgb(120, 60, 15));
    };
}

// Today's draw: three drawn balls across the middle, under its word.
Paint withDrawnBalls(Paint base) {
    return [base](engine::Group& g, double w, double h) {
        base(g, w, h);
        const engine::Color colours[] = {rgb(240, 80, 80), rgb(250, 200, 60), rgb(80, 170, 240)};
        const double r = w * 0.11;
        for (int i = 0; i < 3; ++i) {
            const double x = w / 2 + (i - 1) * r * 2.3, y = h * 0.5 + (i == 1 ? -r * 0.6 : 0);
            auto ball = engine::Circle::create(&g, x, y, r);
            ball->setFill(engine::RadialGradient{kWhite, colours[i]});
            ball->setStroke(kWhite, std::max(1.0, r * 0.12));
        }
    };
}

// The word under the pill's rounded top, narrow enough to stay clear of its
// gold rim where the rim curves in.
Paint wordedOnTop(Paint base, std::string text, engine::Color colour) {
    return [=](engine::Group& g, double w, double h) {
        base(g, w, h);
        fitWidth(*letter(g, text, w / 2, h * 0.19, h * 0.14, colour), w * 0.68);
    };
}

// A teaser pill's word, kept clear of the pill's rounded gold rim.
Paint wordedInPill(Paint base, std::string text, engine::Color colour) {
    return [=](engine::Group& g, double w, double h) {
        base(g, w, h);
        fitWidth(*letter(g, text, w / 2, h / 2, h * 0.1, colour), w * 0.72);
    };
}

}  // namespace

bool drawDbcBannerContent(const std::filesystem::path& contentFolder) {
    const auto events = contentFolder / "events";
    const engine::Color lilac = rgb(161, 97, 243);
    const engine::Color violet = rgb(66, 40, 149);
    bool ok = true;
    for (const std::string locale : {"en", "de"}) {
        const bool en = locale == "en";
        ok &= drawAll(events / "dbc-spring-raffle-now" / "notification",
                      {{"livestream_" + locale, 300, 44,
                        wordedOn(bannerPlate(lilac, violet), en ? "Live draw now!" : "Live-Ziehung jetzt!", kWhite)}});
        // The spring calendar's games-list teasers, named by its sub-theme.
        for (const std::string theme : {"spring", "easter", "carnival"}) {
            // Today's door stands under its word, as on the other editions' cells.
            ok &= drawAll(events / ("dbc-" + theme + "-calendar-newdoor"),
                          {teaserPicture("lobbyteaser_" + locale,
                                         wordedOnTop(withDoor(gradientPlate(rgb(90, 170, 90), rgb(30, 90, 40), kGold, kTileCorner)),
                                                     en ? "New today" : "Heute neu", kWhite))});
            // The lobby teaser of a calendar whose door of today is taken or missing.
            ok &= drawAll(events / ("dbc-" + theme + "-calendar-chips"),
                          {teaserPicture("lobbyteaser_" + locale,
                                         wordedInPill(gradientPlate(rgb(90, 170, 90), rgb(30, 90, 40), kGold, kTileCorner),
                                                      en ? "Calendar" : "Kalender", kWhite))});
            // Today's draw and the draw under way show drawn balls under their word.
            const auto drawPlate = gradientPlate(rgb(40, 120, 220), rgb(120, 30, 160), kGold, kTileCorner);
            ok &= drawAll(events / ("dbc-" + theme + "-raffle-today-chips"),
                          {teaserPicture("lobbyteaser_" + locale, wordedOnTop(withDrawnBalls(drawPlate),
                                                                              en ? "Chips Raffle" : "Chips-Verlosung", kWhite))});
            ok &= drawAll(events / ("dbc-" + theme + "-raffle-now"),
                          {teaserPicture("lobbyteaser_" + locale,
                                         wordedOnTop(withDrawnBalls(drawPlate), en ? "Raffle" : "Verlosung", kWhite))});
            // Pale towards its foot, where the next draw's violet date stands.
            ok &= drawAll(events / ("dbc-" + theme + "-raffle"),
                          {teaserPicture("lobbyteaser_" + locale,
                                         wordedInPill(gradientPlate(lilac, rgb(235, 225, 250), kGold, kTileCorner),
                                                      en ? "Raffle" : "Verlosung", violet))});
        }
    }
    ok &= drawDbcEditionTeasers(events);
    return ok;
}

// A plate with a ticket's fields, four by three, across its middle.
Paint withTicketFields(Paint base) {
    return [base](engine::Group& g, double w, double h) {
        base(g, w, h);
        const double field = w * 0.17, gap = w * 0.04;
        const double left = (w - 4 * field - 3 * gap) / 2, top = h * 0.36;
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 4; ++column) {
                auto box = engine::RoundedRect::create(&g, left + field / 2 + column * (field + gap),
                                                       top + field / 2 + row * (field + gap), field, field, field * 0.2);
                box->setFill(rgb(250, 245, 230));
                box->setStroke(kGold, 1);
            }
        }
    };
}

// A teaser that shows its event's countdown along its foot: the plate ends
// above that band, so the rim does not run through the digits. The games
// list writes the countdown 4 units above the picture's bottom edge, the
// lobby on a strip 26 units above it.
constexpr double kGamesListFoot = 20;
constexpr double kLobbyFoot = 40;
Paint aboveCountdown(Paint base, double foot) {
    return [base, foot](engine::Group& g, double w, double h) { base(g, w, h - foot); };
}

// A teaser's word across its middle, narrow enough that the lobby's oval
// frame, which stands inside the picture's edges, leaves a margin beside it.
Paint wordInsideOval(Paint base, std::string word, engine::Color colour = kWhite) {
    return [=](engine::Group& g, double w, double h) {
        base(g, w, h);
        fitWidth(*letter(g, word, w / 2, h / 2, h * 0.3, colour), w * 0.68);
    };
}

// The older editions' live-draw banner and their picture teasers (those
// without a teaser class of their own), with and without the chips part.
bool drawDbcEditionTeasers(const std::filesystem::path& events) {
    struct Edition {
        std::string slug, name;
        engine::Color top, bottom;
    };
    const Edition editions[] = {{"xmas19", "Winter", rgb(70, 130, 200), rgb(20, 40, 110)},
                                {"halloween19", "Halloween", rgb(240, 140, 40), rgb(90, 30, 90)},
                                {"summer19", "Summer", rgb(250, 200, 60), rgb(30, 150, 200)},
                                {"xmas18", "Xmas", rgb(200, 40, 50), rgb(40, 110, 60)}};
    bool ok = true;
    for (const auto& e : editions) {
        for (const std::string locale : {"en", "de"}) {
            const bool en = locale == "en";
            const std::string base = "dbc-" + e.slug;
            ok &= drawAll(events / (base + "-raffle-now") / "notification",
                          {{"livestream_" + locale, 300, 44,
                            wordedOn(bannerPlate(e.top, e.bottom), e.name + (en ? ": live draw now!" : ": Live-Ziehung!"),
                                     kWhite)}});
            // Short words: the lobby shows the teaser picture filled into its frame.
            const std::pair<std::string, std::string> teasers[] = {{"-calendar", e.name},
                                                                   {"-calendar-chips", e.name},
                                                                   {"-raffle-now", "Live"},
                                                                   {"-raffle-today", en ? "Today" : "Heute"},
                                                                   {"-raffle-today-chips", en ? "Today" : "Heute"},
                                                                   {"-calendar-newdoor", en ? "New door" : "Neu"},
                                                                   {"-raffle", en ? "Raffle" : "Los"},
                                                                   {"-donate", en ? "Donate" : "Spenden"}};
            for (const auto& [suffix, word] : teasers) {
                const bool drawDate = suffix == "-raffle";
                // The draw's date is written in violet with a white outline
                // near the foot: the draw cells pale towards it, so it reads.
                const engine::Color pale{0.25 * e.top.r + 0.75, 0.25 * e.top.g + 0.75, 0.25 * e.top.b + 0.75, 1};
                const auto plate = gradientPlate(e.top, drawDate ? pale : e.bottom, kGold, kTileCorner);
                // The summer and Christmas 2018 new-door cells write today's
                // door or date across their middle, so their word keeps to the
                // top; the others show a door there under it.
                const bool newDoor = suffix == "-calendar-newdoor";
                const bool dated = newDoor && (e.slug == "summer19" || e.slug == "xmas18");
                // The xmas18 raffle cell's pen crosses fields in its middle:
                // there it shows a ticket's fields, its word above them.
                const bool sheet = e.slug == "xmas18" && suffix == "-raffle";
                // Today's draw shows its balls under its word.
                const bool today = suffix.starts_with("-raffle-today");
                // The halloween and summer new-door cells show the
                // calendar's countdown at their foot, as every edition's
                // calendar cell of the lobby does.
                const bool countdown = newDoor && (e.slug == "summer19" || e.slug == "halloween19");
                const bool lobbyCountdown = suffix == "-calendar" || suffix == "-calendar-chips";
                // The summer cells start in a pale yellow at their top: their
                // words are written in a deep blue there, white would not read.
                const engine::Color ink = e.slug == "summer19" ? rgb(25, 80, 140) : kWhite;
                const Paint look = sheet   ? wordedOnTop(withTicketFields(plate), word, ink)
                                   : today ? wordedOnTop(withDrawnBalls(plate), word, ink)
                                   : newDoor && !dated ? wordedOnTop(withDoor(plate), word, ink)
                                   : dated ? wordedOnTop(plate, word, ink)
                                           // The draw cell pales towards its middle: its word
                                           // is written in the edition's deep colour there.
                                           : wordInsideOval(plate, word, drawDate ? e.bottom : ink);
                // The donation cell's teasers write the total of stars a
                // quarter of the height below the middle (the lobby's) or 25
                // units above the foot (the games list's): the picture says
                // above both what the number counts, high enough that the
                // donator cards' board hides it whole, and small enough to
                // fit the narrow card without squeezing its letters. The word
                // stands in the band above that board and a heart under it,
                // where the board covers it and the cards without a board
                // would be empty.
                const Paint shown = suffix != "-donate" ? look : [plate, word, en, ink](engine::Group& g, double w, double h) {
                    plate(g, w, h);
                    fitWidth(*letter(g, word, w / 2, h * 0.12, h * 0.1, ink), w * 0.7);
                    heartMark(g, w / 2, h * 0.36, w * 0.12, rgb(220, 40, 70));
                    fitWidth(*letter(g, en ? "Stars donated" : "Sterne gespendet", w / 2, h * 0.6, h * 0.05, kWhite),
                             w * 0.84);
                };
                ok &= drawAll(events / (base + suffix),
                              {teaserPicture("lobbyteaser_" + locale,
                                             countdown        ? aboveCountdown(look, kGamesListFoot)
                                             : lobbyCountdown ? aboveCountdown(look, kLobbyFoot)
                                                              : shown)});
            }
        }
    }
    // The xmas18 raffle teaser's pen and the two strokes of its crosses.
    const engine::Color ink = rgb(30, 50, 140);
    ok &= drawAll(events / "dbc-xmas18-raffle",
                  {{"pen", 16, 40,
                    [ink](engine::Group& g, double w, double h) {
                        polygon(g, {{w * 0.3, 0}, {w * 0.7, 0}, {w * 0.7, h * 0.8}, {w * 0.5, h}, {w * 0.3, h * 0.8}})
                            ->setFill(ink);
                    }},
                   {"stroke_1", 14, 14,
                    [ink](engine::Group& g, double w, double h) { strokes(g, {{1, 1}, {w - 1, h - 1}}, ink, 2.5); }},
                   {"stroke_2", 14, 14,
                    [ink](engine::Group& g, double w, double h) { strokes(g, {{w - 1, 1}, {1, h - 1}}, ink, 2.5); }}});
    return ok;
}

}  // namespace artwork

#include "app/artwork/dbcBannerArtwork.h"

#include <string>

#include "app/artwork/ArtworkKit.h"

namespace artwork {

namespace {

// The draw teasers write the next draw's date near their foot, nearly as
// wide as the picture: small corners keep the rim clear of it.
constexpr double kDatedCorner = 0.12;

Paint wordedOnTop(Paint base, std::string text, engine::Color colour) {
    return [=](engine::Group& g, double w, double h) {
        base(g, w, h);
        fitWidth(*letter(g, text, w / 2, h * 0.17, h * 0.14, colour), w * 0.75);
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
                      {{"livestream_" + locale, 400, 70,
                        wordedOn(bannerPlate(lilac, violet), en ? "Live draw now!" : "Live-Ziehung jetzt!", kWhite)}});
        // The spring calendar's games-list teasers, named by its sub-theme.
        for (const std::string theme : {"spring", "easter", "carnival"}) {
            ok &= drawAll(events / ("dbc-" + theme + "-calendar-newdoor"),
                          {{"lobbyteaser_" + locale, 109, 200,
                            wordedInPill(gradientPlate(rgb(90, 170, 90), rgb(30, 90, 40), kGold),
                                         en ? "New door" : "Heute neu", kWhite)}});
            ok &= drawAll(events / ("dbc-" + theme + "-raffle"),
                          {{"lobbyteaser_" + locale, 109, 200,
                            wordedInPill(gradientPlate(lilac, violet, kGold, kDatedCorner), en ? "Raffle" : "Verlosung",
                                         kWhite)}});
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

// A teaser's word across its middle, narrow enough that the lobby's oval
// frame, which stands inside the picture's edges, leaves a margin beside it.
Paint wordInsideOval(Paint base, std::string word) {
    return [=](engine::Group& g, double w, double h) {
        base(g, w, h);
        fitWidth(*letter(g, word, w / 2, h / 2, h * 0.3, kWhite), w * 0.68);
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
                          {{"livestream_" + locale, 400, 70,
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
                const auto plate = gradientPlate(e.top, e.bottom, kGold, drawDate ? kDatedCorner : 0.3);
                // The new-door cell writes today's date across its middle, so
                // its word keeps to the top.
                const bool dated = suffix == "-calendar-newdoor";
                // The xmas18 raffle cell's pen crosses fields in its middle:
                // there it shows a ticket's fields, its word above them.
                const bool sheet = e.slug == "xmas18" && suffix == "-raffle";
                ok &= drawAll(events / (base + suffix),
                              {{"lobbyteaser_" + locale, 109, 200,
                                sheet   ? wordedOnTop(withTicketFields(plate), word, kWhite)
                                : dated ? wordedOnTop(plate, word, kWhite)
                                        : wordInsideOval(plate, word)}});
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

/*
 * Draws the world event's teasers in English and German below the content folder's events folder.
 * Each pass of the locale loop fills three folders: the contributor teaser, its text titles, which
 * are words without a plate behind them, and the teaser for the reached goal. File names end in
 * the locale, so the two passes do not overwrite each other.
 */
#include "app/artwork/dbcWorldEventArtwork.h"

#include <string>

#include "app/artwork/ArtworkKit.h"

namespace artwork {

namespace {

// A teaser plate with its word near the top: the contributor card or the
// reward takes the middle.
Paint plateTitled(Paint plate, std::string word) {
    // Copies are captured because the painter outlives this call. The plate goes first, or it
    // would cover the word.
    return [=](engine::Group& g, double w, double h) {
        plate(g, w, h);
        letter(g, word, w / 2, 28, 13, kWhite);
    };
}

}  // namespace

bool drawDbcWorldEventContent(const std::filesystem::path& contentFolder) {
    const auto events = contentFolder / "events";
    const engine::Color teal = rgb(40, 170, 190);
    const engine::Color navy = rgb(20, 50, 110);
    bool ok = true;
    for (const std::string locale : {"en", "de"}) {
        const bool en = locale == "en";
        ok &= drawAll(events / "dbc-spring20-worlddonate",
                      {{"lobbyteaser_" + locale, 109, 200,
                        plateTitled(gradientPlate(teal, navy, kGold), en ? "World event" : "Weltevent")}});
        ok &= drawAll(events / "dbc-spring20-worlddonate" / "text",
                      {{"teaser_text_last_hour_" + locale, 96, 18,
                        wordedOn({}, en ? "Last hour's best" : "Beste der Stunde", kGold, 0.5)},
                       {"teaser_text_yesterday_" + locale, 96, 18,
                        wordedOn({}, en ? "Yesterday's best" : "Beste von gestern", kGold, 0.5)}});
        ok &= drawAll(events / "dbc-spring20-worlddonate-won",
                      {{"lobbyteaser_" + locale, 109, 200,
                        plateTitled(gradientPlate(kGold, kDeepGold, kWhite), en ? "Goal reached!" : "Ziel erreicht!")}});
    }
    return ok;
}

}  // namespace artwork

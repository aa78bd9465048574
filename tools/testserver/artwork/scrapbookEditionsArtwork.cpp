#include "tools/testserver/artwork/scrapbookEditionsArtwork.h"

#include <algorithm>
#include <string>
#include <vector>

#include "tools/artwork/ArtworkKit.h"
#include "tools/testserver/artwork/scrapbookStickersArtwork.h"
#include "tools/artwork/sideBarPanelArtwork.h"

namespace artwork {
namespace {

struct Edition {
    const char* event;   // the event's slug: its panel beside a slot
    const char* active;  // the collection's screens
    const char* word;    // what its pictures say
    engine::Color top, bottom;
    Emblem sign;  // what its slot flag shows: a picture of the event, no initial
};

const std::vector<Edition>& editions() {
    static const std::vector<Edition> list = {
        {"easter2017", "easter2017-sb", "Ostern", rgb(120, 190, 80), rgb(40, 100, 40), Emblem::Sun},
        {"halloween2016", "halloween2016", "Halloween", rgb(230, 120, 30), rgb(60, 20, 60), Emblem::Flame},
        {"halloween2017", "halloween2017-sb", "Halloween", rgb(200, 90, 20), rgb(40, 10, 50), Emblem::Flame},
        {"karneval2017", "karneval2017-sb", "Karneval", rgb(200, 40, 120), rgb(60, 10, 80), Emblem::Star},
        {"newyear2016", "newyear2016-sb", "Silvester", rgb(60, 80, 180), rgb(10, 10, 50), Emblem::Gem},
        {"oktoberfest2017", "oktoberfest2017-sb", "Wiesn", rgb(60, 130, 220), rgb(20, 50, 120), Emblem::Horseshoe},
        {"oktoberfest2018", "oktoberfest2018-sb", "Wiesn", rgb(70, 140, 230), rgb(20, 40, 110), Emblem::Horseshoe},
        {"wm2018", "wm2018-sb", "WM", rgb(30, 140, 70), rgb(10, 60, 30), Emblem::Ball},
        {"zurizuvediv", "zurizuvediv-sb", "Grusel", rgb(110, 60, 150), rgb(20, 10, 40), Emblem::Flame},
    };
    return list;
}

// The slot flag's picture keeps clear of its gold rim.
constexpr double kFlagSignShare = 0.36;

Paint worded(engine::Color top, engine::Color bottom, const std::string& text, double share = 0.4,
             double cornerShare = 0.2, engine::Color colour = kWhite) {
    return wordedOn(gradientPlate(top, bottom, kGold, cornerShare), text, colour, share);
}

// The panel beside a slot, painted in the part the bar shows (sideBarPanel),
// with its word and stickers in the middle. A plain picture says what the event is
// about without words: a column of album stickers under the edition's name,
// the last one still pale.
Paint panel(engine::Color top, engine::Color bottom, const std::string& text, const std::string& active) {
    return [top, bottom, text, active](engine::Group& g, double w, double h) {
        gradientPlate(top, bottom, kGold, 0.2)(g, w, h);
        if (text.empty()) return;
        letter(g, text, w * 0.5, h * 0.34, std::min(h * 0.09, w * 1.1 / static_cast<double>(text.size())), kWhite);
        const StickerEdition* stickers = nullptr;
        for (const StickerEdition& edition : stickerEditions()) {
            if (edition.active == active) stickers = &edition;
        }
        // One above the other under the name, large enough to tell what each
        // sticker shows and to fill the panel's part below the top bar.
        const double r = w * 0.2;
        for (int i = 0; i < 3; ++i) {
            auto sticker = engine::Group::create(&g);
            sticker->setPosition(w * 0.5 - r, h * 0.47 + i * r * 2.3 - r);
            if (stickers) {
                scrapbookSticker(stickers->kinds[static_cast<std::size_t>(i)])(*sticker, 2 * r, 2 * r);
            } else {
                wordedDisc(kGold, kGold, "")(*sticker, 2 * r, 2 * r);
            }
            if (i == 2) sticker->setAlpha(0.45);
        }
    };
}

// The board's buddy in one of its moods, from knocked out (0) to on fire
// (4): a round face under a green festival hat with a feather, its eyes
// crossed when knocked out, its mouth turning from a frown to a grin.
Paint buddyFace(int mood) {
    return [mood](engine::Group& g, double w, double h) {
        const double cx = w / 2, cy = h * 0.6, r = std::min(w * 0.36, h * 0.38);
        auto face = engine::Circle::create(&g, cx, cy, r);
        face->setFill(engine::LinearGradient{rgb(255, 225, 190), rgb(235, 175, 130)});
        face->setStroke(rgb(140, 80, 40), 1.5);
        // The hat: a brim and a crown, a feather on its side.
        box(g, cx, cy - r * 0.82, r * 2.1, r * 0.22, rgb(40, 110, 50));
        polygon(g, {{cx - r * 0.65, cy - r * 0.85}, {cx - r * 0.5, cy - r * 1.45}, {cx + r * 0.5, cy - r * 1.45},
                    {cx + r * 0.65, cy - r * 0.85}})
            ->setFill(rgb(50, 130, 60));
        strokes(g, {{cx + r * 0.45, cy - r * 1.1}, {cx + r * 0.95, cy - r * 1.7}}, rgb(240, 240, 240), r * 0.12);
        const engine::Color ink = rgb(60, 30, 20);
        for (const double side : {-1.0, 1.0}) {
            const double ex = cx + side * r * 0.38, ey = cy - r * 0.15, e = r * 0.14;
            if (mood == 0) {
                strokes(g, {{ex - e, ey - e}, {ex + e, ey + e}}, ink, r * 0.09);
                strokes(g, {{ex - e, ey + e}, {ex + e, ey - e}}, ink, r * 0.09);
            } else {
                engine::Circle::create(&g, ex, ey, e)->setFill(ink);
            }
        }
        // The mouth bends by the mood: down when low, up when high.
        const double bend = (mood - 2) * r * 0.14, my = cy + r * 0.42;
        std::vector<engine::Point> mouth;
        for (int i = 0; i <= 8; ++i) {
            const double t = i / 8.0 * 2 - 1;
            mouth.push_back({cx + t * r * 0.45, my + bend * (1 - t * t) - bend / 2});
        }
        strokes(g, mouth, ink, r * 0.1);
        // Rosy cheeks when it is doing well.
        if (mood >= 3) {
            for (const double side : {-1.0, 1.0}) {
                engine::Circle::create(&g, cx + side * r * 0.62, cy + r * 0.2, r * 0.14)->setFillColor(1, 0.5, 0.5, 0.6);
            }
        }
    };
}

}  // namespace

bool drawScrapbookEditionsContent(const std::filesystem::path& contentFolder) {
    const auto events = contentFolder / "events";
    const engine::Color violet = rgb(120, 40, 170), night = rgb(30, 10, 60);
    // The tall tiles keep small corners, so their rim stays clear of the
    // tile's page dots at the bottom; their words keep clear of the rim.
    bool ok = drawAll(events / "album", {{"lobbyteaser", 109, 200, worded(violet, night, "ALBUM", 0.12, 0.04)}});
    ok &= drawAll(events / "album-winners",
                  {{"lobbyteaser", 109, 200, worded(kGold, kDeepGold, "GEWINNER", 0.1, 0.04)}});
    // Gold on the dark violet reads at a glance. Just wide and tall enough to
    // hide the whole chip balance it slides over, so no rim of the balance
    // peeks out around it, while the level strip under it stays in view.
    ok &= drawAll(events / "album" / "notification",
                  {{"livestream_de", 236, 35, worded(violet, night, "Live-Ziehung", 0.5, 0.3, kGold)},
                   {"livestream_en", 236, 35, worded(violet, night, "Live raffle", 0.5, 0.3, kGold)}});
    for (const Edition& e : editions()) {
        // The album's panel draws its own gold frame: the backdrop brings none.
        // Twice the 570 x 360 the album asks for, so it stays sharp there. Its
        // top, where the album writes its golden title, is a deeper shade of
        // the edition's colour, so the title stands out on it.
        const engine::Color deep{e.top.r * 0.55, e.top.g * 0.55, e.top.b * 0.55, 1};
        ok &= drawAll(contentFolder / "scrapbook-events" / e.active / "background",
                      {{"background", 1140, 720, finer(gradientPlate(deep, e.bottom, e.bottom, 0.05), 2)}});
        // The board's panel draws its own logo and counter over its background.
        const bool board = e.event == std::string("oktoberfest2018");
        ok &= drawAll(events / e.event / "ingame",
                      {{"bg", 136, 300, sideBarPanel(panel(e.top, e.bottom, board ? "" : e.word, e.active))},
                       {"event_flag/event_flag", 30, 44, withEmblem(gradientPlate(e.top, e.bottom, kGold, 0.2), e.sign, kFlagSignShare)}});
    }
    // The Oktoberfest board's panel: its counter, buttons and the mood bar.
    ok &= drawAll(events / "oktoberfest2018" / "ingame", {
        // Narrow enough for the info button beside it inside the panel's rim.
        {"logo/logo", 64, 36, worded(kGold, kDeepGold, "Wiesn", 0.4)},
        // Tall enough for the symbol over its counter, both clear of the rim.
        {"bg_counter", 100, 64, gradientPlate(rgb(20, 40, 110), rgb(20, 40, 110), kGold, 0.2)},
        // Its face tall enough for the count's digits inside the rim.
        {"bg_amount", 28, 22, gradientPlate(kDeepGold, rgb(20, 40, 110), kGold, 0.2)},
        {"btn_collect", 60, 32, gradientPlate(rgb(60, 170, 70), rgb(20, 90, 30), kGold, 0.2)},
        {"btn_event", 92, 28, gradientPlate(rgb(70, 140, 230), rgb(20, 40, 110), kGold, 0.2)},
        {"btn_info", 22, 22, wordedDisc(rgb(90, 180, 240), rgb(30, 100, 180), "i")},
        {"icon_check", 16, 16, withTickMark(wordedDisc(rgb(60, 170, 70), rgb(20, 90, 30), ""), kWhite)},
        // The mood bar stands in the panel's middle, narrow enough to keep
        // clear of its rims on both sides.
        {"lifebar_bg", 90, 12, gradientPlate(rgb(60, 60, 70), rgb(30, 30, 40), kGold, 0.5)},
        {"lifebar_green", 86, 8, gradientPlate(rgb(120, 230, 80), rgb(40, 150, 30), rgb(40, 150, 30), 0.5)},
        {"AB-test-2", 96, 52, worded(rgb(70, 140, 230), rgb(20, 40, 110), "Prost!", 0.3)},
    });
    // The buddy's illustration for each mood, from knocked out (0) to on fire (4).
    for (int mood = 0; mood <= 4; ++mood) {
        ok &= drawAll(events / "oktoberfest2018" / "ingame", {{"illu_" + std::to_string(mood), 70, 56, buddyFace(mood)}});
    }
    // The board's six kinds of part, by the group's id, drawn as the album's stickers of the edition.
    for (const StickerEdition& edition : stickerEditions()) {
        if (edition.active != std::string("oktoberfest2018-sb")) continue;
        for (std::size_t id = 1; id <= edition.kinds.size(); ++id) {
            // A clear rim around the sticker: the task panel stands it close to
            // its own left rim.
            ok &= drawAll(events / "oktoberfest2018" / "ingame" / "collectable",
                          {{std::to_string(id), 34, 34,
                            [sticker = scrapbookSticker(edition.kinds[id - 1])](engine::Group& g, double w, double h) {
                                auto inner = engine::Group::create(&g);
                                inner->setPosition(w * 0.12, h * 0.12);
                                sticker(*inner, w * 0.76, h * 0.76);
                            }}});
        }
    }
    return ok;
}

}  // namespace artwork

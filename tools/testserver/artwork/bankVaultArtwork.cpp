#include "tools/testserver/artwork/bankVaultArtwork.h"

#include <string>

#include "tools/artwork/ArtworkKit.h"
#include "tools/artwork/sideBarPanelArtwork.h"

namespace artwork {

namespace {

// A headline and the event's three steps, one line each.
Paint vaultHelpPage(bool german, engine::Color top, engine::Color bottom) {
    return [german, top, bottom](engine::Group& g, double w, double h) {
        gradientPlate(top, bottom, kGold, 0.05)(g, w, h);
        fitWidth(*letter(g, german ? "So funktioniert der Tresor" : "How the vault works", w / 2, h * 0.2, h * 0.1,
                         kWhite),
                 w * 0.9);
        const char* const steps[3][2] = {{"Spiele Slots und sammle Krüge.", "Play slots and collect mugs."},
                                         {"Volle Felder bringen Belohnungen.", "Full fields pay their rewards."},
                                         {"Sind alle vier voll, öffnet sich der Tresor.",
                                          "When all four are full, the vault opens."}};
        for (int i = 0; i < 3; ++i) {
            fitWidth(*letter(g, steps[i][german ? 0 : 1], w / 2, h * (0.45 + 0.15 * i), h * 0.06, kWhite), w * 0.85);
        }
    };
}

}  // namespace

bool drawBankVaultContent(const std::filesystem::path& contentFolder) {
    const auto events = contentFolder / "events";
    const engine::Color amber = rgb(214, 150, 40);
    const engine::Color brown = rgb(92, 52, 14);
    bool ok = true;
    // The lobby tiles: small corners, since the lobby lays its countdown
    // across the tile's lower part, inside the rim; the word keeps a margin
    // from the rim on both sides.
    // A second word goes on a line of its own under the first; a caption
    // names the raffle time that the lobby writes under it. The lobby turns
    // that time by -9 degrees about a point 4 right of and 82 below the
    // tile's middle, so the caption sits one line above it on the same slant.
    const auto tile = [=](std::string word, std::string second = {}, std::string caption = {}) -> Paint {
        return [=](engine::Group& g, double w, double h) {
            gradientPlate(amber, brown, kGold, 0.04)(g, w, h);
            const double y = second.empty() ? h / 2 : h * 0.45;
            fitWidth(*letter(g, word, w / 2, y, h * 0.12, kWhite), w * 0.72);
            if (!second.empty()) fitWidth(*letter(g, second, w / 2, h * 0.56, h * 0.08, kWhite), w * 0.72);
            if (caption.empty()) return;
            auto label = letter(g, caption, w / 2 + 1, h / 2 + 62, h * 0.05, kWhite);
            fitWidth(*label, w * 0.72);
            label->setRotation(-9);
        };
    };
    for (const std::string locale : {"en", "de"}) {
        const bool en = locale == "en";
        // The lobby's raffle tile: the games list has its own "Tresor" tile
        // into the vault, so this one is named after the draw it opens.
        ok &= drawAll(events / "bank-vault",
                      {{"lobbyteaser_" + locale, 109, 200,
                        tile(en ? "Prize draw" : "Preisziehung")}});
        // The games-list tile of the prize version, under which the lobby
        // writes the raffle time.
        ok &= drawAll(events / "bank-vault-prizes",
                      {{"lobbyteaser_" + locale, 109, 200,
                        tile(en ? "Bank vault" : "Tresor", "", en ? "Draw at" : "Ziehung um")}});
        ok &= drawAll(events / "bankvault-wiesnzauber-raffle-now",
                      {{"lobbyteaser_" + locale, 109, 200,
                        tile(en ? "Live show" : "Live-Show")}});
        // Only the prize version writes the raffle's time on the tile.
        for (const std::string type : {"prizes", "chips"}) {
            const std::string caption = type == "prizes" ? (en ? "Draw at" : "Ziehung um") : "";
            ok &= drawAll(events / ("bankvault-wiesnzauber-raffle-today-" + type),
                          {{"lobbyteaser_" + locale, 109, 200,
                            tile(en ? "Raffle" : "Verlosung", en ? "today" : "heute", caption)}});
        }
    }
    // The panel beside the slot and its flag. The logo and the button keep
    // clear of the side bar's rim and the screen's edge (the card is 110 wide).
    // Round as the glass it fills: a square of beer showed its flat sides
    // within the vessel's round clip.
    const auto beer = [](engine::Group& g, double w, double h) {
        engine::Circle::create(&g, w / 2, h / 2, std::min(w, h) / 2 - 1)
            ->setFill(engine::LinearGradient{rgb(255, 214, 80), rgb(214, 140, 20)});
    };
    const Paint bubbles = bubbleSpray();
    // The stein the vault's slots collect, as its tiles show it (the pack's
    // pictures are drawn by another tool, so it is drawn here once more).
    const auto stein = [](engine::Group& g, double w, double h) {
        engine::RoundedRect::create(&g, w * 0.42, h * 0.58, w * 0.6, h * 0.74, w * 0.08)
            ->setFill(engine::LinearGradient{rgb(250, 190, 40), kDeepGold});
        engine::Ellipse::create(&g, w * 0.42, h * 0.22, w * 0.66, h * 0.22)->setFill(kWhite);
        strokes(g, {{w * 0.72, h * 0.4}, {w * 0.92, h * 0.45}, {w * 0.92, h * 0.7}, {w * 0.72, h * 0.75}}, kDeepGold,
                w * 0.08);
    };
    // The rim's stroke stays inside the picture, so no side of it is cut flat.
    const auto glass = [](engine::Group& g, double w, double h) {
        engine::Circle::create(&g, w / 2, h / 2, w / 2 - 1)->setFill(engine::Color{0.85, 0.9, 1, 0.35});
        engine::Circle::create(&g, w / 2, h / 2, w / 2 - 2.5)->setStroke(kGold, 3);
    };
    ok &= drawAll(events / "bank-vault" / "ingame",
                  {{"bg", 136, 300, sideBarPanel(gradientPlate(rgb(60, 110, 170), rgb(20, 40, 80), kGold, 0.06))},
                   {"logo", 96, 46, wordedOn(gradientPlate(amber, brown, kGold), "Tresor", kWhite)},
                   // At 22 across it keeps clear of the card's rim and of the bar above the card.
                   {"info_btn", 22, 22, wordedDisc(rgb(40, 120, 220), rgb(10, 50, 120), "i")},
                   // Within the liquid's mask (64 across), which clips the vessel.
                   {"bar_bg", 62, 62, glass},
                   {"bar_fill", 64, 64, beer},
                   {"bar_fill_bubble", 64, 64, bubbles},
                   {"bar_fill_div", 64, 6, [](engine::Group& g, double w, double h) { box(g, w / 2, h / 2, w, h, kWhite); }},
                   // The liquid's mask: shown below its middle, so moving it up fills the vessel.
                   {"bar_fill_mask", 128, 320, [](engine::Group& g, double w, double h) {
                        box(g, w / 2, h / 2, w, h, engine::Color{0, 0, 0, 1});
                        box(g, w / 2, h * 0.75, w, h / 2, kWhite);
                    }},
                   {"bar_play_btn", 40, 40, wordedDisc(rgb(120, 210, 70), rgb(40, 120, 20), ">")},
                   {"cta_btn", 96, 32, gradientPlate(rgb(120, 210, 70), rgb(40, 120, 20), kWhite)},
                   // The counter's item: the stein the vault's slots collect, as on its tiles.
                   {"item_icon", 30, 30, stein}});
    ok &= drawAll(events / "bank-vault" / "ingame" / "event_flag",
                  {{"event_flag", 30, 44, withEmblem(gradientPlate(amber, brown, kGold), Emblem::Coin, 0.36)}});
    // The help picture carries its words, so it comes in each language and
    // without one (the English words) for a record that names no language.
    for (const std::string part : {"", "_en", "_de"}) {
        ok &= drawAll(events / "bankvault-help" / "infolayer",
                      {{"bg" + part, 568, 320, vaultHelpPage(part == "_de", amber, brown)}});
    }
    ok &= drawAll(events / "bankvault-lobby",
                  {{"lobbyteaser", 109, 200, wordedOn(gradientPlate(amber, brown, kGold, 0.04), "Open the vault", kWhite)}});
    // The live-show banner hangs over the top bar: small, so the bar's level
    // star beside it stays in view.
    ok &= drawAll(events / "bankvault-wiesnzauber-raffle-now" / "livestreaminfo",
                  {{"teaser", 300, 44, wordedOn(bannerPlate(amber, brown), "Live show now!", kWhite)},
                   {"teaser_en", 300, 44, wordedOn(bannerPlate(amber, brown), "Live show now!", kWhite)},
                   {"teaser_de", 300, 44, wordedOn(bannerPlate(amber, brown), "Die Live-Show läuft!", kWhite)}});
    return ok;
}

}  // namespace artwork

#include "tools/testserver/artwork/shopTombolaArtwork.h"

#include <string>

#include "tools/artwork/ArtworkKit.h"

namespace artwork {

bool drawShopTombolaContent(const std::filesystem::path& contentFolder) {
    const auto events = contentFolder / "events";
    const engine::Color violet = rgb(150, 60, 200);
    const engine::Color plum = rgb(60, 14, 80);
    bool ok = true;
    struct Tile {
        const char* folder;
        const char* en;
        const char* de;
        Emblem emblem;
        // The prize the theme stands for, under the word, for the tile that
        // tells the player they won: a win reads with what was won.
        const char* prizeEn = nullptr;
        const char* prizeDe = nullptr;
        // The games list's tiles carry the draw date's strip; the lobby's
        // slider tile does not.
        bool dateStrip = true;
    };
    for (const Tile& tile : {Tile{"shoptombola20000-event", "Tombola", "Tombola", Emblem::Ticket},
                             Tile{"shoptombola20000-winneryou", "You won!", "Gewonnen!", Emblem::Trophy, "20,000 chips",
                                  "20.000 Chips"},
                             Tile{"shoptombola20000-winner", "The winner", "Der Gewinner", Emblem::Crown},
                             Tile{"shoptombola-info", "How to win", "So gewinnst du", Emblem::Briefcase, nullptr, nullptr, false}}) {
        for (const std::string locale : {"en", "de"}) {
            const std::string word = locale == "en" ? tile.en : tile.de;
            const char* prize = locale == "en" ? tile.prizeEn : tile.prizeDe;
            // Small corners: the lobby lays the draw date's bar across the
            // tile's lower part; the word keeps a margin from the rim, under
            // the tile's emblem.
            const Paint paint = [=](engine::Group& g, double w, double h) {
                gradientPlate(violet, plum, kGold, 0.04)(g, w, h);
                // The date's strip spans the whole tile: a dark band of the
                // plate under it carries it from edge to edge, over no rim.
                if (tile.dateStrip) box(g, w / 2, h / 2 + 72, w, 12, rgb(35, 8, 48));
                emblem(g, tile.emblem, w / 2, h * 0.38, w * 0.26);
                fitWidth(*letter(g, word, w / 2, h * 0.62, h * 0.1, kWhite), w * 0.7);
                if (prize) fitWidth(*letter(g, prize, w / 2, h * 0.72, h * 0.07, kGold), w * 0.7);
            };
            ok &= drawAll(events / tile.folder, {{"lobbyteaser_" + locale, 109, 200, paint}});
        }
    }
    // The shop's banner of each theme; before the tombola's own record has
    // arrived the shop shows the default theme's.
    for (const char* folder : {"shoptombola20000-event", "shoptombola10000-event"}) {
        ok &= drawAll(events / folder,
                      {{"shop_teaser", 160, 80, wordedOn(bannerPlate(violet, plum), "Tombola", kWhite, 0.3)}});
    }
    return ok;
}

}  // namespace artwork

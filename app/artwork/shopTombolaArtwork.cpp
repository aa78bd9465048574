#include "app/artwork/shopTombolaArtwork.h"

#include <string>

#include "app/artwork/ArtworkKit.h"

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
    };
    for (const Tile& tile : {Tile{"shoptombola20000-event", "Tombola", "Tombola", Emblem::Ticket},
                             Tile{"shoptombola20000-winneryou", "You won!", "Gewonnen!", Emblem::Trophy, "20,000 chips",
                                  "20.000 Chips"},
                             Tile{"shoptombola20000-winner", "The winner", "Der Gewinner", Emblem::Crown},
                             Tile{"shoptombola-info", "How to win", "So gewinnst du", Emblem::Briefcase}}) {
        for (const std::string locale : {"en", "de"}) {
            const std::string word = locale == "en" ? tile.en : tile.de;
            const char* prize = locale == "en" ? tile.prizeEn : tile.prizeDe;
            // Small corners: the lobby lays the draw date's bar across the
            // tile's lower part, which must stay inside the rim; the word
            // keeps a margin from the rim, under the tile's emblem.
            const Paint paint = [=](engine::Group& g, double w, double h) {
                gradientPlate(violet, plum, kGold, 0.04)(g, w, h);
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

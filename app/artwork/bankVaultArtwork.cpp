/*
 * Paints the bank vault events' lobby teasers, info layer and livestream teasers into one folder
 * per event below "events". The plates share one amber and brown pair with white words on top, and
 * each group of pictures goes to drawAll as a small inline list. Lobby teasers with a locale in
 * their name come from a loop over "en" and "de"; the rest are drawn once after it.
 */
#include "app/artwork/bankVaultArtwork.h"

#include <string>

#include "app/artwork/ArtworkKit.h"

namespace artwork {

bool drawBankVaultContent(const std::filesystem::path& contentFolder) {
    const auto events = contentFolder / "events";
    const engine::Color amber = rgb(214, 150, 40);
    const engine::Color brown = rgb(92, 52, 14);
    // The results are joined with &=, which still runs its right side when ok is already false, so
    // one failed group does not keep later ones from being drawn.
    bool ok = true;
    for (const std::string locale : {"en", "de"}) {
        const bool en = locale == "en";
        ok &= drawAll(events / "bank-vault",
                      {{"lobbyteaser_" + locale, 109, 200,
                        wordedOn(gradientPlate(amber, brown, kGold), en ? "Bank vault" : "Tresor", kWhite)}});
        ok &= drawAll(events / "bankvault-wiesnzauber-raffle-now",
                      {{"lobbyteaser_" + locale, 109, 200,
                        wordedOn(gradientPlate(amber, brown, kGold), en ? "Live show" : "Live-Show", kWhite)}});
        // Both folders get the same picture: the type only picks the folder, not the words.
        for (const std::string type : {"prizes", "chips"}) {
            ok &= drawAll(events / ("bankvault-wiesnzauber-raffle-today-" + type),
                          {{"lobbyteaser_" + locale, 109, 200,
                            wordedOn(gradientPlate(amber, brown, kGold), en ? "Raffle today" : "Heute Verlosung",
                                     kWhite)}});
        }
    }
    ok &= drawAll(events / "bankvault-help" / "infolayer",
                  {{"bg", 568, 320, wordedOn(gradientPlate(amber, brown, kGold, 0.05), "How the vault works", kWhite, 0.1)}});
    ok &= drawAll(events / "bankvault-lobby",
                  {{"lobbyteaser", 109, 200, wordedOn(gradientPlate(amber, brown, kGold), "Open the vault", kWhite)}});
    ok &= drawAll(events / "bankvault-wiesnzauber-raffle-now" / "livestreaminfo",
                  {{"teaser", 400, 70, wordedOn(bannerPlate(amber, brown), "Live show now!", kWhite)},
                   {"teaser_en", 400, 70, wordedOn(bannerPlate(amber, brown), "Live show now!", kWhite)},
                   {"teaser_de", 400, 70, wordedOn(bannerPlate(amber, brown), "Jetzt Live-Show!", kWhite)}});
    return ok;
}

}  // namespace artwork

/*
 * Paints worded plates for the prizes pages of the classic calendar editions, each edition in its
 * own pair of colours. One table drives nested loops over edition folder, prize kind and language,
 * and a second loop adds small pictures for single prizes, the same for both languages. The
 * results gather in one flag through &=, which does not short-circuit, so after a failure the
 * remaining pictures are still attempted.
 */
#include "app/artwork/dbcClassicPrizesArtwork.h"

#include <string>

#include "app/artwork/ArtworkKit.h"

namespace artwork {

bool drawDbcClassicPrizesContent(const std::filesystem::path& contentFolder) {
    struct Folder {
        std::string theme, suffix;
        engine::Color top, bottom;
    };
    const Folder folders[] = {{"halloween19", "", rgb(240, 140, 40), rgb(90, 30, 90)},
                              {"summer19", "", rgb(250, 200, 60), rgb(30, 150, 200)},
                              {"xmas18", "", rgb(200, 40, 50), rgb(40, 110, 60)},
                              {"xmas18", "_endyear", rgb(230, 190, 60), rgb(120, 30, 40)},
                              // The winter calendar's prizes page asks the same folders.
                              {"xmas19", "", rgb(200, 235, 255), rgb(60, 140, 220)}};
    bool ok = true;
    for (const auto& f : folders) {
        for (const std::string kind : {"prizes", "chips"}) {
            for (const std::string locale : {"en", "de"}) {
                const bool en = locale == "en";
                const std::string word = kind == "chips" ? (en ? "Chips prizes" : "Chip-Preise")
                                                         : (en ? "Prizes" : "Preise");
                // The suffix changes both the folder and the words: xmas18 with "_endyear", chips
                // and "de" gives events/dbc-xmas18/prizes_endyear/chips/prizes_de, reading
                // "Chip-Preise *".
                ok &= drawAll(contentFolder / "events" / ("dbc-" + f.theme) / ("prizes" + f.suffix) / kind,
                              {{"prizes_" + locale, 330, 210,
                                wordedOn(gradientPlate(f.top, f.bottom, kGold), word + (f.suffix.empty() ? "" : " *"),
                                         kWhite, 0.15)}});
            }
        }
    }
    // The raffle's prize of a draw still to come, as a real prize or chips.
    for (const std::string theme : {"halloween19", "summer19", "xmas18"}) {
        // These two go straight into prizes, beside the subfolders prizes and chips filled above;
        // xmas19 gets none from this loop.
        ok &= drawAll(contentFolder / "events" / ("dbc-" + theme) / "prizes",
                      {{"prize_default", 120, 90, wordedOn(gradientPlate(rgb(240, 140, 40), rgb(90, 30, 90), kGold),
                                                          "Prize", kWhite, 0.25)},
                       {"prize_chips", 120, 90, wordedOn(gradientPlate(rgb(250, 210, 60), rgb(150, 90, 10), kGold),
                                                        "Chips", kWhite, 0.25)}});
    }
    return ok;
}

}  // namespace artwork

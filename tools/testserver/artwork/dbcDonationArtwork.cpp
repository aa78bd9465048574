#include "tools/testserver/artwork/dbcDonationArtwork.h"

#include <string>

#include "tools/artwork/ArtworkKit.h"

namespace artwork {

bool drawDbcDonationContent(const std::filesystem::path& contentFolder) {
    const auto folder = contentFolder / "events" / "dbc-spring-donate";
    bool ok = true;
    for (const std::string locale : {"en", "de"}) {
        // The picture fills the lobby frame's window, its corners barely
        // rounded so none of the window's black shows; the word keeps a
        // margin from the rim. The teaser lays its donator board over the
        // middle, so the word stands in the band above it and a heart in
        // the band below.
        const std::string word = locale == "en" ? "Donate" : "Spenden";
        ok &= drawAll(folder, {{"lobbyteaser_" + locale, 109, 200, [word](engine::Group& g, double w, double h) {
                                    gradientPlate(rgb(240, 120, 170), rgb(150, 40, 90), kGold, 0.04)(g, w, h);
                                    fitWidth(*letter(g, word, w / 2, h * 0.11, h * 0.09, kWhite), w * 0.7);
                                    heartMark(g, w / 2, h * 0.875, w * 0.09, rgb(220, 40, 70));
                                }}});
    }
    return ok;
}

}  // namespace artwork

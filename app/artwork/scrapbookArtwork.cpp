#include "app/artwork/scrapbookArtwork.h"

#include "app/artwork/ArtworkKit.h"

namespace artwork {

bool drawScrapbookContent(const std::filesystem::path& contentFolder) {
    const engine::Color violet = rgb(120, 40, 170), night = rgb(30, 10, 60), gold = rgb(250, 200, 70);
    bool ok = drawAll(contentFolder / "events" / "carnival2019",
                      {{"lobbyteaser", 109, 200, wordedOn(gradientPlate(violet, night, gold), "CARNIVAL", kWhite, 0.14)}});
    ok &= drawAll(contentFolder / "scrapbook-events" / "carnival2019-sb" / "background",
                  {{"background", 570, 360, gradientPlate(rgb(70, 20, 110), night, gold)}});
    return ok;
}

}  // namespace artwork

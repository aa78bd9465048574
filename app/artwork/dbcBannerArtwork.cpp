#include "app/artwork/dbcBannerArtwork.h"

#include <string>

#include "app/artwork/ArtworkKit.h"

namespace artwork {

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
        ok &= drawAll(events / "dbc-spring-calendar-newdoor",
                      {{"lobbyteaser_" + locale, 109, 200,
                        wordedOn(gradientPlate(rgb(90, 170, 90), rgb(30, 90, 40), kGold),
                                 en ? "New door" : "Heute neu", kWhite)}});
        ok &= drawAll(events / "dbc-spring-raffle",
                      {{"lobbyteaser_" + locale, 109, 200,
                        wordedOn(gradientPlate(lilac, violet, kGold), en ? "Raffle" : "Verlosung", kWhite)}});
    }
    return ok;
}

}  // namespace artwork

/*
 * Fills the teaser registry with the lobby and games-list classes of each folder. Most entries
 * pair a folder and kind with a lambda that creates an image teaser, or a class derived from it,
 * from a fixed look; some folders bring their own register function. Nothing is created here: the
 * lambdas run later, when a record asks for its teaser. An entry added later under the same folder
 * and kind replaces the earlier one.
 */
#include "src/view/events-v2/components/registerLobbyTeasers.h"

#include "src/view/events-v2/bonusbazar/GameListTeaserClass.h"
#include "src/view/events-v2/carnival2019-raffletime/GameListTeaserClass.h"
#include "src/view/events-v2/components/ImageTeaser.h"
#include "src/view/events-v2/components/TeaserClasses.h"
#include "src/view/events-v2/elevator-action-after/GameListTeaserClass.h"
#include "src/view/events-v2/ftue/FtueTeaser.h"
#include "src/view/events-v2/premiumshop-display/TrophyShopTeaser.h"
#include "src/view/events-v2/qsb-click/QuickBuyTeaser.h"
#include "src/view/events-v2/shop-tombola/GameListTeaserClass.h"
#include "src/view/events-v2/slot-release/SlotReleaseTeaser.h"
#include "src/view/events-v2/starterpack-offer/StarterOfferTeaser.h"

namespace {

using Countdown = ImageTeaserLook::Countdown;
using Strip = ImageTeaserLook::Strip;

// The kind in the look is also the registry key, so a teaser is never registered under one kind
// and drawn as another. The look is captured by value because the lambda outlives this call.
void addImageTeaser(TeaserClassRegistry& registry, const char* folder, ImageTeaserLook look) {
    registry.add(folder, look.kind, [look](const std::string& slug) { return ImageTeaser::create(slug, look); });
}

// Same scheme as addImageTeaser(), with the folder fixed and SlotReleaseTeaser as the class made.
void addSlotReleaseTeaser(TeaserClassRegistry& registry, ImageTeaserLook look) {
    registry.add("slot-release", look.kind,
                 [look](const std::string& slug) { return ImageTeaser::create<SlotReleaseTeaser>(slug, look); });
}

}  // namespace

void registerLobbyTeasers(TeaserClassRegistry& registry) {
    // Look fields that are not named keep the defaults of ImageTeaserLook. The "default" folder
    // serves only records without a source, so these two entries are no fallback for an unknown
    // folder.
    addImageTeaser(registry, "default",
                   {.kind = TeaserKind::Lobby, .strip = Strip::ShadowImage, .stripY = 74, .textY = 72,
                    .gradientText = false});
    addImageTeaser(registry, "default", {.kind = TeaserKind::GameList, .retry = true});
    // Without a prize part and without a retry: the lobby one loads again at
    // its next turn, the games-list one when its cell is made again.
    addSlotReleaseTeaser(registry, {.kind = TeaserKind::Lobby, .prizePart = false, .stripY = 72, .textY = 72,
                                    .gradientText = false});
    // Unlike the lobby look above, this one leaves gradientText at its default.
    addSlotReleaseTeaser(registry, {.kind = TeaserKind::GameList, .prizePart = false, .stripY = 72, .textY = 72});
    registerFtueTeasers(registry);
    registerBonusBazarGameListTeaser(registry);
    registerElevatorAfterTeaser(registry);
    registerShopTombolaTeasers(registry);
    registry.add(QuickBuyTeaser::kFolder, TeaserKind::Lobby, [](const std::string& slug) {
        return ImageTeaser::create<QuickBuyTeaser>(slug, {.kind = TeaserKind::Lobby, .strip = Strip::ShadowImage,
                                                          .stripY = 74, .textY = 72, .gradientText = false});
    });
    registry.add("starterpack-offer", TeaserKind::GameList, [](const std::string& slug) {
        return ImageTeaser::create<StarterOfferTeaser>(
            slug, {.kind = TeaserKind::GameList, .prizePart = false, .countdown = Countdown::Never, .retry = true});
    });
    // This class takes only the slug; it gets no look from here.
    registry.add(GameListTeaserCarnivalRaffleTime::kFolder, TeaserKind::GameList,
                 [](const std::string& slug) { return GameListTeaserCarnivalRaffleTime::create(slug); });
    // Both kinds share one class and differ only in the look's kind. Each pass makes its own look
    // and the lambda copies it, so the lobby entry keeps Lobby after the loop has moved on to
    // GameList.
    for (auto kind : {TeaserKind::Lobby, TeaserKind::GameList}) {
        const ImageTeaserLook look{.kind = kind, .countdown = Countdown::Always, .retry = true};
        registry.add("premiumshop-display", kind,
                     [look](const std::string& slug) { return ImageTeaser::create<TrophyShopTeaser>(slug, look); });
    }
}

/*
 * Hands the overlay registry to the win layers and then to the overviews, and the teaser registry
 * to the teasers, keeping no state itself.
 */
#include "src/view/events-v2/biggest-winner/registerBigWinnerScreens.h"

#include "src/view/events-v2/biggest-winner/GameViewTeaserClass.h"
#include "src/view/events-v2/biggest-winner/themes/winLayer.h"
#include "src/view/events-v2/biggest-winner/themes/winOverview.h"

void registerBigWinnerScreens(OverlayRegistry& registry, TeaserClassRegistry& teasers) {
    registerBigWinnerWinLayers(registry);
    registerBigWinnerOverviews(registry);
    registerBigWinnerTeasers(teasers);
}

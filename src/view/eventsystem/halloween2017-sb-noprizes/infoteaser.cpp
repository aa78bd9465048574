/*
 * Registers the shared Halloween introduction in its form without prizes: the overlay factory
 * builds a new layer at each call, and the teaser registry gets the same slug and kind.
 */
#include "src/view/eventsystem/halloween2017-sb-noprizes/infoteaser.h"

#include <memory>

#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/events-v2/components/LegacyTeasers.h"
#include "src/view/eventsystem/halloween2017-sb/infoteaser.h"

void registerHalloweenNoPrizesIntroLayer(OverlayRegistry& overlays, LegacyTeaserRegistry& teasers) {
    overlays.add(LegacyTeaserRegistry::pathOf("halloween2017-sb-noprizes", "infoteaser"),
                 [] { return std::make_shared<HalloweenIntroLayer>(false); });
    teasers.addOverlay("halloween2017-sb-noprizes", "infoteaser");
}

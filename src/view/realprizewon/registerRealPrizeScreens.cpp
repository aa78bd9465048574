/*
 * Enters the prize and cashier screens into the overlay registry, two directly by name and
 * factory, the others through their own register functions.
 */
#include "src/view/realprizewon/registerRealPrizeScreens.h"

#include "app_config.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/realprizewon/altchipswin.h"
#include "src/view/realprizewon/overlay.h"
#include "src/view/shop/overlayReal.h"
#include "src/view/transaction-history/transHistoryView.h"
#include "src/view/transaction-iban/transActionView.h"

void registerRealPrizeScreens(OverlayRegistry& registry) {
    // The factory makes a new overlay each time it is called, so no object is built at
    // registration.
    registry.add(RealPrizeWonOverlay::kName, [] { return std::make_shared<RealPrizeWonOverlay>(); });
    registry.add(RealPrizeChipsOverlay::kName, [] { return std::make_shared<RealPrizeChipsOverlay>(); });
    registerRealShopOverlay(registry);
    registerTransHistoryView(registry);
    // The wizard's stand-alone host is for development: a release binary leaves it out.
    if constexpr (!isReleaseBuildKind(GLIMMORA_BUILD_KIND)) registerTransActionView(registry);
}

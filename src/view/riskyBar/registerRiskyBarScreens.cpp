/*
 * Registers the overlays at once, but hands the manager only a maker that builds a new bar per
 * call.
 */
#include "src/view/riskyBar/registerRiskyBarScreens.h"

#include "src/manager/riskyBarManager.h"
#include "src/view/riskyBar/overlayFrame.h"
#include "src/view/riskyBar/riskyBar.h"

void registerRiskyBarScreens(OverlayRegistry& overlays) {
    registerRiskyBarOverlays(overlays);
    riskyBarManager->setBarMaker([] { return RiskyBar::create(); });
}

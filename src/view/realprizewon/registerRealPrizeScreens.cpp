#include "src/view/realprizewon/registerRealPrizeScreens.h"

#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/realprizewon/altchipswin.h"
#include "src/view/realprizewon/overlay.h"
#include "src/view/shop/overlayReal.h"
#include "src/view/transaction-history/transHistoryView.h"
#include "src/view/transaction-iban/transActionView.h"

void registerRealPrizeScreens(OverlayRegistry& registry) {
    registry.add(RealPrizeWonOverlay::kName, [] { return std::make_shared<RealPrizeWonOverlay>(); });
    registry.add(RealPrizeChipsOverlay::kName, [] { return std::make_shared<RealPrizeChipsOverlay>(); });
    registerRealShopOverlay(registry);
    registerTransHistoryView(registry);
    registerTransActionView(registry);
}

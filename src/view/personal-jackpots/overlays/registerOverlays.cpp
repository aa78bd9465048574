/*
 * Ties each overlay name of the personal jackpots to a function that makes the overlay.
 * Registering builds no overlay; the functions only stand ready in the registry, so this has to
 * run before any of these names can be looked up there.
 */
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/personal-jackpots/PJPManager.h"
#include "src/view/personal-jackpots/overlays/collection/overlay.h"
#include "src/view/personal-jackpots/overlays/info/faq.h"
#include "src/view/personal-jackpots/overlays/info/overlay.h"
#include "src/view/personal-jackpots/overlays/notices.h"
#include "src/view/personal-jackpots/overlays/wheel/overlay.h"
#include "src/view/personal-jackpots/overlays/win-chips/overlay.h"
#include "src/view/personal-jackpots/overlays/win-money/overlay.h"

// Each function makes a new object per call and captures nothing, so state such as the info
// overlay's page number is not carried from one object to the next. A new screen needs a name
// constant in PJPManagerClass, its header above and a line here.
void registerPersonalJackpotOverlays(OverlayRegistry& registry) {
    registry.add(PJPManagerClass::kNewNumberOverlay, [] { return std::make_shared<PJPNewNumberOverlay>(); });
    registry.add(PJPManagerClass::kNoNumbersOverlay, [] { return std::make_shared<PJPNoNumbersOverlay>(); });
    registry.add(PJPManagerClass::kAllNumbersOverlay, [] { return std::make_shared<PJPAllNumbersOverlay>(); });
    registry.add(PJPManagerClass::kExchangeOverlay, [] { return std::make_shared<PJPExchangeOverlay>(); });
    registry.add(PJPManagerClass::kInfoOverlay, [] { return std::make_shared<PJPInfoOverlay>(); });
    registry.add(PJPManagerClass::kFaqOverlay, [] { return std::make_shared<PJPFaqOverlay>(); });
    registry.add(PJPManagerClass::kCollectionOverlay, [] { return std::make_shared<PJPCollectionOverlay>(); });
    registry.add(PJPManagerClass::kWheelOverlay, [] { return std::make_shared<PJPWheelOverlay>(); });
    registry.add(PJPManagerClass::kWinChipsOverlay, [] { return std::make_shared<PJPChipsWinOverlay>(); });
    registry.add(PJPManagerClass::kWinMoneyOverlay, [] { return std::make_shared<PJPMoneyWinOverlay>(); });
}

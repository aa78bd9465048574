/*
 * Maps the module paths held by the loyalty manager to the screens that show them. Registration
 * stores one factory per path, and each factory runs the same path lookup when it is called, so
 * screens are created on demand. A new screen needs its path in both functions.
 */
#include "src/view/loyalty/registerLoyaltyScreens.h"

#include "src/manager/loyaltyManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/loyalty/giftOverlay.h"
#include "src/view/loyalty/monthlyGiftOverlay.h"
#include "src/view/loyalty/offerOverlay.h"
#include "src/view/loyalty/overlay.h"
#include "src/view/loyalty/statusUpOverlay.h"

std::shared_ptr<Overlay> makeLoyaltyOverlay(const std::string& path) {
    if (path == LoyaltyManager::kOverlay) return std::make_shared<LoyaltyOverviewOverlay>();
    if (path == LoyaltyManager::kStatusUpOverlay) return std::make_shared<LoyaltyStatusUpOverlay>();
    if (path == LoyaltyManager::kOfferOverlay) return std::make_shared<LoyaltyOfferOverlay>();
    if (path == LoyaltyManager::kGiftOverlay) return std::make_shared<LoyaltyGiftOverlay>();
    if (path == LoyaltyManager::kMonthlyGiftOverlay) return std::make_shared<LoyaltyMonthlyGiftOverlay>();
    return nullptr;
}

void registerLoyaltyOverlays(OverlayRegistry& registry) {
    for (const char* path : {LoyaltyManager::kOverlay, LoyaltyManager::kStatusUpOverlay,
                             LoyaltyManager::kOfferOverlay, LoyaltyManager::kGiftOverlay,
                             LoyaltyManager::kMonthlyGiftOverlay}) {
        // Each factory keeps its own copy of the pointer, since the loop variable is gone once
        // registration ends.
        registry.add(path, [path] { return makeLoyaltyOverlay(path); });
    }
}

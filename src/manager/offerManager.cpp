#include "src/manager/offerManager.h"

#include "engine/core/Log.h"

engine::Global<OfferManager> offerManager;

void OfferManager::reset() {
    ++resets;
    engine::log::debug("offerManager.reset");
}

void OfferManager::checkGameSpinOffer() {
    ++spinOfferChecks;
    engine::log::debug("offerManager.checkGameSpinOffer");
}

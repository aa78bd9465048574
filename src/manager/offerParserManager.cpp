#include "src/manager/offerParserManager.h"

engine::Global<OfferParserManager> offerParserManager;

void OfferParserManager::hideOffer() {
    if (!offerVisible) return;
    offerVisible = false;
    ++hides;
}

void OfferParserManager::setOfferToFront() { ++toFronts; }

#include "src/manager/offerParserManager.h"
#include "engine/core/Log.h"

engine::Global<OfferParserManager> offerParserManager;

void OfferParserManager::hideOffer() {
    if (!offerVisible) return;
    offerVisible = false;
    ++hides;
}

void OfferParserManager::setOfferToFront() { ++toFronts; }

void OfferParserManager::init() {
    ++inits;
    engine::log::debug("offerParserManager.init");
}

void OfferParserManager::refreshView() {
    ++refreshes;
    engine::log::debug("offerParserManager.refreshView");
}

void OfferParserManager::reset() {
    ++resets;
    offerVisible = false;
    engine::log::debug("offerParserManager.reset");
}

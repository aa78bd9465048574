#include "src/manager/adManager.h"

#include "engine/core/Log.h"

engine::Global<AdManager> adManager;

void AdManager::checkGameSpinInterstitial() {
    ++spinChecks;
    engine::log::debug("adManager.checkGameSpinInterstitial");
}

void AdManager::disableAdBlock() {
    ++adBlockEnds;
    engine::log::debug("adManager.disableAdBlock");
}

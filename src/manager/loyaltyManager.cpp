#include "src/manager/loyaltyManager.h"

#include "engine/core/Log.h"

engine::Global<LoyaltyManager> loyaltyManager;

void LoyaltyManager::resetRewards() {
    ++rewardResets;
    engine::log::debug("loyaltyManager.resetRewards");
}

void LoyaltyManager::setBlockServerOffers(bool block) {
    serverOffersBlocked = block;
    engine::log::debug(std::string("loyaltyManager.setBlockServerOffers ") + (block ? "true" : "false"));
}

void LoyaltyManager::checkLoyaltyData(std::function<void()> onDone, std::function<void()>) {
    ++dataChecks;
    engine::log::debug("loyaltyManager.checkLoyaltyData");
    if (onDone) onDone();
}

#include "src/manager/loyaltyManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<LoyaltyManager> loyaltyManager;

void LoyaltyManager::setLevelDetailsData(const nlohmann::json& details) { record("setLevelDetailsData", {details}); }

void LoyaltyManager::setLoyaltyLevelUpPoints(const nlohmann::json& points) { record("setLoyaltyLevelUpPoints", {points}); }

void LoyaltyManager::openLoyaltyLayerByServer(const nlohmann::json& data, const nlohmann::json& type) { record("openLoyaltyLayerByServer", {data, type}); }

void LoyaltyManager::setGifting(const nlohmann::json& surprise) { record("setGifting", {surprise}); }

void LoyaltyManager::refreshLoyaltyOffer(const nlohmann::json& offer) { record("refreshLoyaltyOffer", {offer}); }

void LoyaltyManager::openStateUpOverlay(const nlohmann::json& level) { record("openStateUpOverlay", {level}); }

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

void LoyaltyManager::reset() {
    ++resets;
    setBlockServerOffers(true);
    resetRewards();
}

#include "src/manager/shopManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "src/manager/dataManager.h"

engine::Global<ShopManager> shopManager;

void ShopManager::setDailyShopBonus(const nlohmann::json& bonus) {
    dailyShopBonuses.push_back(bonus.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    engine::log::debug("shopManager.setDailyShopBonus");
}

void ShopManager::setCollectAndBooked(bool value) {
    collectAndBooked = value;
    engine::log::debug(std::string("shopManager.setCollectAndBooked ") + (value ? "true" : "false"));
}

void ShopManager::setTestGroup(const nlohmann::json& group) {
    testGroups.push_back(group.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    engine::log::debug("shopManager.setTestGroup");
}

void ShopManager::refreshShopData() {
    ++shopDataRefreshes;
    engine::log::debug("shopManager.refreshShopData");
}

void ShopManager::openOverlay(const nlohmann::json& showStatus) {
    refreshShopData();
    overlayOpenings.push_back(showStatus.dump());
    engine::log::debug("shopManager.openOverlay " + showStatus.dump());
}

bool ShopManager::isShopBarFeatureEnabled() const {
    return dataManager->isFeatureEnabled("shop-progress-bar-feature") ||
           dataManager->isFeatureEnabled("shop-progressbar-feature");
}

void ShopManager::showPaymentBarReward() {
    ++paymentBarRewardsShown;
    engine::log::debug("shopManager.showPaymentBarReward");
}

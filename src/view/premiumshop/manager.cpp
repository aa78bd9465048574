#include "src/view/premiumshop/manager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<PremiumShopManager> premiumShopManager;

void PremiumShopManager::setWallet(const nlohmann::json& amount) { record("setWallet", {amount}); }

void PremiumShopManager::requestWallet(std::function<void()>) {
    ++walletRequests;
    engine::log::debug("premiumShopManager.requestWallet");
}

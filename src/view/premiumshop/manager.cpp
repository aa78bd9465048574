#include "src/view/premiumshop/manager.h"

#include "engine/core/Log.h"

engine::Global<PremiumShopManager> premiumShopManager;

void PremiumShopManager::requestWallet(std::function<void()>) {
    ++walletRequests;
    engine::log::debug("premiumShopManager.requestWallet");
}

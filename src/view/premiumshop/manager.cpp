#include "src/view/premiumshop/manager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"

engine::Global<PremiumShopManager> premiumShopManager;

void PremiumShopManager::setWallet(const nlohmann::json& amount) { record("setWallet", {amount}); }

void PremiumShopManager::requestWallet(std::function<void()> onComplete) {
    ++walletRequests;
    engine::log::debug("premiumShopManager.requestWallet");
    if (!post) return;
    post(
        kWalletService,
        [onComplete = std::move(onComplete)](const nlohmann::json& reply) {
            premiumShopManager->wallet_ = engine::json::getInt(reply, "wallet", 0, kWalletService);
            if (onComplete) onComplete();
        },
        [] { engine::log::warn("premiumShopManager.requestWallet: the wallet did not arrive"); });
}

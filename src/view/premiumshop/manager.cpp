#include "src/view/premiumshop/manager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<PremiumShopManager> premiumShopManager;

void PremiumShopManager::setWallet(const nlohmann::json& amount) { record("setWallet", {amount}); }

void PremiumShopManager::requestWallet(std::function<void()>) {
    ++walletRequests;
    engine::log::debug("premiumShopManager.requestWallet");
}

void PremiumShopManager::record(const char* method) { record(method, nullptr); }

void PremiumShopManager::record(const char* method, const nlohmann::json& args) {
    calls.push_back(args.is_null() ? std::string(method) : std::string(method) + " " + args.dump());
    engine::log::debug(std::string("premiumShopManager.") + method);
}

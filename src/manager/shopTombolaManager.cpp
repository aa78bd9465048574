#include "src/manager/shopTombolaManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<ShopTombolaManager> shopTombolaManager;

void ShopTombolaManager::updateLots(const nlohmann::json& lots) { record("updateLots", {lots}); }

void ShopTombolaManager::refreshData() { record("refreshData"); }

void ShopTombolaManager::record(const char* method) { record(method, nullptr); }

void ShopTombolaManager::record(const char* method, const nlohmann::json& args) {
    calls.push_back(args.is_null() ? std::string(method) : std::string(method) + " " + args.dump());
    engine::log::debug(std::string("shopTombolaManager.") + method);
}

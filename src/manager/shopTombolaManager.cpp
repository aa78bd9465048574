/*
 * Records the calls made to the shop tombola and answers the shop's questions from plain fields
 * that are set from outside.
 */
#include "src/manager/shopTombolaManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<ShopTombolaManager> shopTombolaManager;

ShopTombolaManager::ShopTombolaManager() : RecordedCalls("shopTombolaManager"), teaserEvents(nlohmann::json::array()) {}

void ShopTombolaManager::init() { record("init"); }

void ShopTombolaManager::initConfig() { record("initConfig"); }

nlohmann::json ShopTombolaManager::getEventTeaserConfig() const { return *teaserEvents; }

void ShopTombolaManager::updateLots(const nlohmann::json& lots) { record("updateLots", {lots}); }

void ShopTombolaManager::refreshData() { record("refreshData"); }

std::int64_t ShopTombolaManager::getLotAmountByShopId(const std::string& shopItemId) {
    record("getLotAmountByShopId", {shopItemId});
    // Uses find because operator[] would add an entry for each unknown id that is asked about.
    auto it = lotAmounts.find(shopItemId);
    return it == lotAmounts.end() ? 0 : it->second;
}

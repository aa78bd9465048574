#include "src/manager/shopTombolaManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<ShopTombolaManager> shopTombolaManager;

void ShopTombolaManager::updateLots(const nlohmann::json& lots) { record("updateLots", {lots}); }

void ShopTombolaManager::refreshData() { record("refreshData"); }

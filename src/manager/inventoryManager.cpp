#include "src/manager/inventoryManager.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/json/JsonRead.h"

engine::Global<InventoryManager> inventoryManager;

void InventoryManager::refreshInventoryData(const nlohmann::json& inventory) {
    if (!inventory.is_object()) return;
    ++refreshes;
    *inventory_ = inventory;
}

void InventoryManager::saveInvConfig(const nlohmann::json& config) {
    if (!config.is_null()) *config_ = config;
}

const nlohmann::json& InventoryManager::getInvConfig(std::string_view name) const {
    std::string key(name);
    std::replace(key.begin(), key.end(), '-', '_');
    return engine::json::field(*config_, key);
}

#include "src/manager/treasureCardManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<TreasureCardManager> treasureCardManager;

void TreasureCardManager::updateData(const nlohmann::json& payload, const nlohmann::json& fullRefresh, const nlohmann::json& checkNotification) { record("updateData", {payload, fullRefresh, checkNotification}); }

void TreasureCardManager::callGetCompilations() { record("callGetCompilations"); }

void TreasureCardManager::showPackageUnboxing(const nlohmann::json& itemData) { record("showPackageUnboxing", nlohmann::json::array({itemData})); }

void TreasureCardManager::reset() {
    ++resets;
    featureUnlocked = false;
    record("reset");
}

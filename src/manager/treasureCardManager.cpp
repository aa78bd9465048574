#include "src/manager/treasureCardManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<TreasureCardManager> treasureCardManager;

void TreasureCardManager::showPackageUnboxing(const nlohmann::json& itemData) {
    unboxed.push_back(itemData.dump());
    engine::log::debug("treasureCardManager.showPackageUnboxing");
}

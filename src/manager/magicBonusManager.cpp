#include "src/manager/magicBonusManager.h"

#include <nlohmann/json.hpp>

#include "engine/json/JsonRead.h"
#include "src/manager/dataManager.h"

engine::Global<MagicBonusManager> magicBonusManager;

void MagicBonusManager::setBonus(const nlohmann::json& bonusData) {
    if (bonusData.is_null()) return;
    nlohmann::json record = bonusData;
    double nextBook = engine::json::getNumber(record, "nextBook", 0, "magicwheelBonus");
    if (record.is_object()) record["nextBookIn"] = static_cast<double>(dataManager->getServerTime()) + nextBook;
    *bonus_ = std::move(record);
}

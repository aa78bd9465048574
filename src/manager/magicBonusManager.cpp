#include "src/manager/magicBonusManager.h"

#include <nlohmann/json.hpp>

#include "engine/json/JsonRead.h"
#include "src/manager/dataManager.h"
#include "engine/core/Log.h"
#include "src/manager/uiManager.h"

engine::Global<MagicBonusManager> magicBonusManager;

void MagicBonusManager::setBonus(const nlohmann::json& bonusData) {
    if (bonusData.is_null()) return;
    nlohmann::json record = bonusData;
    double nextBook = engine::json::getNumber(record, "nextBook", 0, "magicwheelBonus");
    if (record.is_object()) record["nextBookIn"] = static_cast<double>(dataManager->getServerTime()) + nextBook;
    *bonus_ = std::move(record);
}

bool MagicBonusManager::isV3FeatureEnabled() const { return dataManager->isFeatureEnabled("magicbonuswheelv3"); }

bool MagicBonusManager::isBookable() const { return engine::json::getBool(*bonus_, "bookable", false, "magicwheelBonus"); }

void MagicBonusManager::showWheel(std::function<void()> onComplete) {
    ++wheelsShown;
    engine::log::debug("magicBonusManager.showWheel");
    if (uiManager->showOverlayOrQueue(kWheelOverlay, {}, onComplete) == OverlayResult::Refused && onComplete) {
        onComplete();
    }
}

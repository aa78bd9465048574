#include "src/manager/treasureCardManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "src/manager/bannerQueueLink.h"

engine::Global<TreasureCardManager> treasureCardManager;

void TreasureCardManager::updateData(const nlohmann::json& payload, const nlohmann::json& fullRefresh, const nlohmann::json& checkNotification) { record("updateData", {payload, fullRefresh, checkNotification}); }

void TreasureCardManager::callGetCompilations() { record("callGetCompilations"); }

void TreasureCardManager::showPackageUnboxing(const nlohmann::json& itemData) { record("showPackageUnboxing", nlohmann::json::array({itemData})); }

void TreasureCardManager::openTreasureCard(bool cardCheck) {
    record("openTreasureCard", nlohmann::json::array({cardCheck}));
}

void TreasureCardManager::reset() {
    ++resets;
    featureUnlocked = false;
    record("reset");
}

std::vector<TreasureCardManager::NewCard> TreasureCardManager::getNewCards() const {
    auto cards = newCards;
    std::stable_sort(cards.begin(), cards.end(), [](const NewCard& a, const NewCard& b) { return a.cardId < b.cardId; });
    return cards;
}

std::string TreasureCardManager::getStyleByRarity(int rarity) const {
    auto it = rarityStyles.find(rarity);
    return it == rarityStyles.end() ? std::string() : it->second;
}

void TreasureCardManager::showNewCardNotificationBar() {
    record("showNewCardNotificationBar");
    if (!isFeatureEnabled()) return;
    bannerQueueLink->showForced(notificationDataVO::newCustom("tresureCardNewCard", nlohmann::json::object(),
                                                              [](const JsonBox&) { treasureCardManager->openTreasureCard(true); }));
}

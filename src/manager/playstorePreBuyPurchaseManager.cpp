#include "src/manager/playstorePreBuyPurchaseManager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/platform/store/Store.h"
#include "src/manager/apiManager.h"

using engine::platform::StoreKind;

PlaystorePreBuyPurchaseManager::PlaystorePreBuyPurchaseManager()
    : RestoringPurchaseFlow(engine::platform::store(StoreKind::Google)) {}

const char* PlaystorePreBuyPurchaseManager::openPath() const { return API.STORE_PLAYSTORE_OPEN; }

const char* PlaystorePreBuyPurchaseManager::closePath() const { return API.STORE_PLAYSTORE_CLOSE; }

nlohmann::json PlaystorePreBuyPurchaseManager::closeFields(const engine::platform::StoreTransaction& t) const {
    return {{"receipt", t.receipt}, {"signature", t.signature}};
}

std::string PlaystorePreBuyPurchaseManager::rawPrice(const engine::platform::StoreProduct& product) const {
    return fmt::format("{}", static_cast<double>(product.priceAmountMicros) / 10000.0);
}

void PlaystorePreBuyPurchaseManager::completeTransaction(const engine::platform::StoreTransaction& t) {
    RestoringPurchaseFlow::completeTransaction(t);
    store().consumePurchase(t.productIdentifier);
}

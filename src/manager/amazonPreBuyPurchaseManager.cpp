/*
 * Supplies the Amazon-specific parts that RestoringPurchaseFlow builds on: the store, the server
 * paths for opening and closing a purchase, the closing fields and the raw price.
 */
#include "src/manager/amazonPreBuyPurchaseManager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/platform/store/Store.h"
#include "src/manager/apiManager.h"

using engine::platform::StoreKind;

AmazonPreBuyPurchaseManager::AmazonPreBuyPurchaseManager()
    : RestoringPurchaseFlow(engine::platform::store(StoreKind::Amazon)) {}

const char* AmazonPreBuyPurchaseManager::openPath() const { return API.STORE_AMAZON_OPEN; }

const char* AmazonPreBuyPurchaseManager::closePath() const { return API.STORE_AMAZON_CLOSE; }

nlohmann::json AmazonPreBuyPurchaseManager::closeFields(const engine::platform::StoreTransaction& t) const {
    return {{"receipt", t.receipt}, {"signature", t.signature}, {"amazon_user_id", t.userId}};
}

// No format is given, so no currency or padding is added: 4.99 becomes "4.99".
std::string AmazonPreBuyPurchaseManager::rawPrice(const engine::platform::StoreProduct& product) const {
    return fmt::format("{}", product.price);
}

/*
 * Supplies the Apple-specific parts of StorePurchaseFlow: the request paths, the receipt field,
 * the price and currency text, and the handling of store events. An event with a transaction is
 * tracked first; then its state decides whether it is booked, finished or left alone.
 */
#include "src/manager/itunesPreBuyPurchaseManager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/store/Store.h"
#include "src/manager/apiManager.h"

using engine::platform::StoreKind;

ItunesPreBuyPurchaseManager::ItunesPreBuyPurchaseManager() : StorePurchaseFlow(engine::platform::store(StoreKind::Apple)) {}

const char* ItunesPreBuyPurchaseManager::openPath() const { return API.STORE_ITUNES_OPEN; }

const char* ItunesPreBuyPurchaseManager::closePath() const { return API.STORE_ITUNES_CLOSE; }

nlohmann::json ItunesPreBuyPurchaseManager::closeFields(const engine::platform::StoreTransaction& t) const {
    return {{"receipt", t.receipt}};
}

std::string ItunesPreBuyPurchaseManager::rawPrice(const engine::platform::StoreProduct& product) const {
    return fmt::format("{}", product.price);
}

std::string ItunesPreBuyPurchaseManager::currency(const engine::platform::StoreProduct& product) const {
    // For "en_US@currency=USD" this gives "USD"; a locale without "=" gives empty text.
    auto eq = product.priceLocale.find('=');
    return eq == std::string::npos ? std::string() : product.priceLocale.substr(eq + 1);
}

void ItunesPreBuyPurchaseManager::onStoreEvent(const engine::platform::StoreEvent& event) {
    if (!event.transaction) return endPurchaseInStore("store event without a transaction");
    const auto& t = *event.transaction;
    trackPayment("payment_transaction_" + t.state, t.productIdentifier);
    if (t.state == "purchased" || t.state == "restored") {
        // The transaction is not finished in this handler; book takes over from here.
        book(t);
    } else if (t.state == "failed") {
        completeTransaction(t);
        endPurchase(t.productIdentifier, "store failure");
    } else if (t.state == "cancelled") {
        completeTransaction(t);
        endPurchase(t.productIdentifier, "cancelled in the store");
        trackPayment("payment_transaction_canceled", t.productIdentifier);
    } else {
        // Other states neither finish the transaction nor end the purchase, so a later event can
        // still settle it.
        engine::log::info("store transaction state not handled: " + t.state);
    }
}

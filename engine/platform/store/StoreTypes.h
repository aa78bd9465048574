#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::platform {

enum class StoreKind { Apple, Google, Amazon, Huawei };

// "apple", "google", "amazon", "huawei".
const char* storeName(StoreKind kind);
// The store of a device profile's target store; nothing for an unknown name.
std::optional<StoreKind> storeFromName(std::string_view name);

// One product as the store describes it. Each store fills its own fields:
//   Apple:  productIdentifier, localizedPrice, price, priceLocale ("en_US@currency=EUR")
//   Google: productIdentifier, localizedPrice, priceAmountMicros, priceCurrencyCode
//   Amazon: productIdentifier, localizedPrice, price, priceCurrencyCode
//   Huawei: productIdentifier, localizedPrice, priceAmountMicros, priceCurrencyCode
//           (sent to the app as the plug-in's one-letter records a, c, d, g)
struct StoreProduct {
    std::string productIdentifier;
    std::string title;
    std::string description;
    std::string localizedPrice;
    double price = 0;
    std::string priceLocale;
    std::int64_t priceAmountMicros = 0;
    std::string priceCurrencyCode;
};

struct ProductsAnswer {
    std::vector<StoreProduct> products;
    std::vector<std::string> invalidProducts;
};

// A transaction as the store reports it. `state` is "purchased", "restored",
// "failed", "cancelled" or "initialized" (the store is ready; Google, Amazon).
struct StoreTransaction {
    std::string state;
    std::string productIdentifier;
    std::string identifier;  // the store's transaction id
    std::string receipt;
    std::string signature;     // Google, Amazon
    std::string userId;        // Amazon
    std::string purchaseToken;  // Huawei
    std::string purchaseData;   // Huawei: handed back to consume the purchase
    std::string errorType;
    std::string errorString;
};

// What the transaction listener receives. Apple may report an event that
// carries no transaction at all.
struct StoreEvent {
    std::optional<StoreTransaction> transaction;
};

}  // namespace engine::platform

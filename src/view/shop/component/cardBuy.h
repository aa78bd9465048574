#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "src/view/shop/component/ShopCard.h"

// The buy tap that every shop card shares.
namespace shopcards {

// What the store answers as the price of a product it has not loaded yet.
inline constexpr const char* kPriceNotLoaded = "0.00 €";

// A field of a shop entry as text: text as it stands, a whole number in
// decimal, anything else empty.
std::string entryText(const nlohmann::json& entry, std::string_view key);

// The store product id of a price id (the price in cents): the store's price
// extension appended, mapped as an offer. Nothing without a price id.
std::optional<std::string> storeProductIdOf(const std::string& priceId);

struct BuyRequest {
    std::optional<std::string> storeProductId;  // nothing: the store is not asked
    std::optional<std::string> backendProductId;
    std::optional<std::string> shoppingCartId;  // also handed to the payment page
    std::string itemSlug;
};

// In the alternative shop the payment page opens (when the card was given
// one); otherwise the store purchase starts, followed by the after-purchase
// layer. Whatever the purchase's end, the wait blocker goes and no text
// field keeps the keyboard.
void buy(const BuyRequest& request, const OpenAlternativeShop& openAlternativeShop);

// What a card whose entry lacks its price id logs once when it is built.
void logMissingPriceId(const nlohmann::json& entry, std::string_view priceField);

}  // namespace shopcards

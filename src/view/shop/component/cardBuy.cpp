/*
 * Turns fields of a shop entry into ids and sends a buy tap one of two ways. buy() asks the data
 * manager first: in the alternative shop the tap ends in the card's callback, otherwise the store
 * gets the product id, which storeProductIdOf() makes from a price id.
 */
#include "src/view/shop/component/cardBuy.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "engine/platform/native/TextInput.h"
#include "src/manager/dataManager.h"
#include "src/manager/storeHelper.h"
#include "src/manager/storeManager.h"
#include "src/manager/uiManager.h"

namespace shopcards {

std::string entryText(const nlohmann::json& entry, std::string_view key) {
    const auto& value = engine::json::field(entry, key);
    if (value.is_string()) return value.get<std::string>();
    // 499 and "499" both give the text 499, while 4.99, true and null give the empty text.
    if (value.is_number_integer() || value.is_number_unsigned()) return value.dump();
    return {};
}

std::optional<std::string> storeProductIdOf(const std::string& priceId) {
    // Without this check the price extension alone would be looked up as a product.
    if (priceId.empty()) return std::nullopt;
    return storeHelper->getMappedProductId(priceId + storeHelper->getProductPriceExtension(), "offer");
}

void buy(const BuyRequest& request, const OpenAlternativeShop& openAlternativeShop) {
    if (dataManager->isAlternativeShop()) {
        if (openAlternativeShop) openAlternativeShop(request.itemSlug, request.shoppingCartId);
        // Returns even when the card has no callback, so the alternative shop never starts a store
        // purchase.
        return;
    }
    if (!request.storeProductId) return;
    storeManager->purchase(*request.storeProductId, request.backendProductId, request.shoppingCartId, false,
                           [](std::optional<int>) {
                               uiManager->hideWaitBlocker();
                               engine::platform::textInput().setFocus(nullptr);
                           });
}

void logMissingPriceId(const nlohmann::json& entry, std::string_view priceField) {
    engine::log::warn("shop card " + entryText(entry, "id") + " has no " + std::string(priceField) +
                      ": it cannot be bought in the store");
}

}  // namespace shopcards

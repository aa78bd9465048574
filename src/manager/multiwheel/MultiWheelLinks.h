#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Global.h"
#include "src/manager/storemanager/PurchaseTypes.h"

// The multiplier wheel's calls into the store and the banners, which are
// built above the service layer. Wired at start-up (linkMultiWheel); until
// then the wheel has no product id, shows no banner and a purchase is
// logged only.
struct MultiWheelLinks {
    MultiWheelLinks();

    // The store product id of a price point, mapped as an offer; "" for none.
    std::function<std::string(const std::string& pricePoint)> productId;
    // The store's localized price text, "0.00 €" before it is loaded.
    std::function<std::string(const std::string& storeProductId)> price;
    std::function<void(const std::vector<std::string>& ids, std::function<void()> done)> loadProducts;
    // Whether the store knows the product with its price.
    std::function<bool(const std::string& storeProductId)> hasProduct;
    // Buys the product for the cart, without the after-buy layer.
    std::function<void(const std::string& storeProductId, const std::string& shoppingCartId,
                       PurchaseCallback onFinished)>
        purchase;
    // Whether a banner of type "multiWheel" is on screen.
    std::function<bool()> isWheelBannerShown;
};

extern engine::Global<MultiWheelLinks> multiWheelLinks;

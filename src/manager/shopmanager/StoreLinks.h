#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Global.h"
#include "src/manager/storemanager/PurchaseTypes.h"

// The shop data's and the starter offer's calls into the store back ends, built above
// the service layer: wired to storeManager's product loading at start-up;
// until then the default logs that nothing is linked.
struct StoreLinks {
    StoreLinks();

    // Loads the store products of these ids; nothing is called back.
    std::function<void(const std::vector<std::string>& productIds)> loadProducts;
    // The same with a step once the store has answered (never, when it does not).
    std::function<void(const std::vector<std::string>& productIds, std::function<void()> then)> loadProductsThen;
    // The store's localized price of a loaded product.
    std::function<std::string(const std::string& storeProductId)> productPrice;
    // The store's raw price of a product; "0" while it is not loaded.
    std::function<std::string(const std::string& storeProductId)> productPriceRaw;
    // Buys a store product for a server cart, with the after-buy layer; the
    // callback gets the purchase's one answer (never, when nothing is linked).
    std::function<void(const std::string& storeProductId, const std::string& shoppingCartId, PurchaseCallback done)>
        purchase;
    // Buys a store product for a backend product id, without a cart and
    // without the after-buy layer (the caller shows its own).
    std::function<void(const std::string& storeProductId, const std::string& backendProductId, PurchaseCallback done)>
        purchaseOwnLayer;
    // Buys a store product for a backend product id, without a cart, with
    // the after-buy layer.
    std::function<void(const std::string& storeProductId, const std::string& backendProductId, PurchaseCallback done)>
        purchaseItem;
};

extern engine::Global<StoreLinks> storeLinks;

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Global.h"
#include "src/manager/storemanager/PurchaseTypes.h"

// The piggy bank's calls into the store, which is built above the service
// layer. Wired at start-up (linkPiggyBank); until then the bank has no
// product id and a purchase is logged only.
struct PiggyBankLinks {
    PiggyBankLinks();

    // The store product id of a price id ("499"), mapped as an offer.
    std::function<std::string(const std::string& priceId)> productId;
    // The raw price the store knows for the product, "0" before it is loaded.
    std::function<std::string(const std::string& storeProductId)> priceRaw;
    std::function<void(const std::vector<std::string>& ids, std::function<void()> done)> loadProducts;
    // Buys the product for the cart, without the after-buy layer; no
    // callback when onFinished is empty.
    std::function<void(const std::string& storeProductId, const std::string& shoppingCartId,
                       PurchaseCallback onFinished)>
        purchase;
};

extern engine::Global<PiggyBankLinks> piggyBankLinks;

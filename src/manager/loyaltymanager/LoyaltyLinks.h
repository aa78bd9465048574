#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Global.h"
#include "src/manager/storemanager/PurchaseTypes.h"

// The loyalty manager's calls into owners built above the service layer: the
// store back ends and the teaser actions. Wired at start-up (linkLoyalty);
// until then each default logs that nothing is linked, and a product load
// never answers, as in an edition without products.
struct LoyaltyLinks {
    LoyaltyLinks();

    // Loads the store products; done runs once the store has answered.
    std::function<void(const std::vector<std::string>& productIds, std::function<void()> done)> loadProducts;
    // Buys a store product with the after-buy layer shown.
    std::function<void(const std::string& storeProductId, const std::optional<std::string>& backendProductId,
                       PurchaseCallback onFinished)>
        purchase;
    // The store's shown price of a product ("0.00 €" while not loaded).
    std::function<std::string(const std::string& storeProductId)> productPrice;
    // Runs a teaser action by name, with no parameter.
    std::function<void(const std::string& action)> teaserAction;
};

extern engine::Global<LoyaltyLinks> loyaltyLinks;

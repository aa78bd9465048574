#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Global.h"
#include "src/manager/storemanager/PurchaseTypes.h"

// The chip insurance's calls into the store, which is built above the
// service layer. Wired at start-up (linkInsurance); until then a purchase
// is logged and finished at once.
struct InsuranceLinks {
    InsuranceLinks();

    std::function<void(const std::vector<std::string>& ids, std::function<void()> done)> loadProducts;
    // The store's shown price of the product ("0.00 €" before it is loaded).
    std::function<std::string(const std::string& storeProductId)> price;
    // Buys the product under the backend id, without the after-buy layer.
    std::function<void(const std::string& storeProductId, const std::string& backendId, PurchaseCallback onFinished)>
        purchase;
};

extern engine::Global<InsuranceLinks> insuranceLinks;

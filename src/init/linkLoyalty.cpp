/*
 * Points the loyalty links at storeManager for products, prices and purchases, and at
 * teaserManager for teaser actions; the lambdas capture nothing and look the managers up at each
 * call.
 */
#include "src/init/linkLoyalty.h"

#include <utility>

#include "src/manager/loyaltymanager/LoyaltyLinks.h"
#include "src/manager/storeManager.h"
#include "src/manager/teaserManager.h"

void linkLoyalty() {
    loyaltyLinks->loadProducts = [](const std::vector<std::string>& ids, std::function<void()> done) {
        storeManager->loadAdditionalProducts(ids, std::move(done));
    };
    loyaltyLinks->purchase = [](const std::string& id, const std::optional<std::string>& backendId,
                                PurchaseCallback onFinished) {
        // An absent backend id is passed on as it is, and no cart id is given.
        storeManager->purchase(id, backendId, std::nullopt, false, std::move(onFinished));
    };
    loyaltyLinks->productPrice = [](const std::string& id) { return storeManager->getProductPrice(id); };
    loyaltyLinks->teaserAction = [](const std::string& action) { teaserManager->touchOnTeaserSimple(action); };
}

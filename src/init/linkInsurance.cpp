/*
 * Fills the insurance links with lambdas that forward to storeManager, so the insurance code can
 * reach the store through them.
 */
#include "src/init/linkInsurance.h"

#include <utility>

#include "src/manager/storeManager.h"
#include "src/view/insurance/InsuranceLinks.h"

void linkInsurance() {
    insuranceLinks->loadProducts = [](const std::vector<std::string>& ids, std::function<void()> done) {
        storeManager->loadAdditionalProducts(ids, std::move(done));
    };
    insuranceLinks->price = [](const std::string& id) { return storeManager->getProductPrice(id); };
    insuranceLinks->purchase = [](const std::string& id, const std::string& backendId, PurchaseCallback onFinished) {
        // The third argument is the cart id, which an insurance purchase does not have.
        storeManager->purchase(id, backendId, std::nullopt, true, std::move(onFinished));
    };
}

/*
 * Fills the piggy bank's links with the product id lookup and the store's price, loading and
 * purchase calls.
 */
#include "src/init/linkPiggyBank.h"

#include <utility>

#include "src/manager/piggybank/PiggyBankLinks.h"
#include "src/manager/storehelper/productIds.h"
#include "src/manager/storeManager.h"

void linkPiggyBank() {
    piggyBankLinks->productId = [](const std::string& priceId) {
        // A price id without an offer product becomes "".
        return productids::offerIdForPrice(priceId).value_or("");
    };
    piggyBankLinks->priceRaw = [](const std::string& id) { return storeManager->getProductPriceRaw(id); };
    piggyBankLinks->loadProducts = [](const std::vector<std::string>& ids, std::function<void()> done) {
        storeManager->loadAdditionalProducts(ids, std::move(done));
    };
    piggyBankLinks->purchase = [](const std::string& id, const std::string& cartId, PurchaseCallback onFinished) {
        // This purchase carries a cart id, the third argument, and gives no backend id.
        storeManager->purchase(id, std::nullopt, cartId, true, std::move(onFinished));
    };
}

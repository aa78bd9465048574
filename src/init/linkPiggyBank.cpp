#include "src/init/linkPiggyBank.h"

#include <utility>

#include "src/manager/piggybank/PiggyBankLinks.h"
#include "src/manager/storeHelper.h"
#include "src/manager/storeManager.h"

void linkPiggyBank() {
    piggyBankLinks->productId = [](const std::string& priceId) {
        return storeHelper->getMappedProductId(priceId + storeHelper->getProductPriceExtension(), "offer")
            .value_or("");
    };
    piggyBankLinks->priceRaw = [](const std::string& id) { return storeManager->getProductPriceRaw(id); };
    piggyBankLinks->loadProducts = [](const std::vector<std::string>& ids, std::function<void()> done) {
        storeManager->loadAdditionalProducts(ids, std::move(done));
    };
    piggyBankLinks->purchase = [](const std::string& id, const std::string& cartId, PurchaseCallback onFinished) {
        storeManager->purchase(id, std::nullopt, cartId, true, std::move(onFinished));
    };
}

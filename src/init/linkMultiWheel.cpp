/*
 * Fills the wheel's links with calls to the store helper, the store and the notification banners,
 * turning optional or missing results into plain strings and booleans.
 */
#include "src/init/linkMultiWheel.h"

#include <utility>

#include "src/data/vo/notificationDataVO.h"
#include "src/manager/ingameNotificationManager.h"
#include "src/manager/multiwheel/MultiWheelLinks.h"
#include "src/manager/storeHelper.h"
#include "src/manager/storeManager.h"

void linkMultiWheel() {
    auto& links = *multiWheelLinks;
    links.productId = [](const std::string& pricePoint) {
        return storeHelper->getMappedProductId(pricePoint, "offer").value_or("");
    };
    links.price = [](const std::string& id) { return storeManager->getProductPrice(id); };
    links.loadProducts = [](const std::vector<std::string>& ids, std::function<void()> done) {
        storeManager->loadAdditionalProducts(ids, std::move(done));
    };
    // A raw price of "0" counts as no product; "4.99" would give true.
    links.hasProduct = [](const std::string& id) { return storeManager->getProductPriceRaw(id) != "0"; };
    links.purchase = [](const std::string& id, const std::string& cartId, PurchaseCallback onFinished) {
        storeManager->purchase(id, std::nullopt, cartId, true, std::move(onFinished));
    };
    links.isWheelBannerShown = [] {
        auto& banners = *ingameNotificationManager;
        const auto* shown = banners.getCurrentNotificationData();
        // True only while a banner is visible and its type is "multiWheel"; the pointer is tested
        // before it is read, as there may be no current notification.
        return banners.isNotificationVisible() && shown && shown->p_notificationType == "multiWheel";
    };
}

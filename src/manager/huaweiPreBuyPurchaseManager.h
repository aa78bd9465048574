#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "src/manager/storemanager/StorePurchaseFlow.h"

namespace engine {
struct NamedEvent;
}

// The Huawei back end: its store client is the app's native plug-in, which
// answers with app events ("onHuaweiProductsLoaded",
// "onHuaweiPurchaseTransaction", "onHuaweiPurchaseFailed"), listened to from
// the start. "purchase/huawei/open" and "purchase/huawei/close" {productId,
// purchaseToken}; the raw price is the product's price text without its last
// four digits. A booked purchase is consumed with its purchase data.
class HuaweiPreBuyPurchaseManager : public StorePurchaseFlow {
public:
    HuaweiPreBuyPurchaseManager();
    ~HuaweiPreBuyPurchaseManager() override;

    void start() override;
    // Starts the plug-in's store client.
    void init() override;
    void completeTransaction(const engine::platform::StoreTransaction& transaction) override;

    // The product ids as the plug-in takes them: {"0": first, "1": second, ...}.
    static std::string productIdList(const std::vector<std::string>& ids);
    // The plug-in's product list text; nothing for a text that is not a list.
    static engine::platform::ProductsAnswer readProductList(const std::string& productListJson);

protected:
    const char* openPath() const override;
    const char* closePath() const override;
    nlohmann::json closeFields(const engine::platform::StoreTransaction& transaction) const override;
    std::string rawPrice(const engine::platform::StoreProduct& product) const override;
    std::string currency(const engine::platform::StoreProduct& product) const override;
    // Huawei's transactions arrive as app events, not through the store listener.
    void onStoreEvent(const engine::platform::StoreEvent&) override {}
    void storePurchase(const std::string& storeProductId) override;
    void requestProducts(const std::vector<std::string>& ids,
                         std::function<void(const engine::platform::ProductsAnswer&)> onAnswer) override;

private:
    std::vector<std::function<void(const engine::platform::ProductsAnswer&)>> loadQueue_;
    std::vector<engine::Handle> listeners_;

    void onProductsLoaded(const engine::NamedEvent& event);
    void onPurchaseTransaction(const engine::NamedEvent& event);
    void onPurchaseFailed(const engine::NamedEvent& event);
};

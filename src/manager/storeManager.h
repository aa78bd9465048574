#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Global.h"
#include "engine/platform/store/StoreTypes.h"
#include "src/manager/storemanager/PurchaseTypes.h"

class StorePurchaseFlow;

// Every real-money purchase of the app: the back end of the device's target
// store, chosen at start-up (Apple for any store it does not know), behind
// one interface. Callers buy with a store product id
// from storeHelper and ask it for prices.
class StoreManager {
public:
    StoreManager();
    ~StoreManager();

    // The target store's back end; its store starts with the transaction
    // listener at once. Without a choice the Apple back end serves.
    void useBackEnd(const std::string& targetStore);
    const std::string& backEndName() const { return backEndName_; }
    // The Huawei back end's start; nothing for the others.
    void init();

    void purchase(const std::string& storeProductId, const std::optional<std::string>& backendProductId = {},
                  const std::optional<std::string>& shoppingCartId = {}, bool noAfterBuyLayer = false,
                  PurchaseCallback callback = {});
    void loadAdditionalProducts(const std::vector<std::string>& ids, std::function<void()> callback = {});
    // See StorePurchaseFlow::isPurchaseUnderWay; false without a back end.
    bool isPurchaseUnderWay() const;
    std::string getProductPrice(const std::string& storeProductId);
    std::string getProductPriceRaw(const std::string& storeProductId);
    std::string getProductCurrency(const std::string& storeProductId);
    void completeTransaction(const engine::platform::StoreTransaction& transaction);
    // Logout: what the login started ends (see StorePurchaseFlow).
    void endSession();
    // A login's casino start: the back end's work for the player begins.
    void startSession();

private:
    std::unique_ptr<StorePurchaseFlow> backEnd_;
    std::string backEndName_;

    StorePurchaseFlow& backEnd();
};

extern engine::Global<StoreManager> storeManager;

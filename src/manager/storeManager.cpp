/*
 * Forwards the app's store calls to one back end object, which useBackEnd creates and starts. Most
 * methods go through backEnd(), which makes the Apple back end when none was chosen, so they never
 * meet a null pointer. isPurchaseUnderWay and endSession test the pointer instead and create
 * nothing.
 */
#include "src/manager/storeManager.h"

#include "engine/core/Log.h"
#include "src/manager/amazonPreBuyPurchaseManager.h"
#include "src/manager/huaweiPreBuyPurchaseManager.h"
#include "src/manager/itunesPreBuyPurchaseManager.h"
#include "src/manager/playstorePreBuyPurchaseManager.h"

engine::Global<StoreManager> storeManager;

StoreManager::StoreManager() = default;

// Placed here because the header only forward-declares StorePurchaseFlow, and unique_ptr needs the
// full type to delete it.
StoreManager::~StoreManager() = default;

void StoreManager::useBackEnd(const std::string& targetStore) {
    backEndName_ = targetStore;
    if (targetStore == "google") {
        backEnd_ = std::make_unique<PlaystorePreBuyPurchaseManager>();
    } else if (targetStore == "amazon") {
        backEnd_ = std::make_unique<AmazonPreBuyPurchaseManager>();
    } else if (targetStore == "huawei") {
        backEnd_ = std::make_unique<HuaweiPreBuyPurchaseManager>();
    } else {
        if (targetStore != "apple") engine::log::info("store back end for " + targetStore + ": the Apple back end serves");
        // Replaces the name asked for, so backEndName() tells which back end really serves.
        backEndName_ = "apple";
        backEnd_ = std::make_unique<ItunesPreBuyPurchaseManager>();
    }
    // On a repeated choice the assignment above has already destroyed the previous back end before
    // the new one starts.
    backEnd_->start();
}

void StoreManager::init() { backEnd().init(); }

StorePurchaseFlow& StoreManager::backEnd() {
    // A choice of another store must come before the first call that lands here.
    if (!backEnd_) useBackEnd("apple");
    return *backEnd_;
}

void StoreManager::purchase(const std::string& storeProductId, const std::optional<std::string>& backendProductId,
                            const std::optional<std::string>& shoppingCartId, bool noAfterBuyLayer,
                            PurchaseCallback callback) {
    // The braces fill the request in field order; swapping the two optional ids would still
    // compile.
    backEnd().purchase({storeProductId, backendProductId, shoppingCartId, noAfterBuyLayer}, std::move(callback));
}

bool StoreManager::isPurchaseUnderWay() const { return backEnd_ && backEnd_->isPurchaseUnderWay(); }

void StoreManager::loadAdditionalProducts(const std::vector<std::string>& ids, std::function<void()> callback) {
    backEnd().loadAdditionalProducts(ids, std::move(callback));
}

std::string StoreManager::getProductPrice(const std::string& id) { return backEnd().getProductPrice(id); }

std::string StoreManager::getProductPriceRaw(const std::string& id) { return backEnd().getProductPriceRaw(id); }

std::string StoreManager::getProductCurrency(const std::string& id) { return backEnd().getProductCurrency(id); }

void StoreManager::completeTransaction(const engine::platform::StoreTransaction& transaction) {
    backEnd().completeTransaction(transaction);
}

void StoreManager::endSession() {
    // Going through backEnd() here would create and start a store just to end its session.
    if (backEnd_) backEnd_->endSession();
}

void StoreManager::startSession() { backEnd().startSession(); }

#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Handle.h"
#include "engine/platform/store/StoreTypes.h"
#include "src/manager/storemanager/PurchaseTypes.h"

namespace engine::platform {
class Store;
}

// The purchase road every store back end shares: the product table and its
// serialised loading, the purchase blocker, the pending purchases, the open
// call at the game server, the store purchase and the booking of each
// transaction with the close call. A back end names its service paths, the
// fields of its close call and how it reads prices, and hands its store's
// events to the road.
//
// Pending purchases are kept by store product id, so a transaction the store
// reports again never takes a newer purchase's callback; only one purchase is
// in flight at a time. What a purchase starts is tied to the login session:
// a logout ends it (endSession) and late answers find their session gone.
class StorePurchaseFlow {
public:
    static constexpr std::int64_t kBlockerMs = 3000;
    static constexpr std::int64_t kLoadRetryMs = 1000;
    static constexpr std::int64_t kLoadTimeoutMs = 15000;
    // A store that never answers a purchase: after this much app time the
    // purchase ends as stopped before the store, so later ones can start; a
    // transaction that comes after all is booked by the usual road.
    static constexpr std::int64_t kStoreTimeoutMs = 120000;

    explicit StorePurchaseFlow(engine::platform::Store& store);
    virtual ~StorePurchaseFlow();
    StorePurchaseFlow(const StorePurchaseFlow&) = delete;
    StorePurchaseFlow& operator=(const StorePurchaseFlow&) = delete;

    // Starts the store with the transaction listener.
    virtual void start();
    // A back end's own start after it was chosen; nothing for most.
    virtual void init() {}
    void purchase(const PurchaseRequest& request, PurchaseCallback callback);
    void loadAdditionalProducts(const std::vector<std::string>& ids, std::function<void()> callback);
    bool isLoading() const { return loadActive_; }
    // A purchase waits for the game server or the store, or its booking's
    // close call is under way.
    bool isPurchaseUnderWay() const { return !pending_.empty() || !booking_.empty(); }
    // "0.00 €", "0" and "€" while the product is not loaded.
    std::string getProductPrice(const std::string& storeProductId) const;
    std::string getProductPriceRaw(const std::string& storeProductId) const;
    std::string getProductCurrency(const std::string& storeProductId) const;
    virtual void completeTransaction(const engine::platform::StoreTransaction& transaction);
    // Logout: pending purchases end with -1, loads and their timers stop,
    // answers still under way only settle the store transaction.
    virtual void endSession();
    // A login's casino start: what the back end runs for a logged-in player begins.
    virtual void startSession() {}

protected:
    virtual const char* openPath() const = 0;
    virtual const char* closePath() const = 0;
    virtual nlohmann::json closeFields(const engine::platform::StoreTransaction& transaction) const = 0;
    // "" leaves the open call without a price.
    virtual std::string rawPrice(const engine::platform::StoreProduct& product) const = 0;
    virtual std::string currency(const engine::platform::StoreProduct& product) const = 0;
    virtual void onStoreEvent(const engine::platform::StoreEvent& event) = 0;

    engine::platform::Store& store() { return store_; }
    // The store purchase after the open call; the store's by default.
    virtual void storePurchase(const std::string& storeProductId);
    // Asks the store for products; the answer goes to onAnswer once.
    virtual void requestProducts(const std::vector<std::string>& ids,
                                 std::function<void(const engine::platform::ProductsAnswer&)> onAnswer);
    // Products are store facts: kept whenever they arrive.
    void addProducts(const engine::platform::ProductsAnswer& answer);
    // Empty once the flow is gone: late callbacks check it first.
    std::weak_ptr<int> owner() const { return lifetime_; }
    // True while the flow and the login session of the call that made it live.
    std::function<bool()> lateGuard() const;
    // Sends the close call; the answer goes to storeHelper.
    void book(const engine::platform::StoreTransaction& transaction);
    // Ends the purchase pending for the product (if any) with -1.
    void endPurchase(const std::string& storeProductId, const char* why);
    // Ends the purchase that is in the store, for an event that names none.
    void endPurchaseInStore(const char* why);
    static void trackPayment(const std::string& name, const std::string& productId);

private:
    struct Pending {
        PurchaseCallback callback;
        bool noAfterBuyLayer = false;
        bool inStore = false;
        engine::Handle storeTimeout = {};
        std::uint64_t storeAttempt = 0;
    };

    engine::platform::Store& store_;
    std::map<std::string, engine::platform::StoreProduct> products_;
    std::map<std::string, Pending> pending_;
    std::uint64_t storeAttempts_ = 0;
    std::set<std::string> booking_;  // transaction ids whose close call is under way
    double blockerUntilMs_ = 0;
    bool loadActive_ = false;
    std::uint64_t loadSequence_ = 0;
    engine::Handle loadTimeout_;
    std::vector<engine::Handle> loadRetries_;
    // Lives as long as the flow: every late callback checks it first, then
    // the login session it was started in.
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);

    void cancelLoadTimers();
    void open(const PurchaseRequest& request);
    void finishLoad(std::uint64_t sequence, const std::function<void()>& callback);
    std::optional<Pending> takePending(const std::string& storeProductId);
    void afterSessionBooking(const engine::platform::StoreTransaction& transaction, bool booked,
                             const nlohmann::json& reply);
};

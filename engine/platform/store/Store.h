#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/store/StoreTypes.h"

namespace engine::platform {

// One call to a store, as the stand-in behind the stores receives it.
struct StoreCall {
    StoreKind store = StoreKind::Apple;
    std::string name;  // "init", "loadProducts", "purchase", "finishTransaction", "consumePurchase", "restore"
    std::vector<std::string> productIds;  // loadProducts
    std::string productId;                // purchase; consumePurchase (Google: product id, Huawei: purchaseData)
    StoreTransaction transaction;         // finishTransaction
    std::uint64_t sequence = 0;           // counts the calls of all stores from 1
};

// How a stand-in answers a call, at any later time. Copies may be kept; an
// answer to a store that was reset since is dropped.
class StoreReplies {
public:
    void transaction(const StoreEvent& event) const;
    // Answers a loadProducts call; later answers to the same call are ignored.
    void products(const ProductsAnswer& answer) const;

private:
    friend class Store;
    struct Target;
    std::weak_ptr<Target> target_;
    std::uint64_t sequence_ = 0;
};

// The stand-in behind all four stores: scripted in tests (ScriptedStore), a
// sandbox in the app (SandboxStore), a real store client some day.
class StoreBackend {
public:
    virtual ~StoreBackend() = default;
    virtual void handle(const StoreCall& call, const StoreReplies& replies) = 0;
};

// A store's in-app purchase facility as the app's store back ends use it.
// Every call is recorded and traced, then handed to the stand-in; answers
// arrive later on the event loop through the transaction listener or the
// load callback.
class Store {
public:
    using TransactionListener = std::function<void(const StoreEvent&)>;
    using ProductsListener = std::function<void(const ProductsAnswer&)>;

    explicit Store(StoreKind kind);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    StoreKind kind() const { return kind_; }
    // Starts the store with the listener of every transaction event.
    void init(TransactionListener listener);
    bool isActive() const;
    void loadProducts(std::vector<std::string> productIds, ProductsListener onLoaded);
    void purchase(const std::string& productId);
    void finishTransaction(const StoreTransaction& transaction);
    // Google: by product id. Huawei: by the purchaseData of its purchase event.
    void consumePurchase(const std::string& productIdOrPurchaseData);
    // Asks the store to report owned purchases again as "restored".
    void restore();

    const std::vector<StoreCall>& calls() const;
    // Forgets the listener, the recorded calls and every unanswered call.
    void reset();

private:
    StoreKind kind_;
    std::shared_ptr<StoreReplies::Target> target_;
    std::vector<StoreCall> calls_;

    void send(StoreCall call, ProductsListener onLoaded = {});
};

// The store of each kind, alive for the whole run and cleared at reset.
Store& store(StoreKind kind);
// Puts `backend` behind all four stores; nullptr brings back the default,
// a sandbox at its default price. Reset brings back the default too.
void setStoreBackend(std::shared_ptr<StoreBackend> backend);
StoreBackend& storeBackend();

}  // namespace engine::platform

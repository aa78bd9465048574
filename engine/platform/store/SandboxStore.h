#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/store/Store.h"

namespace engine::platform {

struct SandboxStoreConfig {
    double price = 0.99;
    std::string currency = "EUR";
    // The device's locale: the bundled test server's players are German.
    std::string locale = "de_DE";
    // How long each answer takes on the runtime clock (0: the next frame).
    std::int64_t answerDelayMs = 0;
};

// Prices, in cents, of products the app's sandbox lists on its own (the
// command line's --store-price), so that two packs can show two prices.
// Kept for the whole process; every other product sells at the configured
// price.
void setSandboxPrices(std::map<std::string, std::int64_t> centsById);

// The app's stand-in store: every product id is known and sells at the
// configured price or its listed one; every purchase succeeds with a sandbox receipt (see
// SandboxReceipt.h). Purchases stay owned until finished (Apple, Amazon) or
// consumed (Google, Huawei), and a restore reports them again, as a real
// store does with a transaction the app left open.
class SandboxStore : public StoreBackend {
public:
    explicit SandboxStore(SandboxStoreConfig config = {});
    void handle(const StoreCall& call, const StoreReplies& replies) override;

    StoreProduct productFor(StoreKind store, const std::string& productId) const;
    std::size_t openTransactionCount() const { return open_.size(); }

private:
    struct Open {
        StoreKind store;
        StoreTransaction transaction;
    };
    SandboxStoreConfig config_;
    std::vector<Open> open_;
    // Transaction ids carry a tag of this store object's own, so that two
    // app runs against one server never book under the same id.
    std::string idTag_;
    std::uint64_t nextTransaction_ = 0;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);

    StoreTransaction newPurchase(StoreKind store, const std::string& productId);
    void forget(StoreKind store, const std::string& transactionId);
};

}  // namespace engine::platform

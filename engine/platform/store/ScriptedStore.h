#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Timing.h"
#include "engine/platform/store/Store.h"

namespace engine::platform {

// What a scripted store answers to one call: a transaction event, a product
// list, or nothing, at a time on the runtime clock or never.
struct StoreAnswer {
    std::optional<StoreEvent> event;
    std::optional<ProductsAnswer> products;
    Timing timing;

    static StoreAnswer transaction(StoreTransaction t, Timing timing = {});
    static StoreAnswer noTransaction(Timing timing = {});  // Apple's event without a transaction
    static StoreAnswer productList(ProductsAnswer answer, Timing timing = {});
    static StoreAnswer never();
};

// The stores in tests. Each call takes the next answer scripted for its name
// ("purchase", "loadProducts", ...); a call with no answer left, or one
// answered "never", stays pending until the test answers it (init, finish
// and consume expect no answer and are only recorded).
class ScriptedStore : public StoreBackend {
public:
    // Makes a scripted store the stand-in of all four stores until reset.
    static std::shared_ptr<ScriptedStore> install();

    void script(const std::string& callName, StoreAnswer answer);
    // A transaction for `productId` in `state` with a transaction id, receipt
    // and signature made up from a counter.
    StoreTransaction makeTransaction(const std::string& state, const std::string& productId);
    ProductsAnswer makeProducts(StoreKind store, const std::vector<std::string>& ids, double price,
                                const std::string& currency = "EUR") const;

    void handle(const StoreCall& call, const StoreReplies& replies) override;

    const std::vector<StoreCall>& received() const { return received_; }
    // Calls left without an answer, oldest first.
    std::vector<StoreCall> pending() const;
    // Answers the oldest pending call of that name; false when there is none.
    bool answerPending(const std::string& callName, StoreAnswer answer);

private:
    struct Waiting {
        StoreCall call;
        StoreReplies replies;
    };
    std::map<std::string, std::deque<StoreAnswer>> scripts_;
    std::vector<StoreCall> received_;
    std::vector<Waiting> pending_;
    std::uint64_t counter_ = 0;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);

    void run(const StoreReplies& replies, StoreAnswer answer);
};

}  // namespace engine::platform

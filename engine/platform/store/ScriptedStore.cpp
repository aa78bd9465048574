/*
 * Answers store calls from queues, one per call name, that a test fills in advance. handle()
 * records a call, then either passes the next queued answer to run() or parks the call together
 * with its reply object. A parked call leaves the list only through answerPending(), which also
 * goes through run(), so both paths use the answer's own timing.
 */
#include "engine/platform/store/ScriptedStore.h"

#include <fmt/format.h>

namespace engine::platform {

StoreAnswer StoreAnswer::transaction(StoreTransaction t, Timing timing) {
    StoreAnswer a;
    a.event = StoreEvent{std::move(t)};
    a.timing = timing;
    return a;
}

// The event is set but holds no transaction, so run() still calls replies.transaction(); a default
// StoreAnswer has no event and would call nothing.
StoreAnswer StoreAnswer::noTransaction(Timing timing) {
    StoreAnswer a;
    a.event = StoreEvent{};
    a.timing = timing;
    return a;
}

StoreAnswer StoreAnswer::productList(ProductsAnswer answer, Timing timing) {
    StoreAnswer a;
    a.products = std::move(answer);
    a.timing = timing;
    return a;
}

StoreAnswer StoreAnswer::never() {
    StoreAnswer a;
    a.timing = Timing::neverAnswer();
    return a;
}

std::shared_ptr<ScriptedStore> ScriptedStore::install() {
    auto scripted = std::make_shared<ScriptedStore>();
    setStoreBackend(scripted);
    return scripted;
}

void ScriptedStore::script(const std::string& callName, StoreAnswer answer) {
    scripts_[callName].push_back(std::move(answer));
}

StoreTransaction ScriptedStore::makeTransaction(const std::string& state, const std::string& productId) {
    // Goes up before use, so the first transaction gets "tx-1", "receipt-1" and "token-1", and its
    // purchase data reads {"orderId":"tx-1"}; the doubled braces below are fmt's escape for
    // literal ones.
    ++counter_;
    StoreTransaction t;
    t.state = state;
    t.productIdentifier = productId;
    t.identifier = fmt::format("tx-{}", counter_);
    t.receipt = fmt::format("receipt-{}", counter_);
    t.signature = fmt::format("signature-{}", counter_);
    t.userId = "user-1";
    t.purchaseToken = fmt::format("token-{}", counter_);
    t.purchaseData = fmt::format("{{\"orderId\":\"tx-{}\"}}", counter_);
    return t;
}

ProductsAnswer ScriptedStore::makeProducts(StoreKind store, const std::vector<std::string>& ids, double price,
                                           const std::string& currency) const {
    ProductsAnswer answer;
    for (const auto& id : ids) {
        StoreProduct p;
        p.productIdentifier = id;
        p.localizedPrice = fmt::format("{:.2f} {}", price, currency);
        if (store == StoreKind::Apple) p.priceLocale = "en_US@currency=" + currency;
        if (store == StoreKind::Apple || store == StoreKind::Amazon) p.price = price;
        if (store != StoreKind::Apple) p.priceCurrencyCode = currency;
        if (store == StoreKind::Google || store == StoreKind::Huawei) {
            // The cast truncates, so the added 0.5 rounds a non-negative price to the nearest
            // unit: 4.99 gives 4990000 even if the product falls just short of it.
            p.priceAmountMicros = static_cast<std::int64_t>(price * 1'000'000.0 + 0.5);
        }
        answer.products.push_back(std::move(p));
    }
    return answer;
}

void ScriptedStore::handle(const StoreCall& call, const StoreReplies& replies) {
    received_.push_back(call);
    auto& queue = scripts_[call.name];
    if (queue.empty() || queue.front().timing.never) {
        // A "never" entry is used up by the one call it meets; the next call of that name gets the
        // entry behind it.
        if (!queue.empty()) queue.pop_front();
        // Only calls that expect an answer wait; the others are just recorded.
        if (call.name != "init" && call.name != "finishTransaction" && call.name != "consumePurchase") pending_.push_back({call, replies});
        return;
    }
    StoreAnswer answer = std::move(queue.front());
    queue.pop_front();
    run(replies, std::move(answer));
}

void ScriptedStore::run(const StoreReplies& replies, StoreAnswer answer) {
    // The lambda holds its own copies of replies and answer, since it may run after this call has
    // returned.
    deliver(answer.timing, alive_, "scripted store", [replies, answer] {
        if (answer.event) replies.transaction(*answer.event);
        if (answer.products) replies.products(*answer.products);
    });
}

std::vector<StoreCall> ScriptedStore::pending() const {
    std::vector<StoreCall> calls;
    for (const auto& w : pending_) calls.push_back(w.call);
    return calls;
}

bool ScriptedStore::answerPending(const std::string& callName, StoreAnswer answer) {
    for (auto it = pending_.begin(); it != pending_.end(); ++it) {
        if (it->call.name != callName) continue;
        // Copied out before erase(), which destroys the entry and invalidates the iterator.
        StoreReplies replies = it->replies;
        pending_.erase(it);
        run(replies, std::move(answer));
        return true;
    }
    return false;
}

}  // namespace engine::platform

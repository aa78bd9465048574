/*
 * Turns each purchase operation into a numbered StoreCall, traces and records it, and hands it to
 * the one backend shared by the four stores. Answers come back through StoreReplies, which points
 * weakly to the store's Target, where the transaction listener and the waiting load callbacks
 * live. Store::reset() swaps in a new Target, so replies handed out earlier no longer reach
 * anything. A single runtime reset hook, installed by the first store() call, clears the stores
 * and the backend together.
 */
#include "engine/platform/store/Store.h"

#include <array>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/platform/store/SandboxStore.h"

namespace engine::platform {

// Owned by the store and reached weakly by its replies. `loads` maps the sequence number of a
// loadProducts call to its callback until the first answer takes it out.
struct StoreReplies::Target {
    StoreKind kind = StoreKind::Apple;
    Store::TransactionListener listener;
    std::map<std::uint64_t, Store::ProductsListener> loads;
};

namespace {

// Store::reset() leaves this alone, so a number is not reused after a reset and an old answer
// cannot match a later load.
std::uint64_t gSequence = 0;

StoreCall newCall(StoreKind kind, const char* name) {
    StoreCall call;
    call.store = kind;
    call.name = name;
    return call;
}

std::shared_ptr<StoreBackend>& backendSlot() {
    static std::shared_ptr<StoreBackend> backend;
    return backend;
}

// Receipts, signatures, purchase tokens and purchase data stay out of the
// trace; the transaction is named by a short hash of its id.
nlohmann::json traceFields(const StoreTransaction& t) {
    return {{"state", t.state}, {"productId", t.productIdentifier}, {"transaction", trace::shortHash(t.identifier)}};
}

}  // namespace

const char* storeName(StoreKind kind) {
    switch (kind) {
        case StoreKind::Apple: return "apple";
        case StoreKind::Google: return "google";
        case StoreKind::Amazon: return "amazon";
        case StoreKind::Huawei: return "huawei";
    }
    return "apple";
}

std::optional<StoreKind> storeFromName(std::string_view name) {
    for (StoreKind kind : {StoreKind::Apple, StoreKind::Google, StoreKind::Amazon, StoreKind::Huawei}) {
        // The match is exact and case-sensitive: "google" gives Google, "Google" gives nothing.
        if (name == storeName(kind)) return kind;
    }
    return std::nullopt;
}

void StoreReplies::transaction(const StoreEvent& event) const {
    // The locked pointer also keeps the target alive if the listener resets the store while it
    // runs.
    auto target = target_.lock();
    if (!target) return;
    nlohmann::json fields = {{"store", storeName(target->kind)}, {"event", "transaction"}};
    if (event.transaction) {
        fields.update(traceFields(*event.transaction));
    } else {
        fields["state"] = nullptr;
    }
    trace::emit("store", fields);
    if (!target->listener) {
        log::warn(std::string("store event for ") + storeName(target->kind) + " before the store was started; dropped");
        return;
    }
    // A copy: the listener may start the store again and replace itself.
    auto listener = target->listener;
    listener(event);
}

void StoreReplies::products(const ProductsAnswer& answer) const {
    auto target = target_.lock();
    if (!target) return;
    auto it = target->loads.find(sequence_);
    if (it == target->loads.end()) return;
    // Taken out of the map before it runs, so a second answer finds no entry and the callback can
    // start another load without disturbing this one.
    auto onLoaded = std::move(it->second);
    target->loads.erase(it);
    nlohmann::json ids = nlohmann::json::array();
    for (const auto& p : answer.products) ids.push_back(p.productIdentifier);
    trace::emit("store", {{"store", storeName(target->kind)},
                          {"event", "products"},
                          {"productIds", ids},
                          {"invalid", answer.invalidProducts}});
    if (onLoaded) onLoaded(answer);
}

Store::Store(StoreKind kind) : kind_(kind) { reset(); }

Store::~Store() = default;

void Store::reset() {
    target_ = std::make_shared<StoreReplies::Target>();
    target_->kind = kind_;
    calls_.clear();
}

void Store::init(TransactionListener listener) {
    // Set before the call goes out, so a backend that answers init at once finds a listener.
    target_->listener = std::move(listener);
    send(newCall(kind_, "init"));
}

bool Store::isActive() const { return static_cast<bool>(target_->listener); }

void Store::loadProducts(std::vector<std::string> productIds, ProductsListener onLoaded) {
    StoreCall call = newCall(kind_, "loadProducts");
    call.productIds = std::move(productIds);
    send(std::move(call), std::move(onLoaded));
}

void Store::purchase(const std::string& productId) {
    StoreCall call = newCall(kind_, "purchase");
    call.productId = productId;
    send(std::move(call));
}

void Store::finishTransaction(const StoreTransaction& transaction) {
    StoreCall call = newCall(kind_, "finishTransaction");
    call.transaction = transaction;
    send(std::move(call));
}

void Store::consumePurchase(const std::string& productIdOrPurchaseData) {
    StoreCall call = newCall(kind_, "consumePurchase");
    call.productId = productIdOrPurchaseData;
    send(std::move(call));
}

void Store::restore() { send(newCall(kind_, "restore")); }

const std::vector<StoreCall>& Store::calls() const { return calls_; }

void Store::send(StoreCall call, ProductsListener onLoaded) {
    call.sequence = ++gSequence;
    nlohmann::json fields = {{"store", storeName(kind_)}, {"call", call.name}};
    if (call.name == "loadProducts") fields["productIds"] = call.productIds;
    // Huawei's consumePurchase carries purchase data in productId, so that value is left out of
    // the trace.
    if (call.name == "purchase" || (call.name == "consumePurchase" && kind_ != StoreKind::Huawei)) {
        fields["productId"] = call.productId;
    }
    if (call.name == "finishTransaction") fields.update(traceFields(call.transaction));
    trace::emit("store", fields);

    StoreReplies replies;
    replies.target_ = target_;
    replies.sequence_ = call.sequence;
    // Registered before handle(), since products() ignores an answer whose sequence has no entry
    // here.
    if (call.name == "loadProducts") target_->loads[call.sequence] = std::move(onLoaded);
    calls_.push_back(call);
    // The backend gets the local call, not the element in calls_, which may move when the vector
    // grows.
    storeBackend().handle(call, replies);
}

Store& store(StoreKind kind) {
    static std::array<Store, 4> stores{Store(StoreKind::Apple), Store(StoreKind::Google), Store(StoreKind::Amazon),
                                       Store(StoreKind::Huawei)};
    // A static initializer runs once, so repeated store() calls add no further hooks.
    static const Handle hook = runtime().addResetHook([] {
        for (auto& s : stores) s.reset();
        backendSlot().reset();
    });
    (void)hook;
    // The enum value is the index, so the array above must keep the order of StoreKind.
    return stores[static_cast<std::size_t>(kind)];
}

void setStoreBackend(std::shared_ptr<StoreBackend> backend) {
    store(StoreKind::Apple);  // installs the reset hook
    backendSlot() = std::move(backend);
}

StoreBackend& storeBackend() {
    store(StoreKind::Apple);
    auto& slot = backendSlot();
    // An empty slot, at first use or after a reset or setStoreBackend(nullptr), is filled with a
    // new sandbox here.
    if (!slot) slot = std::make_shared<SandboxStore>();
    return *slot;
}

}  // namespace engine::platform

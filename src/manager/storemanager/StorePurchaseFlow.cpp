/*
 * Carries a purchase from the request to the booked store transaction. purchase() admits one
 * request at a time, open() announces it to the game server, and only the server's consent sends
 * the product to the store; a transaction passed to book() is then closed at the server and handed
 * to storeHelper. pending_ links these steps by store product id, and whoever takes an entry out
 * of it owns the callback. Answers can arrive after the flow or the login has ended, so the
 * callbacks test lifetime_ before they touch a member. Product loads run one at a time and fill
 * the table that prices and purchases read.
 */
#include "src/manager/storemanager/StorePurchaseFlow.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/platform/store/Store.h"
#include "src/manager/apiManager.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/firebaseManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/storeHelper.h"

using engine::platform::StoreTransaction;

namespace {

constexpr const char* kNotLoadedPrice = "0.00 €";
// Not empty, so open() would send it as a price; only an empty rawPrice() of a loaded product
// leaves the field out.
constexpr const char* kNotLoadedRaw = "0";
constexpr const char* kNotLoadedCurrency = "€";

// How log lines name a transaction: never its receipt, token or full id.
std::string named(const StoreTransaction& t) {
    return "product " + t.productIdentifier + ", transaction " + engine::trace::shortHash(t.identifier);
}

}  // namespace

StorePurchaseFlow::StorePurchaseFlow(engine::platform::Store& store) : store_(store) {}

// Timers are cancelled by handle here; callbacks of the server and the store cannot be recalled
// and find lifetime_ expired instead.
StorePurchaseFlow::~StorePurchaseFlow() { cancelLoadTimers(); }

void StorePurchaseFlow::cancelLoadTimers() {
    auto& rt = engine::runtime();
    rt.cancelTimer(loadTimeout_);
    loadTimeout_ = {};
    for (auto retry : loadRetries_) rt.cancelTimer(retry);
    loadRetries_.clear();
}

void StorePurchaseFlow::start() {
    // The store reports transactions whenever it likes, also between logins;
    // the listener only must not outlive the flow.
    store_.init([this, owner = std::weak_ptr<int>(lifetime_)](const engine::platform::StoreEvent& event) {
        if (!owner.expired()) onStoreEvent(event);
    });
}

void StorePurchaseFlow::trackPayment(const std::string& name, const std::string& productId) {
    firebaseManager->trackEvent(name, {{"product_id", productId}}, "payment");
}

// The session token is taken now, when the call starts, so an answer to a call of an earlier login
// stays late even if somebody has logged in again since.
std::function<bool()> StorePurchaseFlow::lateGuard() const {
    return [owner = std::weak_ptr<int>(lifetime_), session = loginSession->token()] {
        return !owner.expired() && LoginSession::isLive(session);
    };
}

// --- Purchase ----------------------------------------------------------------------------------

void StorePurchaseFlow::purchase(const PurchaseRequest& request, PurchaseCallback callback) {
    const std::string& id = request.storeProductId;
    // A refusal answers the new caller directly and leaves pending_ alone, so the purchase already
    // in flight keeps its entry and callback.
    auto refuse = [&](const std::string& why) {
        engine::log::info("purchase of " + id + " ignored: " + why);
        if (callback) callback(kPurchaseNotBooked);
    };
    if (!connectionManager->isUserLoggedIn()) return refuse("logged out");
    // The running clock: a device clock set back cannot hold purchases off.
    const double now = engine::runtime().getTimer();
    // A purchase accepted at 10000 ms sets the blocker to 13000: a second one at 12000 is refused
    // here, one at 13000 passes and is then held only by a purchase still pending.
    if (blockerUntilMs_ > now) return refuse("another purchase started less than 3 s ago");
    if (!pending_.empty()) return refuse("another purchase is in flight");
    blockerUntilMs_ = now + kBlockerMs;
    // Entered before the product load starts, since that load can take seconds: a second request
    // is refused meanwhile, and each later step finds the purchase through this entry.
    pending_[id] = Pending{std::move(callback), request.noAfterBuyLayer, false};

    if (products_.count(id)) return open(request);
    // This callback also runs when the load timed out or the store left the product out, so the
    // table is asked again and a product still missing ends the purchase. The request is copied
    // because the caller's may be gone by then.
    loadAdditionalProducts({id}, [this, owner = std::weak_ptr<int>(lifetime_), request] {
        if (owner.expired()) return;
        if (products_.count(request.storeProductId)) return open(request);
        engine::log::error("purchase of an unknown store product: " + request.storeProductId);
        endPurchase(request.storeProductId, "product unknown");
    });
}

void StorePurchaseFlow::open(const PurchaseRequest& request) {
    // Copied, because the answer handlers below keep the id after the request has gone out of
    // scope.
    const std::string id = request.storeProductId;
    nlohmann::json fields = {{"product_id", id}};
    if (request.shoppingCartId) fields["shopping_cart_id"] = *request.shoppingCartId;
    if (request.backendProductId) fields["shop_item_slug"] = *request.backendProductId;
    if (auto price = getProductPriceRaw(id); !price.empty()) fields["price"] = price;
    fields["currency"] = getProductCurrency(id);
    auto late = lateGuard();
    apiManager->request(
        openPath(),
        [this, late, id](const nlohmann::json&) {
            if (!late()) return;
            // The purchase may have ended while the server was answering; without its entry
            // nothing may be started in the store.
            auto it = pending_.find(id);
            if (it == pending_.end()) return;
            // From here on endPurchaseInStore() can end this purchase; before, a store event that
            // names no product does not touch it.
            it->second.inStore = true;
            // The number tells this purchase from a later one of the same product: a timer of
            // attempt 4 that finds attempt 5 in the entry leaves it alone.
            const std::uint64_t attempt = ++storeAttempts_;
            it->second.storeAttempt = attempt;
            // The timer is stored in the entry before the store is called, so an answer that comes
            // at once finds a handle to cancel.
            it->second.storeTimeout = loginSession->later(kStoreTimeoutMs, [this, late, id, attempt] {
                if (!late()) return;
                auto waiting = pending_.find(id);
                if (waiting == pending_.end() || waiting->second.storeAttempt != attempt) return;
                engine::log::warn("the store did not answer the purchase of " + id + " within " +
                                  std::to_string(kStoreTimeoutMs / 1000) + " s");
                endPurchase(id, "no answer from the store");
            });
            // Kept last: a store event raised inside this call may erase the entry, and `it` would
            // then point at nothing.
            storePurchase(id);
        },
        [this, late, id](const nlohmann::json& reply) {
            if (!late()) return;
            engine::log::warn(std::string(openPath()) + " refused for " + id + ": " + reply.dump());
            endPurchase(id, "open call refused");
        },
        fields);
}

// The single way to take one purchase out: entry, callback and store timer leave together, so a
// callback taken here cannot be found by a second path. Empty when nothing is pending for the
// product.
std::optional<StorePurchaseFlow::Pending> StorePurchaseFlow::takePending(const std::string& storeProductId) {
    auto it = pending_.find(storeProductId);
    if (it == pending_.end()) return std::nullopt;
    Pending pending = std::move(it->second);
    // Erased before any caller runs the callback, so a callback that looks at the flow no longer
    // sees this purchase as pending.
    pending_.erase(it);
    engine::runtime().cancelTimer(pending.storeTimeout);
    return pending;
}

void StorePurchaseFlow::endPurchase(const std::string& storeProductId, const char* why) {
    auto pending = takePending(storeProductId);
    if (!pending) return;
    engine::log::info("purchase of " + storeProductId + " ended: " + why);
    if (pending->callback) pending->callback(kPurchaseNotBooked);
}

void StorePurchaseFlow::endPurchaseInStore(const char* why) {
    for (const auto& [id, pending] : pending_) {
        // The id is copied because endPurchase() erases the entry that owns this key and still
        // needs the text for its log line. The first match is enough, as one purchase is in flight
        // at a time.
        if (pending.inStore) return endPurchase(std::string(id), why);
    }
    engine::log::info(std::string("store event without a purchase in the store: ") + why);
}

// --- Booking -----------------------------------------------------------------------------------

void StorePurchaseFlow::book(const StoreTransaction& transaction) {
    if (!connectionManager->isUserLoggedIn()) {
        engine::log::info("store transaction left open while logged out: " + named(transaction));
        return;
    }
    // The store may report one transaction twice; one close call books it.
    if (!transaction.identifier.empty() && !booking_.insert(transaction.identifier).second) {
        engine::log::info("store transaction already being booked: " + named(transaction));
        return;
    }
    // Session and owner are kept apart instead of using lateGuard(): an answer after a logout must
    // still settle the store transaction, while one after the flow's end must do nothing.
    const auto session = loginSession->token();
    std::weak_ptr<int> owner = lifetime_;
    auto settle = [this, transaction] { booking_.erase(transaction.identifier); };
    apiManager->request(
        closePath(),
        [this, session, owner, transaction, settle](const nlohmann::json& result) {
            if (owner.expired()) return;
            // The id is released on either answer, so a transaction that was refused and is
            // reported again gets a new close call.
            settle();
            if (!LoginSession::isLive(session)) return afterSessionBooking(transaction, true, result);
            // The transaction's own product selects the callback. One left over from earlier finds
            // no entry and is completed with an empty callback.
            auto pending = takePending(transaction.productIdentifier);
            if (!pending) engine::log::info("booked without a pending purchase: " + named(transaction));
            storeHelper->onBookingCallComplete(result, transaction, pending ? pending->callback : PurchaseCallback{},
                                               pending ? pending->noAfterBuyLayer : false);
        },
        [this, session, owner, transaction, settle](const nlohmann::json& reply) {
            if (owner.expired()) return;
            settle();
            if (!LoginSession::isLive(session)) return afterSessionBooking(transaction, false, reply);
            storeHelper->onBookingCallError(reply, transaction);
            endPurchase(transaction.productIdentifier, "booking refused");
        },
        closeFields(transaction));
}

// The server answered after a logout: the store transaction is settled as
// the answer says, but nothing of the ended login is touched.
void StorePurchaseFlow::afterSessionBooking(const StoreTransaction& transaction, bool booked,
                                            const nlohmann::json& reply) {
    // A booked transaction is finished; a refused one only when StoreHelper counts its error code
    // as final. Otherwise it stays open in the store.
    const bool finish = booked || StoreHelper::finishesTransaction(StoreHelper::errorCode(reply));
    engine::log::info(std::string("booking answered after logout (") + (booked ? "booked" : "refused") + "): " +
                      named(transaction));
    if (finish) completeTransaction(transaction);
}

void StorePurchaseFlow::completeTransaction(const StoreTransaction& transaction) {
    store_.finishTransaction(transaction);
}

void StorePurchaseFlow::storePurchase(const std::string& storeProductId) { store_.purchase(storeProductId); }

void StorePurchaseFlow::requestProducts(const std::vector<std::string>& ids,
                                        std::function<void(const engine::platform::ProductsAnswer&)> onAnswer) {
    store_.loadProducts(ids, std::move(onAnswer));
}

// --- Products ----------------------------------------------------------------------------------

void StorePurchaseFlow::loadAdditionalProducts(const std::vector<std::string>& ids, std::function<void()> callback) {
    if (dataManager->isAlternativeShop()) return;
    std::weak_ptr<int> owner = lifetime_;
    if (loadActive_) {
        // Handles of retries that have already fired are dropped here, so the list does not grow
        // while callers keep waiting.
        std::erase_if(loadRetries_, [](engine::Handle h) { return !engine::runtime().isTimerActive(h); });
        // The whole call is repeated after 1 s, so ids that the running load brings in are no
        // longer asked for, and with none missing the callback runs at once.
        loadRetries_.push_back(loginSession->later(kLoadRetryMs, [this, owner, ids, callback] {
            if (!owner.expired()) loadAdditionalProducts(ids, callback);
        }));
        return;
    }
    std::vector<std::string> missing;
    for (const auto& id : ids) {
        if (!products_.count(id)) missing.push_back(id);
    }
    if (missing.empty()) {
        if (callback) callback();
        return;
    }
    loadActive_ = true;
    // Numbers this load, so that its timeout and its answer can be told from those of a later one.
    const std::uint64_t sequence = ++loadSequence_;
    // Started before the request, so an answer given at once finds the timeout to cancel.
    loadTimeout_ = loginSession->later(kLoadTimeoutMs, [this, owner, sequence, callback] {
        if (owner.expired()) return;
        engine::log::warn("the store did not answer a product load within 15 s; later loads go ahead");
        finishLoad(sequence, callback);
    });
    auto late = lateGuard();
    requestProducts(missing, [this, owner, late, sequence, callback](const engine::platform::ProductsAnswer& answer) {
        if (owner.expired()) return;
        addProducts(answer);  // also when it arrives late
        if (late()) finishLoad(sequence, callback);
    });
}

void StorePurchaseFlow::addProducts(const engine::platform::ProductsAnswer& answer) {
    for (const auto& product : answer.products) products_[product.productIdentifier] = product;
}

void StorePurchaseFlow::finishLoad(std::uint64_t sequence, const std::function<void()>& callback) {
    // If load 7 times out and load 8 starts, a late answer to 7 still fills the table but stops
    // here, so it neither ends load 8 nor runs a callback twice.
    if (sequence != loadSequence_ || !loadActive_) return;
    // Cleared before the callback, which may itself start the next load and would otherwise be put
    // off by a retry.
    loadActive_ = false;
    engine::runtime().cancelTimer(loadTimeout_);
    loadTimeout_ = {};
    if (callback) callback();
}

std::string StorePurchaseFlow::getProductPrice(const std::string& storeProductId) const {
    auto it = products_.find(storeProductId);
    return it == products_.end() ? kNotLoadedPrice : it->second.localizedPrice;
}

std::string StorePurchaseFlow::getProductPriceRaw(const std::string& storeProductId) const {
    auto it = products_.find(storeProductId);
    return it == products_.end() ? kNotLoadedRaw : rawPrice(it->second);
}

std::string StorePurchaseFlow::getProductCurrency(const std::string& storeProductId) const {
    auto it = products_.find(storeProductId);
    return it == products_.end() ? kNotLoadedCurrency : currency(it->second);
}

// --- Session -----------------------------------------------------------------------------------

void StorePurchaseFlow::endSession() {
    cancelLoadTimers();
    loadActive_ = false;
    // The blocker ends with the login, so a purchase made just before a logout does not hold up
    // the next player.
    blockerUntilMs_ = 0;
    // Moved out first, because a callback may come back into this flow: it finds no old entry
    // there and cannot change the map being walked. booking_ stays filled, as close calls still
    // under way release their own ids.
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& [id, p] : pending) {
        engine::log::info("purchase of " + id + " ended: logout");
        if (p.callback) p.callback(kPurchaseNotBooked);
    }
}

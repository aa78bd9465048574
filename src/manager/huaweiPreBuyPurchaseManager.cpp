/*
 * Connects the shared purchase flow to the native Huawei plug-in, whose answers come back as app
 * events. start registers the listeners, and requests go out through nativeLibs. A product answer
 * is parsed, stored and given to the queued load callbacks. A purchase event becomes a
 * StoreTransaction that is booked through the base class, while a failed or incomplete one ends
 * the purchase instead. The listeners and the load queue are the state this class adds.
 */
#include "src/manager/huaweiPreBuyPurchaseManager.h"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/core/EventDispatcher.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/json/JsonRead.h"
#include "engine/platform/store/Store.h"
#include "src/manager/apiManager.h"
#include "src/native/nativeLibs.h"

using engine::platform::StoreKind;

namespace {

// Matches the division by 10000 in rawPrice: a price longer than this leaves at least one digit
// there.
constexpr std::size_t kPriceDigitsDropped = 4;

// The plug-in's price in millionths as digits; -1 (no price) for four
// digits or fewer, or anything else.
std::int64_t priceMicros(const std::string& digits) {
    if (digits.size() <= kPriceDigitsDropped) return -1;
    // Checking for digits first rules out signs, spaces and decimal points, so a negative number
    // cannot come through as a price.
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return -1;
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // A number too large for 64 bits makes from_chars report an error and so also counts as no
    // price.
    return error == std::errc() && end == digits.data() + digits.size() ? value : -1;
}

}  // namespace

HuaweiPreBuyPurchaseManager::HuaweiPreBuyPurchaseManager()
    : StorePurchaseFlow(engine::platform::store(StoreKind::Huawei)) {}

HuaweiPreBuyPurchaseManager::~HuaweiPreBuyPurchaseManager() {
    // The handlers capture this, so they must be gone before the object is.
    for (auto handle : listeners_) engine::runtime().events().removeEventListener(handle);
}

void HuaweiPreBuyPurchaseManager::start() {
    // A second start would register each handler twice and handle each event twice.
    if (!listeners_.empty()) return;
    auto& events = engine::runtime().events();
    listeners_.push_back(events.addEventListener(
        "onHuaweiProductsLoaded", [this](const engine::NamedEvent& e) { onProductsLoaded(e); }));
    listeners_.push_back(events.addEventListener(
        "onHuaweiPurchaseTransaction", [this](const engine::NamedEvent& e) { onPurchaseTransaction(e); }));
    listeners_.push_back(events.addEventListener(
        "onHuaweiPurchaseFailed", [this](const engine::NamedEvent& e) { onPurchaseFailed(e); }));
}

void HuaweiPreBuyPurchaseManager::init() { nativeLibs->huaweiInit(); }

const char* HuaweiPreBuyPurchaseManager::openPath() const { return API.STORE_HUAWEI_OPEN; }

const char* HuaweiPreBuyPurchaseManager::closePath() const { return API.STORE_HUAWEI_CLOSE; }

// The token identifies the purchase to the server's close call; onPurchaseTransaction lets no
// transaction with an empty id or token reach booking.
nlohmann::json HuaweiPreBuyPurchaseManager::closeFields(const engine::platform::StoreTransaction& t) const {
    return {{"productId", t.productIdentifier}, {"purchaseToken", t.purchaseToken}};
}

std::string HuaweiPreBuyPurchaseManager::rawPrice(const engine::platform::StoreProduct& product) const {
    // A negative amount is the mark for no price, set by priceMicros, and yields an empty text
    // instead of a number.
    if (product.priceAmountMicros < 0) return {};
    // Millionths divided by 10000 are hundredths: 1990000 becomes "199", which stands for 1.99.
    // Integer division cuts off any remainder.
    return std::to_string(product.priceAmountMicros / 10000);
}

std::string HuaweiPreBuyPurchaseManager::currency(const engine::platform::StoreProduct& product) const {
    return product.priceCurrencyCode;
}

void HuaweiPreBuyPurchaseManager::completeTransaction(const engine::platform::StoreTransaction& t) {
    nativeLibs->huaweiConsumePurchase(t.purchaseData);
}

void HuaweiPreBuyPurchaseManager::storePurchase(const std::string& storeProductId) {
    nativeLibs->huaweiPurchase(storeProductId);
}

// --- Products ----------------------------------------------------------------------------------

std::string HuaweiPreBuyPurchaseManager::productIdList(const std::vector<std::string>& ids) {
    // Starting from an object makes an empty id list come out as "{}" and not as "null".
    nlohmann::json list = nlohmann::json::object();
    for (std::size_t i = 0; i < ids.size(); ++i) list[std::to_string(i)] = ids[i];
    return list.dump();
}

engine::platform::ProductsAnswer HuaweiPreBuyPurchaseManager::readProductList(const std::string& text) {
    engine::platform::ProductsAnswer answer;
    auto list = engine::json::parse(text);
    // A bad text gives an answer without products instead of an error, so onProductsLoaded still
    // calls the waiting loads.
    if (!list || !list->is_array()) {
        engine::log::warn("huawei products: the product list is not a JSON list; nothing stored");
        return answer;
    }
    for (const auto& entry : *list) {
        engine::platform::StoreProduct p;
        p.productIdentifier = engine::json::getString(entry, "a", "", "huawei product");
        // The id is the one field an entry cannot do without. A missing price text, amount or
        // currency does not drop the product, and an unreadable amount is stored as -1.
        if (p.productIdentifier.empty()) {
            engine::log::warn("huawei products: an entry without a product id is left out");
            continue;
        }
        p.localizedPrice = engine::json::getString(entry, "c", "", "huawei product");
        p.priceAmountMicros = priceMicros(engine::json::getString(entry, "d", "", "huawei product"));
        p.priceCurrencyCode = engine::json::getString(entry, "g", "", "huawei product");
        answer.products.push_back(std::move(p));
    }
    return answer;
}

void HuaweiPreBuyPurchaseManager::requestProducts(
    const std::vector<std::string>& ids, std::function<void(const engine::platform::ProductsAnswer&)> onAnswer) {
    // The callback is queued before the plug-in is called, so an answer that arrives during the
    // call still finds it.
    loadQueue_.push_back(std::move(onAnswer));
    nativeLibs->huaweiLoadProducts(productIdList(ids));
}

void HuaweiPreBuyPurchaseManager::onProductsLoaded(const engine::NamedEvent& event) {
    const auto answer = readProductList(engine::json::getString(event.fields, "productList", "", "huawei products"));
    // The products are stored before the callbacks run, so a callback can already look them up.
    addProducts(answer);
    // Every waiting load hears this answer, in the order they asked.
    auto queue = std::move(loadQueue_);
    // The queue is detached before the callbacks run. A callback that requests products again
    // joins the fresh queue, does not disturb this loop, and waits for the next answer.
    loadQueue_.clear();
    for (auto& onAnswer : queue) {
        if (onAnswer) onAnswer(answer);
    }
}

// --- Purchases ---------------------------------------------------------------------------------

void HuaweiPreBuyPurchaseManager::onPurchaseTransaction(const engine::NamedEvent& event) {
    engine::platform::StoreTransaction t;
    // The state is set by hand because this event stands for a completed purchase; failures arrive
    // through onPurchaseFailed.
    t.state = "purchased";
    t.productIdentifier = engine::json::getString(event.fields, "productId", "", "huawei purchase");
    t.purchaseToken = engine::json::getString(event.fields, "purchaseToken", "", "huawei purchase");
    // completeTransaction later hands this text to the plug-in to consume the purchase, so it has
    // to travel with the transaction.
    t.purchaseData = engine::json::getString(event.fields, "purchaseData", "", "huawei purchase");
    // The product id only: token and purchase data stay out of the log.
    engine::log::info("huawei purchase event for " + t.productIdentifier);
    // Without both values the purchase could not be closed on the server, so it is not booked.
    // With a known product id only that product's purchase is ended; without one there is no
    // product to name, and endPurchaseInStore is used.
    if (t.productIdentifier.empty() || t.purchaseToken.empty()) {
        engine::log::warn("huawei purchase event without product id or token: not booked");
        if (t.productIdentifier.empty()) return endPurchaseInStore("huawei purchase event incomplete");
        return endPurchase(t.productIdentifier, "huawei purchase event incomplete");
    }
    trackPayment("payment_transaction_purchased", t.productIdentifier);
    book(t);
}

void HuaweiPreBuyPurchaseManager::onPurchaseFailed(const engine::NamedEvent& event) {
    const auto id = engine::json::getString(event.fields, "productId", "", "huawei purchase");
    // An event without a state counts as "failed", so the reason reads "huawei store purchase
    // failed".
    const auto state = engine::json::getString(event.fields, "state", "failed", "huawei purchase");
    const std::string why = "huawei store purchase " + state;
    // As for an incomplete purchase event, the id decides which of the two endings applies.
    if (id.empty()) return endPurchaseInStore(why.c_str());
    endPurchase(id, why.c_str());
}

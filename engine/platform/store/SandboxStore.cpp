/*
 * Answers store calls inside the process with made-up products and purchases that succeed.
 * handle() picks a branch by the call's name, builds the answer at once and passes it to deliver()
 * with the configured delay. newPurchase() makes a transaction with its receipt, and open_ keeps
 * it until a finish or consume call removes it; a restore replays what is still there. Listed
 * prices live in one map shared by all store objects.
 */
#include "engine/platform/store/SandboxStore.h"

#include <algorithm>
#include <cmath>
#include <random>

#include <fmt/format.h>

#include "engine/core/Runtime.h"
#include "engine/platform/Timing.h"
#include "engine/platform/store/SandboxReceipt.h"

namespace engine::platform {
namespace {

std::map<std::string, std::int64_t>& listedPrices() {
    static std::map<std::string, std::int64_t> prices;
    return prices;
}

// A German device's store writes money as the player reads it elsewhere in
// the app ("1.234,99 €"); other locales keep the plain "1234.99 EUR".
std::string moneyText(double price, const std::string& currency, const std::string& locale) {
    std::string amount = fmt::format("{:.2f}", price);
    // Any locale that starts with "de" gets the German form, so "de_AT" does too.
    if (locale.rfind("de", 0) != 0) return amount + " " + currency;
    const auto point = amount.find('.');
    std::string whole = amount.substr(0, point), grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // A dot goes in where a multiple of three digits remains: in "1234" at i = 1, giving
        // "1.234". The sign test keeps "-123" from becoming "-.123".
        if (i > 0 && (whole.size() - i) % 3 == 0 && whole[i - 1] != '-') grouped += '.';
        grouped += whole[i];
    }
    return grouped + "," + amount.substr(point + 1) + " " + (currency == "EUR" ? "€" : currency);
}

}  // namespace

// Replaces the whole map, so ids missing from the new one fall back to the configured price.
void setSandboxPrices(std::map<std::string, std::int64_t> centsById) { listedPrices() = std::move(centsById); }

SandboxStore::SandboxStore(SandboxStoreConfig config)
    : config_(std::move(config)), idTag_(fmt::format("{:08x}", std::random_device{}())) {}

StoreProduct SandboxStore::productFor(StoreKind store, const std::string& productId) const {
    StoreProduct p;
    p.productIdentifier = productId;
    p.title = productId;
    const auto listed = listedPrices().find(productId);
    const double price = listed == listedPrices().end() ? config_.price : static_cast<double>(listed->second) / 100;
    p.localizedPrice = moneyText(price, config_.currency, config_.locale);
    // Rounded because the product may land just beside a whole number, which a plain cast would
    // cut down. A listed 499 cents becomes 4.99 and then 4990000.
    auto micros = static_cast<std::int64_t>(std::llround(price * 1'000'000.0));
    // Apple and Amazon products carry the price as a decimal, Google and Huawei ones in
    // millionths; the other field keeps its default. Apple's currency travels inside the locale,
    // as in "de_DE@currency=EUR".
    switch (store) {
        case StoreKind::Apple:
            p.price = price;
            p.priceLocale = config_.locale + "@currency=" + config_.currency;
            break;
        case StoreKind::Amazon:
            p.price = price;
            p.priceCurrencyCode = config_.currency;
            break;
        case StoreKind::Google:
        case StoreKind::Huawei:
            p.priceAmountMicros = micros;
            p.priceCurrencyCode = config_.currency;
            break;
    }
    return p;
}

StoreTransaction SandboxStore::newPurchase(StoreKind store, const std::string& productId) {
    // The counter is raised before use, so the first id ends in "-1". All stores served by this
    // object share it, which keeps ids distinct between them.
    SandboxReceipt receipt{storeName(store), productId, fmt::format("sandbox-{}-{}", idTag_, ++nextTransaction_),
                           runtime().deviceTime()};
    StoreTransaction t;
    t.state = "purchased";
    t.productIdentifier = productId;
    t.identifier = receipt.transactionId;
    t.receipt = encodeSandboxReceipt(receipt);
    if (store == StoreKind::Google || store == StoreKind::Amazon) t.signature = "sandbox";
    if (store == StoreKind::Amazon) t.userId = "sandbox-user";
    if (store == StoreKind::Huawei) {
        // Both forms carry the same receipt, and decodeSandboxReceipt() reads either one when the
        // purchase is consumed.
        t.purchaseToken = t.receipt;
        t.purchaseData = sandboxReceiptJson(receipt);
    }
    return t;
}

void SandboxStore::forget(StoreKind store, const std::string& transactionId) {
    std::erase_if(open_, [&](const Open& o) { return o.store == store && o.transaction.identifier == transactionId; });
}

void SandboxStore::handle(const StoreCall& call, const StoreReplies& replies) {
    Timing when = Timing::after(config_.answerDelayMs);
    // The callbacks run after handle() may have returned, so each branch captures copies of
    // replies and its data. This helper itself holds references and must not outlive the call.
    auto answer = [&](std::function<void()> fn) { deliver(when, alive_, "sandbox store", std::move(fn)); };
    const StoreKind store = call.store;

    if (call.name == "init") {
        // Apple and Huawei get no answer to init.
        if (store == StoreKind::Google || store == StoreKind::Amazon) {
            StoreTransaction ready;
            ready.state = "initialized";
            answer([replies, ready] { replies.transaction({ready}); });
        }
    } else if (call.name == "loadProducts") {
        ProductsAnswer products;
        for (const auto& id : call.productIds) {
            // An empty id is the only kind reported as invalid.
            if (id.empty()) {
                products.invalidProducts.push_back(id);
            } else {
                products.products.push_back(productFor(store, id));
            }
        }
        answer([replies, products] { replies.products(products); });
    } else if (call.name == "purchase") {
        StoreTransaction t = newPurchase(store, call.productId);
        // Owned from the moment of the call, not of the answer, so a restore made during the delay
        // already includes it.
        open_.push_back({store, t});
        answer([replies, t] { replies.transaction({t}); });
    } else if (call.name == "finishTransaction") {
        // Google and Huawei purchases stay owned until consumed.
        if (store == StoreKind::Apple || store == StoreKind::Amazon) forget(store, call.transaction.identifier);
    } else if (call.name == "consumePurchase") {
        if (store == StoreKind::Huawei) {
            // For Huawei, productId holds the receipt or its JSON text, and the transaction id
            // inside decides what is removed. Text that does not decode changes nothing.
            if (auto receipt = decodeSandboxReceipt(call.productId)) forget(store, receipt->transactionId);
        } else {
            // The other stores consume by product id and drop the oldest match, so a product
            // bought twice needs two calls.
            auto it = std::find_if(open_.begin(), open_.end(), [&](const Open& o) {
                return o.store == store && o.transaction.productIdentifier == call.productId;
            });
            if (it != open_.end()) open_.erase(it);
        }
    } else if (call.name == "restore") {
        for (const auto& o : open_) {
            if (o.store != store) continue;
            // Only the copy is marked "restored"; the entry stays open with its id and receipt,
            // and a later restore reports it again. With nothing open for the store, no answer is
            // sent.
            StoreTransaction t = o.transaction;
            t.state = "restored";
            answer([replies, t] { replies.transaction({t}); });
        }
    }
}

}  // namespace engine::platform

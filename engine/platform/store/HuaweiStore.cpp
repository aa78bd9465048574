/*
 * Connects the plug-in's Huawei calls to the shared Store object and reports the results as
 * runtime events. Each call goes through huaweiStore(), which installs the transaction listener if
 * the store is not active yet, so a load or purchase also works without an earlier init().
 */
#include "engine/platform/store/HuaweiStore.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/json/JsonRead.h"
#include "engine/platform/store/Store.h"

namespace engine::platform::huawei {
namespace {

Store& huaweiStore() {
    Store& s = store(StoreKind::Huawei);
    if (!s.isActive()) {
        s.init([](const StoreEvent& event) {
            if (!event.transaction) return;
            const StoreTransaction& t = *event.transaction;
            // Restored purchases take the same event as new ones; any other state is reported as a
            // failed purchase.
            if (t.state != "purchased" && t.state != "restored") {
                log::info("huawei store: transaction " + t.state + " for " + t.productIdentifier);
                runtime().events().dispatchEvent("onHuaweiPurchaseFailed",
                                                 {{"productId", t.productIdentifier}, {"state", t.state}});
                return;
            }
            runtime().events().dispatchEvent("onHuaweiPurchaseTransaction", {{"productId", t.productIdentifier},
                                                                              {"purchaseToken", t.purchaseToken},
                                                                              {"purchaseData", t.purchaseData}});
        });
    }
    return s;
}

std::vector<std::string> idsInOrder(const std::string& text) {
    auto j = json::parse(text);
    if (!j || !j->is_object()) {
        log::warn("huawei store: product id list is not a JSON object: " + text.substr(0, 80));
        return {};
    }
    std::vector<std::pair<long, std::string>> keyed;
    for (auto it = j->begin(); it != j->end(); ++it) {
        // strtol leaves end at the first character it cannot use, so "7a" is skipped. An empty key
        // would pass that test, hence its own check.
        char* end = nullptr;
        long index = std::strtol(it.key().c_str(), &end, 10);
        if (it.key().empty() || *end != '\0' || !it.value().is_string()) {
            log::warn("huawei store: skipping product id entry " + it.key());
            continue;
        }
        keyed.emplace_back(index, it.value().get<std::string>());
    }
    // Sorting by number matters from ten entries on: as text "10" comes before "2", here 2 comes
    // before 10. Keys with equal numbers, such as "1" and "01", are ordered by product id.
    std::sort(keyed.begin(), keyed.end());
    std::vector<std::string> ids;
    for (auto& [index, id] : keyed) ids.push_back(std::move(id));
    return ids;
}

}  // namespace

void init() { huaweiStore(); }

void loadProducts(const std::string& productIdListJson) {
    huaweiStore().loadProducts(idsInOrder(productIdListJson), [](const ProductsAnswer& answer) {
        // Starting as an array makes an answer without products dump as "[]"; a default json value
        // would dump as "null".
        nlohmann::json list = nlohmann::json::array();
        for (const auto& p : answer.products) {
            list.push_back({{"a", p.productIdentifier},
                            {"c", p.localizedPrice},
                            {"d", std::to_string(p.priceAmountMicros)},
                            {"g", p.priceCurrencyCode}});
        }
        // The list is dumped to text first, so listeners get a string they must parse, not a
        // nested array.
        runtime().events().dispatchEvent("onHuaweiProductsLoaded", {{"productList", list.dump()}});
    });
}

void purchase(const std::string& storeProductId) { huaweiStore().purchase(storeProductId); }

// Takes the purchaseData text from the transaction event, not a product id.
void consumePurchase(const std::string& purchaseData) { huaweiStore().consumePurchase(purchaseData); }

}  // namespace engine::platform::huawei

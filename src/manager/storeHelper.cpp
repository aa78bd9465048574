/*
 * Carries the game server's answer to a booking into the other managers. A success goes through
 * onBookingCallComplete, whose steps share the reply's user and wallet and rely on their order. A
 * refusal goes through onBookingCallError, which reads the first error code and lets it decide
 * whether the store transaction is completed. The product id methods only pass on to productids,
 * and the class holds no state of its own.
 */
#include "src/manager/storeHelper.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/json/JsonRead.h"
#include "src/manager/analyticsManager.h"
#include "src/manager/appsflyerManager.h"
#include "src/manager/brazeManager.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/firebaseManager.h"
#include "src/manager/inventoryManager.h"
#include "src/manager/offerManager.h"
#include "src/manager/shopManager.h"
#include "src/manager/storeManager.h"
#include "src/manager/storehelper/productIds.h"
#include "src/manager/uiManager.h"
#include "utils/kit/Log.h"

namespace jr = engine::json;
using engine::platform::StoreTransaction;

engine::Global<StoreHelper> storeHelper;

namespace {

constexpr const char* kContext = "BookingResult";

void step(std::string_view name, const std::function<void()>& fn) {
    kit::logPCallv2_(fmt::format("storeHelper.onBookingCallComplete step {}", name), fn);
}

// Brings the code to the text form that finishesTransaction compares: the integer 422 and the
// string "422" both give "422". A missing code or one of another type gives "0".
std::string codeText(const nlohmann::json& code) {
    if (code.is_string()) return code.get<std::string>();
    if (code.is_number_integer() || code.is_number_unsigned()) return code.dump();
    if (code.is_number()) return fmt::format("{}", code.get<double>());
    return "0";
}

}  // namespace

std::optional<std::string> StoreHelper::getMappedProductId(const std::optional<std::string>& productIdentifier,
                                                           const std::string& productType) const {
    return productids::getMappedProductId(productIdentifier, productType);
}

std::string StoreHelper::getProductPriceExtension() const { return productids::getProductPriceExtension(); }

std::string StoreHelper::getMappedInventoryProductId(const std::string& productIdentifier, bool additionalDE) const {
    return productids::getMappedInventoryProductId(productIdentifier, additionalDE);
}

void StoreHelper::onBookingCallComplete(const nlohmann::json& result, const StoreTransaction& transaction,
                                        const PurchaseCallback& callback, bool noAfterBuyLayer) {
    const std::string productId = transaction.productIdentifier;
    const auto& user = jr::getObject(result, "user", kContext);
    const auto& wallet = jr::getObject(user, "wallet", kContext);

    step("tracking", [&] {
        firebaseManager->trackEvent("payment_be_validation_successful",
                                    {{"product_id", productId}, {"transaction_id", transaction.identifier}}, "payment");
        const std::string raw = storeManager->getProductPriceRaw(productId);
        const std::string currency = storeManager->getProductCurrency(productId);
        appsflyerManager->trackPaymentEvent(raw, currency, productId, std::nullopt, productId);
        // A raw price that does not start with a number, such as an empty one, counts as 0 here.
        brazeManager->trackPurchase(productId, currency, std::strtod(raw.c_str(), nullptr));
        if (jr::field(wallet, "chips").is_number()) {
            // The bought chips are the server's new amount less the local one, so this must run
            // before the player step sets the wallet. With 1500 sent and 1000 held, 500 is
            // tracked; afterwards the difference would be 0. A zero or negative difference is not
            // tracked.
            const auto bought = jr::getInt(wallet, "chips", 0, kContext, jr::range::kAmount) - dataManager->getWallet();
            if (bought > 0) analyticsManager->trackEarnedChips(bought, true);
        }
    });
    step("pay user", [] { dataManager->setUserAsPayuser(); });
    // Only the values present in the reply are replaced. The change event goes out last, so its
    // receivers find the wallet and inventory already updated; without a user object it is not
    // sent.
    step("player", [&] {
        if (!user.is_object()) return;
        if (jr::has(wallet, "chips")) dataManager->setWallet(wallet["chips"]);
        if (jr::has(wallet, "real")) dataManager->setRealWallet(wallet["real"]);
        if (jr::has(user, "inventory")) inventoryManager->refreshInventoryData(user["inventory"]);
        connectionManager->_dispatchChangeEvent();
    });
    step("payment bar", [&] {
        if (shopManager->isShopBarFeatureEnabled() && jr::has(result, "paymentBar")) {
            shopManager->parsePaymentBarDataVo(result["paymentBar"]);
        }
    });
    // Placed after the player and payment bar steps, so the buyer's code reads the new values.
    step("callback", [&] {
        if (callback) callback(std::nullopt);
    });
    // Comes before the layer step, so completing the transaction does not wait for an overlay that
    // may be queued.
    step("finish", [&] { storeManager->completeTransaction(transaction); });
    step("layer", [&] {
        // Without the layer, auto start is not paused, and the upsell offer and the payment bar
        // reward are skipped too, since both hang on the overlay's callback.
        if (noAfterBuyLayer) return;
        inventoryManager->pauseAutoStart();
        uiManager->hideOverlay();
        const char* layer = shopManager->isShopBarFeatureEnabled() ? kPurchasedLayer : kBookedRewardsLayer;
        // The overlay may be queued beyond this call, so the result is copied into new JSON and
        // the callback holds its own copy of the product id rather than a reference to a local.
        uiManager->showOverlayOrQueue(layer, nlohmann::json{{"result", result}}, [productId] {
            if (!productId.empty()) offerManager->showOfferAfterBuyUpsell(productId);
            shopManager->showPaymentBarReward();
        });
    });
}

// Only the first error counts. Without one the "0" is not a final code, so onBookingCallError
// leaves the transaction open.
std::string StoreHelper::errorCode(const nlohmann::json& reply) {
    const auto& errors = jr::getArray(reply, "errors", "ServiceReply");
    if (!errors.is_array() || errors.empty()) return "0";
    return codeText(jr::field(errors[0], "code"));
}

// An exact text comparison, so codes must come through codeText first.
bool StoreHelper::finishesTransaction(const std::string& code) {
    return code == "422" || code == "421" || code == "999" || code == "436";
}

void StoreHelper::onBookingCallError(const nlohmann::json& result, const StoreTransaction& transaction) {
    const std::string code = errorCode(result);
    firebaseManager->trackEvent("payment_be_validation_error",
                                {{"error_code", code}, {"transaction_id", transaction.identifier}}, "payment");
    const bool finish = finishesTransaction(code);
    // The log gets a short hash in place of the full transaction id.
    engine::log::info("booking refused with code " + code + " for product " + transaction.productIdentifier +
                      ", transaction " + engine::trace::shortHash(transaction.identifier) +
                      (finish ? "; finished" : "; left open"));
    if (finish) storeManager->completeTransaction(transaction);
    const auto& errors = jr::getArray(result, "errors", "ServiceReply");
    // The first event goes out on every refusal; this second one needs an error entry to take the
    // message from.
    if (errors.is_array() && !errors.empty()) {
        firebaseManager->trackEvent("payment_error",
                                    {{"error_code", code},
                                     {"error_message", jr::getString(errors[0], "message", {}, "ServiceReply")},
                                     {"transaction_id", transaction.identifier}},
                                    "payment");
    }
}

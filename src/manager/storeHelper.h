#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "engine/platform/store/StoreTypes.h"
#include "src/manager/storemanager/PurchaseTypes.h"

// The store product ids of the running store and edition, and everything
// that follows the game server's answer to a booking: the player's wallet,
// inventory and payment bar, the buyer's callback, finishing the store
// transaction and the after-purchase layer; on a refusal, whether the store
// transaction is finished or left open for the store to report again.
class StoreHelper {
public:
    static constexpr const char* kPurchasedLayer = "src.view.purchased-layer.overlay";
    static constexpr const char* kBookedRewardsLayer = "src.view.bookedrewards.overlay";

    std::optional<std::string> getMappedProductId(const std::optional<std::string>& productIdentifier,
                                                  const std::string& productType = {}) const;
    std::string getProductPriceExtension() const;
    std::string getMappedInventoryProductId(const std::string& productIdentifier, bool additionalDE = false) const;

    // Seven steps, each protected: a failing one is logged by name and the
    // next still runs.
    void onBookingCallComplete(const nlohmann::json& result, const engine::platform::StoreTransaction& transaction,
                               const PurchaseCallback& callback, bool noAfterBuyLayer);
    // result: the error reply, or null when the answer had no body.
    void onBookingCallError(const nlohmann::json& result, const engine::platform::StoreTransaction& transaction);

    // The code of the reply's first error as text; "0" without one.
    static std::string errorCode(const nlohmann::json& reply);
    // 422 (already booked), 421 (not verified), 999 and 436 are final.
    static bool finishesTransaction(const std::string& code);
};

extern engine::Global<StoreHelper> storeHelper;

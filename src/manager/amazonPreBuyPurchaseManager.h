#pragma once

#include "src/manager/storemanager/RestoringPurchaseFlow.h"

// The Amazon back end: "purchase/amazon/open" and "purchase/amazon/close"
// {receipt, signature, amazon_user_id}; the raw price is the store's price
// value. A booked transaction is finished.
class AmazonPreBuyPurchaseManager : public RestoringPurchaseFlow {
public:
    AmazonPreBuyPurchaseManager();

protected:
    const char* openPath() const override;
    const char* closePath() const override;
    nlohmann::json closeFields(const engine::platform::StoreTransaction& transaction) const override;
    std::string rawPrice(const engine::platform::StoreProduct& product) const override;
};

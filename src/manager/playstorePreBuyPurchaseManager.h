#pragma once

#include "src/manager/storemanager/RestoringPurchaseFlow.h"

// The Google back end: "purchase/playstore/open" and "purchase/playstore/close"
// {receipt, signature}; the raw price is the product's price in millionths
// divided by 10000 (cents). A booked transaction is finished and then its
// product consumed, so it can be bought again.
class PlaystorePreBuyPurchaseManager : public RestoringPurchaseFlow {
public:
    PlaystorePreBuyPurchaseManager();
    void completeTransaction(const engine::platform::StoreTransaction& transaction) override;

protected:
    const char* openPath() const override;
    const char* closePath() const override;
    nlohmann::json closeFields(const engine::platform::StoreTransaction& transaction) const override;
    std::string rawPrice(const engine::platform::StoreProduct& product) const override;
};

#pragma once

#include "src/manager/storemanager/StorePurchaseFlow.h"

// The Apple back end: "purchase/itunes/open" and "purchase/itunes/close"
// {receipt}, prices from the product's price and the currency after the "="
// of its price locale. A failed or cancelled transaction is finished; a
// transaction left open stays with the store until the store reports it
// again (no restore timer).
class ItunesPreBuyPurchaseManager : public StorePurchaseFlow {
public:
    ItunesPreBuyPurchaseManager();

protected:
    const char* openPath() const override;
    const char* closePath() const override;
    nlohmann::json closeFields(const engine::platform::StoreTransaction& transaction) const override;
    std::string rawPrice(const engine::platform::StoreProduct& product) const override;
    std::string currency(const engine::platform::StoreProduct& product) const override;
    void onStoreEvent(const engine::platform::StoreEvent& event) override;
};

#pragma once

#include <cstdint>

#include "engine/core/Handle.h"
#include "src/manager/storemanager/StorePurchaseFlow.h"

// What the Google and Amazon back ends share: their store reports
// "initialized" when it is ready, and from then on the back end asks it every
// 30 s to report owned purchases again, so a transaction that a refused
// booking left open is booked again. A cancelled or failed transaction is
// left with the store; the buyer hears -1 once.
//
// The restore timer belongs to a logged-in player's session: a logout stops
// it and the next login's start begins it again, so no tick of one login acts
// in the next, and nothing restores while nobody could book.
class RestoringPurchaseFlow : public StorePurchaseFlow {
public:
    static constexpr std::int64_t kRestoreMs = 30000;

    using StorePurchaseFlow::StorePurchaseFlow;
    ~RestoringPurchaseFlow() override;

    void endSession() override;
    void startSession() override;
    bool isRestoring() const { return static_cast<bool>(restoreTimer_); }

protected:
    void onStoreEvent(const engine::platform::StoreEvent& event) override;
    // Both stores name the currency of a product.
    std::string currency(const engine::platform::StoreProduct& product) const override;

private:
    engine::Handle restoreTimer_;
    bool storeReady_ = false;

    void startRestoreTimer();
    void stopRestoreTimer();
};

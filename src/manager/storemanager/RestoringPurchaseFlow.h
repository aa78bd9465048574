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
// The restore timer belongs to the login session: a logout stops it, and the
// next session starts its own, so no tick of one login acts in the next.
class RestoringPurchaseFlow : public StorePurchaseFlow {
public:
    static constexpr std::int64_t kRestoreMs = 30000;

    using StorePurchaseFlow::StorePurchaseFlow;
    ~RestoringPurchaseFlow() override;

    void endSession() override;
    bool isRestoring() const { return static_cast<bool>(restoreTimer_); }

protected:
    void onStoreEvent(const engine::platform::StoreEvent& event) override;

private:
    engine::Handle restoreTimer_;
    bool storeReady_ = false;

    void startRestoreTimer();
    void stopRestoreTimer();
};

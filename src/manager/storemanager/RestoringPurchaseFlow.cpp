#include "src/manager/storemanager/RestoringPurchaseFlow.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/store/Store.h"
#include "src/manager/connectionManager.h"
#include "src/manager/loginSession.h"

RestoringPurchaseFlow::~RestoringPurchaseFlow() { stopRestoreTimer(); }

void RestoringPurchaseFlow::stopRestoreTimer() {
    if (restoreTimer_) engine::runtime().cancelTimer(restoreTimer_);
    restoreTimer_ = {};
}

// One tick at a time, each tied to the running session: a logout cancels the
// next tick instead of leaving an endless timer that checks nothing.
void RestoringPurchaseFlow::startRestoreTimer() {
    stopRestoreTimer();
    restoreTimer_ = loginSession->later(kRestoreMs, [this, owner = owner()] {
        if (owner.expired()) return;
        restoreTimer_ = {};
        store().restore();
        startRestoreTimer();
    });
}

void RestoringPurchaseFlow::endSession() {
    StorePurchaseFlow::endSession();
    stopRestoreTimer();
}

// The store stays ready across logins; each login restores anew.
void RestoringPurchaseFlow::startSession() {
    if (storeReady_ && !restoreTimer_) startRestoreTimer();
}

std::string RestoringPurchaseFlow::currency(const engine::platform::StoreProduct& product) const {
    return product.priceCurrencyCode;
}

void RestoringPurchaseFlow::onStoreEvent(const engine::platform::StoreEvent& event) {
    if (!event.transaction) {
        engine::log::info("store event without a transaction: nothing to do");
        return;
    }
    const auto& t = *event.transaction;
    trackPayment("payment_transaction_" + t.state, t.productIdentifier);
    if (t.state == "purchased" || t.state == "restored") {
        book(t);
    } else if (t.state == "initialized") {
        storeReady_ = true;
        if (connectionManager->isUserLoggedIn()) startRestoreTimer();
    } else if (t.state == "cancelled") {
        endPurchase(t.productIdentifier, "cancelled in the store");
        trackPayment("payment_transaction_canceled", t.productIdentifier);
    } else {
        // A failed store purchase stays with the store; the buyer must not wait.
        const std::string why = "store transaction " + t.state;
        if (t.productIdentifier.empty()) return endPurchaseInStore(why.c_str());
        endPurchase(t.productIdentifier, why.c_str());
    }
}

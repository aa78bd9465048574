/*
 * Starts a set of delayed background calls and keeps their timer handles, so the whole set can be
 * dropped together. startCalls clears the old set, schedules the new one and then starts a frame
 * listener that watches for the logout. That listener and the destructor both end in cancelCalls,
 * which empties the handle list and removes the listener.
 */
#include "src/init/vuzidiStartup/asyncServerCalls.h"

#include <functional>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "src/manager/achievementManager.h"
#include "src/manager/connectionManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/loyaltyManager.h"
#include "src/manager/multiWheelManager.h"
#include "src/manager/rewardManager.h"
#include "src/manager/shopManager.h"
#include "src/view/jackpotwheel/jackpotWheelManager.h"
#include "src/view/premiumshop/manager.h"

engine::Global<AsyncServerCalls> asyncServerCalls;

AsyncServerCalls::AsyncServerCalls() = default;

AsyncServerCalls::~AsyncServerCalls() { cancelCalls(); }

void AsyncServerCalls::startCalls() {
    cancelCalls();
    // Tied to the login session: its end cancels the calls still to come.
    auto schedule = [&](std::int64_t ms, const char* what, std::function<void()> call) {
        timers_.push_back(loginSession->later(ms, [what, call = std::move(call)] {
            // Asked again when the timer fires, since the login flag may have changed during the
            // wait.
            if (!connectionManager->isUserLoggedIn()) {
                engine::log::debug(std::string("background call dropped while logged out: ") + what);
                return;
            }
            call();
        }));
    };
    // The feature flag is read now, but whether a reward is waiting is asked a second later, when
    // the call runs.
    if (shopManager->isShopBarFeatureEnabled()) {
        schedule(1000, "payment-bar reward", [] {
            if (shopManager->checkHavePaymentBarRewards()) shopManager->showPaymentBarReward();
        });
    }
    schedule(100, "trophy wallet", [] { premiumShopManager->requestWallet(); });
    schedule(800, "loyalty data", [] { loyaltyManager->checkLoyaltyData(); });
    schedule(500, "achievements", [] { achievementManager->loadAchievements(); });
    schedule(3000, "jackpot wheel", [] {
        if (jackpotWheelManager.exists() && jackpotWheelManager->isFeatureEnabled()) {
            jackpotWheelManager->showWheelOverlay();
        }
    });
    schedule(8000, "multiplier-wheel spins", [] { multiWheelManager->getSpinsFromServerInfo(); });
    schedule(20000, "rewards", [] { rewardManager->checkRewards(); });
    // Comes last, once timers_ is filled, because the watch ends itself when it finds no timer
    // active.
    watchLogout();
}

void AsyncServerCalls::cancelCalls() {
    auto& rt = engine::runtime();
    for (auto timer : timers_) rt.cancelTimer(timer);
    timers_.clear();
    rt.removeFrameListener(logoutWatch_);
    logoutWatch_ = {};
}

std::size_t AsyncServerCalls::pendingCalls() const {
    std::size_t n = 0;
    // Handles of timers that already ran stay in timers_, so the active ones are counted instead
    // of taking the vector's size.
    for (auto timer : timers_) n += engine::runtime().isTimerActive(timer) ? 1 : 0;
    return n;
}

// The login process sets the login flag to false at every logout; the
// first frame that sees it drops the set.
void AsyncServerCalls::watchLogout() {
    logoutWatch_ = engine::runtime().addFrameListener([this](const engine::FrameEvent&) {
        // With nothing left to wait for, the listener removes itself and no longer runs on later
        // frames.
        if (pendingCalls() == 0) {
            cancelCalls();
        } else if (!connectionManager->isUserLoggedIn()) {
            engine::log::debug("background calls cancelled at logout");
            cancelCalls();
        }
    });
}

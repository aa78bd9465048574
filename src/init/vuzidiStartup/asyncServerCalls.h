#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Global.h"
#include "engine/core/Handle.h"

// The loads and checks the casino start schedules after each login, spread
// over the 20 seconds that follow: payment-bar reward, trophy wallet,
// loyalty data, achievements, jackpot wheel, multiplier-wheel spins and the
// late reward check. A call whose time comes while logged out is dropped.
//
// The set is cancelled at logout and replaced by a new casino start, so a
// quick re-login never runs an old set beside the new one.
class AsyncServerCalls {
public:
    AsyncServerCalls();
    ~AsyncServerCalls();
    AsyncServerCalls(const AsyncServerCalls&) = delete;
    AsyncServerCalls& operator=(const AsyncServerCalls&) = delete;

    void startCalls();
    // Drops the calls still to come.
    void cancelCalls();
    std::size_t pendingCalls() const;

private:
    void watchLogout();

    std::vector<engine::Handle> timers_;
    engine::Handle logoutWatch_;
};

extern engine::Global<AsyncServerCalls> asyncServerCalls;

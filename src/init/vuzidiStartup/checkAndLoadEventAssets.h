#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Global.h"

// The event asset check: while it is switched on, a start waits 5 ms, then
// 5 ms later loads the risky bar's pack when its event is listed, and 5 ms
// after that calls its own callback. Off (until the casino start), the
// callback runs at once. Overlapping starts each keep their callback.
class CheckAndLoadEventAssets {
public:
    static constexpr std::int64_t kStepMs = 5;

    void enabled(bool on) { on_ = on; }
    bool isEnabled() const { return on_; }
    void startCalls(std::function<void()> callback = {});
    int runs() const { return runs_; }  // starts so far

private:
    bool on_ = false;
    int runs_ = 0;
};

extern engine::Global<CheckAndLoadEventAssets> checkAndLoadEventAssets;

// Lets the event list's rebuilds run the check (the app's start-up).
void linkEventAssetCheck();

/*
 * Marks the app, in-flight and wall clocks when a wait starts and answers each question as the
 * difference from those marks.
 */
#include "app/script/StepWait.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/core/Runtime.h"

namespace {

double steadyMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

StepWait::StepWait(WallClock wall) : wall_(wall ? std::move(wall) : WallClock(steadyMs)) { restart(); }

void StepWait::restart() {
    const auto& rt = engine::runtime();
    appFrom_ = rt.getTimer();
    inFlightFrom_ = rt.inFlightTimer();
    wallFrom_ = wall_();
}

double StepWait::appMs() const { return engine::runtime().getTimer() - appFrom_; }

double StepWait::idleMs() const {
    const auto& rt = engine::runtime();
    // With 5000 ms of app time passed, 1800 of them in flight, 3200 count as idle.
    return (rt.getTimer() - appFrom_) - (rt.inFlightTimer() - inFlightFrom_);
}

double StepWait::wallMs() const { return wall_() - wallFrom_; }

// A limit of 10000 gives a ceiling of 120000, one of 90000 gives 180000; the ceiling itself is not
// yet a hang.
bool StepWait::hung(double limitMs) const { return wallMs() > std::max(kHangWallMs, 2 * limitMs); }

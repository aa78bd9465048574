#pragma once

#include <functional>

// How long a script step has waited, by a clock that does not depend on the
// machine's speed: the app time that passed while nothing was in flight.
// While a request waits longer than the virtual driver's hold the clock
// follows the wall clock, so a wait counted in plain app time would be spent
// on a slow server's replies. Beside it the wall time, whose ceiling still ends a wait on I/O
// that never ends.
class StepWait {
public:
    // Milliseconds of wall time from any origin.
    using WallClock = std::function<double()>;
    // A hang: more than twice the wait's own limit, and at least this, of
    // wall time (as long as a whole run may take under CI).
    static constexpr double kHangWallMs = 120000;

    // The steady clock when `wall` is empty.
    explicit StepWait(WallClock wall = {});

    // The wait starts now.
    void restart();
    // App time since the start, and that without the time I/O was in flight.
    double appMs() const;
    double idleMs() const;
    double wallMs() const;
    // Whether the wall time passed the hang ceiling of a wait of `limitMs`.
    bool hung(double limitMs) const;

private:
    WallClock wall_;
    double appFrom_ = 0, inFlightFrom_ = 0, wallFrom_ = 0;
};

#pragma once

#include <optional>

// One direction of a scroll view: its range, momentum and bounce-back.
// Positions are content offsets; the range runs from min (the end) to max
// (the start, the leading padding).
namespace engine::widgets {

struct ScrollAxis {
    double pos = 0;
    double velocity = 0;  // units per millisecond
    bool locked = false;
    double frame = 0;  // the view's size along the axis
    std::optional<double> fixedScroll;  // set explicitly
    double measuredScroll = 0;
    double leadPadding = 0, trailPadding = 0;

    struct BounceBack {
        double from = 0, to = 0, startMs = 0;
    };
    std::optional<BounceBack> bounceBack;

    // Which limit the axis last reported reaching: -1 the end, +1 the start.
    int reportedLimit = 0;

    double scrollSize() const { return fixedScroll ? *fixedScroll : measuredScroll; }
    double maxPos() const { return leadPadding; }
    double minPos() const;
    double clamp(double p) const;
    // Past a limit by more than rounding.
    bool beyond() const;
    bool moving() const { return velocity != 0 || bounceBack.has_value(); }

    // A finger move of `delta`: past the limits it counts half with bounce
    // and stops at the limit without.
    void dragBy(double delta, bool bounce);
    // Momentum over `dtMs`: friction per 1/60 s, strong damping past a limit
    // with bounce (then a glide back), a hard stop at the limit without.
    void stepMomentum(double dtMs, double friction, bool bounce, double nowMs);
    // Advances a running bounce-back to `nowMs`.
    void stepBounceBack(double nowMs, double durationMs);
    // Starts gliding back to the nearest limit when past one.
    void startBounceBack(double nowMs);
    void stop();

    // After a move that pushed the content by `push` (finger or momentum):
    // -1 or +1 when it stands at the end or the start and was pushed towards
    // it, once until it is back inside the range. A push of 0 only notes
    // whether it is inside.
    int limitArrival(double push);
};

}  // namespace engine::widgets

/*
 * Advances a racer's point and pace: aimAt sets the target, then repeated stepOn calls close in on
 * it until one returns 0.
 */
#include "src/view/events-v2/rivozadiravi2/scenario/components/racer-steps.h"

#include <algorithm>

std::int64_t RacerSteps::nextStepMs(std::int64_t stepMs, int remaining) {
    if (remaining == 1) return kFirstStepMs;
    // From 300 a long run goes 280, 260 and on down to 30, where the clamp to 50 holds it; with 4
    // points left, 30 becomes 70.
    const std::int64_t clamped = std::clamp(stepMs, kFastestStepMs, kFirstStepMs);
    return clamped + (remaining > kSlowDownPoints ? -kStepChangeMs : kStepChangeMs);
}

bool RacerSteps::hasPoint(std::size_t points, int point) { return point >= 0 && static_cast<std::size_t>(point) < points; }

int RacerSteps::maxPos(std::size_t points) { return static_cast<int>(points) - 2; }

bool RacerRun::aimAt(int point, std::size_t points) {
    if (destroyed_ || point == current_ || point == target_ || !hasPoint(points, point)) return false;
    target_ = point;
    return true;
}

int RacerRun::stepOn(std::size_t points) {
    // Checked before stepping: on 10 points, arriving at 8 sets the flag one call later.
    if (current_ >= maxPos(points)) finished_ = true;
    const int remaining = target_ - current_;
    if (remaining <= 0 || !hasPoint(points, current_ + 1)) {
        moving_ = false;
        return 0;
    }
    current_ += 1;
    return remaining;
}

void RacerRun::jumpToTarget() {
    stop();
    current_ = target_;
    standOn(current_);
    reached();
}

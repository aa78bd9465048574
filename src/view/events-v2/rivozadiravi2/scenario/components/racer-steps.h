#pragma once

#include <cstddef>
#include <cstdint>

// The pace of a racer running point by point along its track: it starts
// slow, speeds up on a long run and slows down near its target.
struct RacerSteps {
    static constexpr std::int64_t kFirstStepMs = 300;
    static constexpr std::int64_t kFastestStepMs = 50;  // the clamp before the last speed-up
    static constexpr std::int64_t kStepChangeMs = 20;
    static constexpr int kSlowDownPoints = 4;

    // The time of the next step after one of stepMs with `remaining`
    // points to the target (counted before the step).
    static std::int64_t nextStepMs(std::int64_t stepMs, int remaining);
    // Whether `point` lies on a track of `points` points.
    static bool hasPoint(std::size_t points, int point);
    // The point from which a running racer counts as finished: one step
    // short of the last, as a lap ends where it began.
    static int maxPos(std::size_t points);
};

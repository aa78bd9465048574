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

// Where a racer stands and where it runs to along a track of points, one
// point a step, never backwards. The racer moves its views; this keeps the
// points and the pace.
class RacerRun : public RacerSteps {
public:
    virtual ~RacerRun() = default;

    // From the point before the finish on (see maxPos) a running racer
    // counts as finished.
    bool isFinished() const { return finished_; }

protected:
    // Takes point as the new target; false, and nothing changes, once the
    // racer is destroyed, for the point it stands on or runs to already and
    // for a point off its track of `points` points.
    bool aimAt(int point, std::size_t points);
    // Takes the next point toward the target and answers how many points
    // were left before it; 0: the run ends where the racer stands (it no
    // longer counts as moving).
    int stepOn(std::size_t points);
    // A move without a run: the racer stops and stands on its target at
    // once, which counts as reaching it.
    void jumpToTarget();
    virtual void stop() = 0;
    virtual void standOn(int point) = 0;
    virtual void reached() = 0;

    int current_ = -1, target_ = -1;
    bool moving_ = false, finished_ = false, destroyed_ = false;
    std::int64_t stepMs_ = kFirstStepMs;
};

/*
 * Checks that tween groups and TWEEN itself keep their transitions and timers apart, and that
 * cancelling stops what the group or its sub groups hold and nothing else. A test starts motions
 * or timers, moves the simulated clock with advance and then reads positions and counters. The
 * last part follows a curve step by step and compares it with a formula written out here, so that
 * quadraticBezier is checked against something other than itself.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/transition/Transition.h"
#include "src/manager/tweenManager.h"
#include "tests/support/AppTest.h"

using engine::runtime;

namespace {

class TweenGroupTest : public AppTest {
protected:
    // The rectangle starts at 0,0, so an x of 0 at the end of a test means that the motion never
    // took hold.
    std::shared_ptr<engine::Rect> makeRect() { return engine::Rect::create(engine::stage().sceneLayer().get(), 0, 0, 10, 10); }
};

TEST_F(TweenGroupTest, CancelAllReachesSubGroupsAtAnyDepth) {
    auto top = TWEEN->createTweenGroup();
    auto child = top->createSubTweenGroup();
    auto grandchild = TWEEN->createSubTweenGroup(child);
    int fired = 0;
    std::vector<std::shared_ptr<engine::Rect>> rects;
    // Each of the three levels gets a transition, a plain timer and a timer with an id, so one
    // cancelAll on the top group has nine things to stop.
    for (auto& group : {top, child, grandchild}) {
        auto rect = makeRect();
        rects.push_back(rect);
        group->to(rect, {.x = 100.0, .timeMs = 1000});
        group->timer(500, [&] { ++fired; });
        group->timerId("id", 500, [&] { ++fired; });
    }
    runtime().advance(100);
    top->cancelAll();
    runtime().advance(2000);
    EXPECT_EQ(fired, 0);
    // At an even pace 100 of 1000 ms bring x to about 10. The bound of 20 leaves room for a frame,
    // while a motion that ran on would end at 100.
    for (auto& rect : rects) EXPECT_LT(rect->x(), 20) << "a transition ran on after cancelAll";
    EXPECT_EQ(top->subGroupCount(), 0u);
    EXPECT_EQ(child->subGroupCount(), 0u);
}

TEST_F(TweenGroupTest, ASubGroupKeptByItsOwnerIsNotReachedByTheFormerParentAgain) {
    auto parent = TWEEN->createTweenGroup();
    auto sub = parent->createSubTweenGroup();
    // This cancelAll also unlinks the sub group. Its owner can go on using it, and the second
    // cancelAll of the parent leaves the new timer running.
    parent->cancelAll();
    int fired = 0;
    sub->timer(100, [&] { ++fired; });
    parent->cancelAll();
    runtime().advance(200);
    EXPECT_EQ(fired, 1);
    // And the parent itself keeps working after cancelAll.
    auto rect = makeRect();
    parent->to(rect, {.x = 50.0, .timeMs = 1000});
    parent->cancel(rect);
    runtime().advance(1100);
    EXPECT_EQ(rect->x(), 0);
}

TEST_F(TweenGroupTest, TimerIdReplacesAPendingTimer) {
    auto group = TWEEN->createTweenGroup();
    std::vector<int> calls;
    group->timerId("countdown", 100, [&] { calls.push_back(1); });
    runtime().advance(50);
    // The first timer has 50 ms left when the second takes over its id. If it were not stopped,
    // calls would hold 1 and 2.
    group->timerId("countdown", 100, [&] { calls.push_back(2); });
    runtime().advance(500);
    EXPECT_EQ(calls, std::vector<int>{2});
}

TEST_F(TweenGroupTest, TimerIdWithInstantRunsBeforeFilingAndStopIdTimerStops) {
    auto group = TWEEN->createTweenGroup();
    int calls = 0;
    // A count of 0 repeats without end, and the final true adds a call at once. That makes one
    // call now and three more at 100, 200 and 300 ms, so four by 350 ms.
    group->timerId("tick", 100, [&] { ++calls; }, 0, true);
    EXPECT_EQ(calls, 1);
    runtime().advance(350);
    EXPECT_EQ(calls, 4);
    group->stopIdTimer("tick");
    runtime().advance(500);
    EXPECT_EQ(calls, 4);
}

TEST_F(TweenGroupTest, InstantTimerRunsAtOnceAndAfterItsDelay) {
    auto group = TWEEN->createTweenGroup();
    int calls = 0;
    // The immediate call does not use up the single repetition: one call comes now and one at 200
    // ms. Stopping at 199 ms first pins down the exact moment.
    group->timer(200, [&] { ++calls; }, 1, true);
    EXPECT_EQ(calls, 1);
    runtime().advance(199);
    EXPECT_EQ(calls, 1);
    runtime().advance(1);
    EXPECT_EQ(calls, 2);
}

TEST_F(TweenGroupTest, TwoTimersOfTheSameFunctionAreBothStoppedByCancelAll) {
    auto group = TWEEN->createTweenGroup();
    int calls = 0;
    // Both timers share one function, so the group has to tell them apart by something else. If
    // the second replaced the first in its records, cancelAll would miss one.
    auto fn = [&] { ++calls; };
    group->timer(100, fn, 0);
    group->timer(100, fn, 0);
    runtime().advance(100);
    EXPECT_EQ(calls, 2);
    group->cancelAll();
    runtime().advance(1000);
    EXPECT_EQ(calls, 2);
}

TEST_F(TweenGroupTest, StoppingCancelledOrUnknownTimersIsHarmless) {
    auto group = TWEEN->createTweenGroup();
    int calls = 0;
    auto a = group->timer(100, [&] { ++calls; });
    group->timerId("b", 100, [&] { ++calls; });
    group->cancelAllTimer();
    // The handle and the id are out of date by now, the next id was never used and the last
    // handles are empty. Stopping them must do nothing.
    group->stopTimer(a);
    group->stopIdTimer("b");
    group->stopIdTimer("never");
    group->stopTimer({});
    TWEEN->stopTimer({});
    runtime().advance(500);
    EXPECT_EQ(calls, 0);
    // stopTimer stops exactly the timer it names.
    auto keep = group->timer(100, [&] { calls += 10; });
    auto drop = group->timer(100, [&] { calls += 1; });
    group->stopTimer(drop);
    runtime().advance(100);
    EXPECT_EQ(calls, 10);
    (void)keep;
}

TEST_F(TweenGroupTest, TwoGroupsOnOneObjectCancelOnlyTheirOwn) {
    auto a = TWEEN->createTweenGroup();
    auto b = TWEEN->createTweenGroup();
    auto rect = makeRect();
    // The groups move different properties of one object, so x and y show separately whose motion
    // was cancelled.
    a->to(rect, {.x = 100.0, .timeMs = 500});
    b->to(rect, {.y = 100.0, .timeMs = 500});
    a->cancel(rect);
    runtime().advance(600);
    EXPECT_EQ(rect->x(), 0);
    EXPECT_EQ(rect->y(), 100);
}

TEST_F(TweenGroupTest, FadesDefaultTo500Ms) {
    auto group = TWEEN->createTweenGroup();
    auto rect = makeRect();
    bool done = false;
    group->fadeOut(rect, std::nullopt, [&](engine::DisplayObject&) { done = true; });
    // The checks at 480 and 520 ms enclose the 500 ms default with room for a frame on either
    // side.
    runtime().advance(480);
    EXPECT_FALSE(done);
    EXPECT_GT(rect->alpha(), 0);
    runtime().advance(40);
    EXPECT_TRUE(done);
    EXPECT_EQ(rect->alpha(), 0);
    group->fadeIn(rect, 0.6);
    runtime().advance(520);
    EXPECT_NEAR(rect->alpha(), 0.6, 1e-9);
    EXPECT_FALSE(group->to(nullptr, {.x = 1.0}));
}

TEST_F(TweenGroupTest, ADroppedGroupCancelsWhatItStillHolds) {
    int calls = 0;
    {
        // The block holds the sole reference to the group, so the group ends with it and takes its
        // pending timer along. The timer itself does not keep the group alive.
        auto group = TWEEN->createTweenGroup();
        group->timer(100, [&] { ++calls; });
    }
    runtime().advance(200);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenGroupTest, ModuleRegistriesAreSeparateFromGroups) {
    auto group = TWEEN->createTweenGroup();
    int calls = 0;
    TWEEN->timerId("x", 100, [&] { ++calls; });
    TWEEN->timer(100, [&] { ++calls; });
    // Timers started on TWEEN belong to no group, so this call leaves both running.
    group->cancelAll();
    runtime().advance(100);
    EXPECT_EQ(calls, 2);
    auto rect = makeRect();
    TWEEN->to(rect, {.x = 40.0, .timeMs = 100});
    TWEEN->cancel(rect);
    runtime().advance(200);
    EXPECT_EQ(rect->x(), 0);
}

// --- Curve motion -------------------------------------------------------------------

double bezier(double t, double a, double b, double c) { return (1 - t) * (1 - t) * a + 2 * (1 - t) * t * b + t * t * c; }

// One curve run. The motion advances by t = 20 / time every 20 ms and stops before t reaches 1.01.
// With 1000 ms the step is 0.02, so t goes from 0 to 1.0 in 51 positions. With 990 ms step 50
// would be 1.0101, just too far, so step 49 at about 0.99 is the last and there are 50 positions.
struct CurveCase {
    double timeMs;
    std::size_t positions;  // B(0) .. B(k * 20 / time) while below 1.01
    double lastT;
};

class CurveTest : public TweenGroupTest, public ::testing::WithParamInterface<CurveCase> {};

TEST_P(CurveTest, VisitsEveryStepBelowTheEndAndStops) {
    const CurveCase& c = GetParam();
    auto rect = makeRect();
    auto group = TWEEN->createTweenGroup();
    group->curve(rect, c.timeMs, 0, 100, 200, 0, -300, 50);
    std::vector<std::pair<double, double>> seen{{rect->x(), rect->y()}};
    // The loop covers 2000 ms, about twice the motion's length. A position is added only when it
    // changed, so the list stops growing once the curve has ended.
    for (int i = 0; i < 100; ++i) {
        // A group's cancelAll does not stop a curve.
        if (i == 10) group->cancelAll();
        runtime().advance(20);
        if (rect->x() != seen.back().first || rect->y() != seen.back().second) seen.emplace_back(rect->x(), rect->y());
    }
    ASSERT_EQ(seen.size(), c.positions);
    EXPECT_EQ(seen.front(), (std::pair<double, double>{0, 0}));
    // For 1000 ms the tenth step is t = 0.2, which gives x = 0.32 * 100 + 0.04 * 200 = 40 and y =
    // 0.32 * -300 + 0.04 * 50 = -94.
    double f = 20 / c.timeMs;
    EXPECT_NEAR(seen[10].first, bezier(10 * f, 0, 100, 200), 1e-9);
    EXPECT_NEAR(seen[10].second, bezier(10 * f, 0, -300, 50), 1e-9);
    // The public curve point is the one the motion follows.
    EXPECT_DOUBLE_EQ(seen[10].first, quadraticBezier(10 * f, 0, 100, 200));
    EXPECT_DOUBLE_EQ(seen[10].second, quadraticBezier(10 * f, 0, -300, 50));
    EXPECT_NEAR(seen.back().first, bezier(c.lastT, 0, 100, 200), 1e-6);
    EXPECT_NEAR(seen.back().second, bezier(c.lastT, 0, -300, 50), 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Times, CurveTest,
                         ::testing::Values(CurveCase{1000, 51, 1.0}, CurveCase{990, 50, 49 * 20 / 990.0}));

TEST_F(TweenGroupTest, CurveWithDelayStartsLateAndStopsAtARemovedObject) {
    auto rect = makeRect();
    // Starting away from the curve makes the delay visible: x stays at -5 through 99 ms and jumps
    // to the curve's first point, 0, at 100 ms.
    rect->setPosition(-5, -5);
    TWEEN->curve(rect, 1000, 0, 50, 100, 0, 0, 0, 100);
    runtime().advance(99);
    EXPECT_EQ(rect->x(), -5);
    runtime().advance(1);
    EXPECT_EQ(rect->x(), 0);
    runtime().advance(200);
    rect->removeSelf();
    double x = rect->x();
    runtime().advance(1000);
    EXPECT_EQ(rect->x(), x);
    // An unchanged x could also come from a timer that still ticks without effect. The count of 0
    // shows that the curve ended its timer once the object was removed.
    EXPECT_EQ(runtime().timerCount(), 0u);
}

}  // namespace

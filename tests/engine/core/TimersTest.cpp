#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/IoPump.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "tests/support/AppTest.h"

using engine::Handle;
using engine::runtime;
using engine::TimerEvent;

namespace {

class TimersTest : public AppTest {};

TEST_F(TimersTest, FiresAtItsDueTimeAndReadsIt) {
    std::vector<double> at;
    runtime().performWithDelay(2000, [&](const TimerEvent&) { at.push_back(runtime().getTimer()); });
    runtime().performWithDelay(5, [&](const TimerEvent&) { at.push_back(runtime().getTimer()); });

    runtime().advance(1999);
    EXPECT_EQ(at, (std::vector<double>{5}));
    EXPECT_DOUBLE_EQ(runtime().getTimer(), 1999);
    runtime().advance(2);
    EXPECT_EQ(at, (std::vector<double>{5, 2000}));
    EXPECT_DOUBLE_EQ(runtime().getTimer(), 2001);
}

TEST_F(TimersTest, AWaitBeyondTenYearsIsHeldThereAndStaysUnfired) {
    int fired = 0;
    for (const std::int64_t delayMs : {INT64_MAX, INT64_MAX / 1000 + 1, std::int64_t{1} << 60}) {
        runtime().performWithDelay(delayMs, [&](const TimerEvent&) { ++fired; });
    }
    runtime().advance(24LL * 3600 * 1000);
    EXPECT_EQ(fired, 0);
}

TEST_F(TimersTest, EqualDueTimesFireInArmingOrder) {
    std::string order;
    runtime().performWithDelay(100, [&](const TimerEvent&) { order += 'a'; });
    runtime().performWithDelay(50, [&](const TimerEvent&) { order += 'x'; });
    runtime().performWithDelay(100, [&](const TimerEvent&) { order += 'b'; });
    runtime().advance(100);
    EXPECT_EQ(order, "xab");
}

TEST_F(TimersTest, IterationsCountAndEndless) {
    std::vector<std::uint64_t> counts;
    runtime().performWithDelay(100, [&](const TimerEvent& e) { counts.push_back(e.count); }, 3);
    int endless = 0;
    Handle forever = runtime().performWithDelay(100, [&](const TimerEvent&) { ++endless; }, -1);
    int zero = 0;
    runtime().performWithDelay(100, [&](const TimerEvent&) { ++zero; }, 0);

    runtime().advance(1000);
    EXPECT_EQ(counts, (std::vector<std::uint64_t>{1, 2, 3}));
    EXPECT_EQ(endless, 10);
    EXPECT_EQ(zero, 10);
    EXPECT_TRUE(runtime().isTimerActive(forever));
    EXPECT_TRUE(runtime().cancelTimer(forever));
    runtime().advance(1000);
    EXPECT_EQ(endless, 10);
}

TEST_F(TimersTest, ShorterThanAFrameFiresOncePerFrame) {
    int fired = 0;
    runtime().performWithDelay(1, [&](const TimerEvent&) { ++fired; }, -1);
    runtime().advance(1000);
    EXPECT_GE(fired, 59);
    EXPECT_LE(fired, 61);
    EXPECT_EQ(runtime().frameCount(), 60u);
}

TEST_F(TimersTest, ZeroDelayFiresWithTheNextFrame) {
    double at = -1;
    runtime().advance(5);
    runtime().performWithDelay(0, [&](const TimerEvent&) { at = runtime().getTimer(); });
    runtime().advance(10);
    EXPECT_LT(at, 0);
    runtime().advance(2);
    EXPECT_NEAR(at, 1000.0 / 60, 0.001);
}

TEST_F(TimersTest, PauseKeepsTheRemainingTime) {
    int fired = 0;
    Handle t = runtime().performWithDelay(1000, [&](const TimerEvent&) { ++fired; });
    runtime().advance(400);
    ASSERT_TRUE(runtime().pauseTimer(t));
    runtime().advance(5000);
    EXPECT_EQ(fired, 0);
    ASSERT_TRUE(runtime().resumeTimer(t));
    runtime().advance(599);
    EXPECT_EQ(fired, 0);
    runtime().advance(1);
    EXPECT_EQ(fired, 1);
}

// What a timer's callback does to the timer table takes effect at once.
struct CallbackCase {
    const char* name;
    std::string expected;
};

class TimerCallbackTest : public AppTest, public ::testing::WithParamInterface<CallbackCase> {};

TEST_P(TimerCallbackTest, ChangesTheTableSafely) {
    std::string log;
    Handle self, sibling;
    const std::string what = GetParam().name;
    self = runtime().performWithDelay(100, [&](const TimerEvent& e) {
        log += "s" + std::to_string(e.count);
        if (what == "cancels itself") runtime().cancelTimer(self);
        if (what == "cancels a sibling") runtime().cancelTimer(sibling);
        if (what == "arms a new one due in this frame")
            runtime().performWithDelay(5, [&](const TimerEvent&) { log += "n@" + std::to_string(int(runtime().getTimer())); });
        if (what == "cancels all") runtime().cancelAllTimers();
        if (what == "pauses itself") runtime().pauseTimer(self);
    }, 2);
    sibling = runtime().performWithDelay(150, [&](const TimerEvent&) { log += "b"; });
    runtime().advance(1000);
    EXPECT_EQ(log, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TimerCallbackTest,
                         ::testing::Values(CallbackCase{"nothing", "s1bs2"},
                                           CallbackCase{"cancels itself", "s1b"},
                                           CallbackCase{"cancels a sibling", "s1s2"},
                                           CallbackCase{"arms a new one due in this frame", "s1n@105bs2n@205"},
                                           CallbackCase{"cancels all", "s1"},
                                           CallbackCase{"pauses itself", "s1b"}),
                         [](const auto& param) {
                             std::string n = param.param.name;
                             for (char& c : n) if (c == ' ') c = '_';
                             return n;
                         });

TEST_F(TimersTest, FrameListenersSeeASnapshot) {
    std::string log;
    Handle first, second;
    first = runtime().addFrameListener([&](const engine::FrameEvent& e) {
        log += "1";
        if (e.frame == 1) {
            runtime().removeFrameListener(second);
            runtime().addFrameListener([&](const engine::FrameEvent&) { log += "n"; });
        }
    });
    second = runtime().addFrameListener([&](const engine::FrameEvent&) { log += "2"; });
    runtime().stepFrame();
    runtime().stepFrame();
    EXPECT_EQ(log, "11n");
}

TEST_F(TimersTest, ExceptionBecomesAnErrorEventAndTheLoopGoesOn) {
    std::vector<std::string> seen;
    runtime().setUnhandledErrorListener([&](const engine::ErrorEvent& e) {
        seen.push_back(e.errorMessage);
        return true;
    });
    int after = 0;
    runtime().performWithDelay(10, [](const TimerEvent&) { throw std::runtime_error("boom"); });
    runtime().performWithDelay(20, [&](const TimerEvent&) { ++after; });
    runtime().advance(100);
    EXPECT_EQ(seen, (std::vector<std::string>{"boom"}));
    EXPECT_EQ(after, 1);
}

// A stand-in for a request in flight: pending until the wall clock passes
// its answer time (never when negative) or it is given up.
class FakeRequest : public engine::IoPump {
public:
    explicit FakeRequest(int answerAfterWallMs)
        : answerAt_(std::chrono::steady_clock::now() + std::chrono::milliseconds(answerAfterWallMs)),
          never_(answerAfterWallMs < 0),
          since_(runtime().pendingStamp()) {}
    void poll() override {
        if (!answered && !givenUp && !never_ && std::chrono::steady_clock::now() >= answerAt_) answered = true;
    }
    bool hasPending() const override { return !answered && !givenUp; }
    bool pendingSince(std::vector<engine::PendingSince>& starts) const override {
        if (hasPending()) starts.push_back(since_);
        return true;
    }
    bool answered = false;
    bool givenUp = false;

private:
    std::chrono::steady_clock::time_point answerAt_;
    bool never_;
    engine::PendingSince since_;
};

double wallMsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

TEST_F(TimersTest, RunUntilKeepsVirtualTimeNoFasterThanTheWallWhileIoIsPending) {
    FakeRequest request(150);
    runtime().addPump(&request);
    bool timedOut = false;
    runtime().performWithDelay(100000, [&](const TimerEvent&) { timedOut = true; });
    auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(runtime().runUntil([&] { return request.answered; }, 5000));
    auto wallMs = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    runtime().removePump(&request);
    EXPECT_FALSE(timedOut);
    EXPECT_LE(runtime().getTimer(), static_cast<double>(wallMs) + 1);
}

TEST_F(TimersTest, RunUntilJumpsToTheNextTimerWhenNothingIsPending) {
    bool fired = false;
    runtime().performWithDelay(600000, [&](const TimerEvent&) { fired = true; });
    ASSERT_TRUE(runtime().runUntil([&] { return fired; }, 5000));
    EXPECT_DOUBLE_EQ(runtime().getTimer(), 600000);
}

// A frame on the way of a jump that starts a request (a list making its rows)
// ends the jump there: the request's time-out, armed by that frame, must not
// fire in the rest of the jump before the answer is even looked at.
TEST_F(TimersTest, RunUntilEndsAJumpAtTheFrameThatLeavesIoPending) {
    std::unique_ptr<FakeRequest> request;
    bool timedOut = false;
    runtime().addFrameListener([&](const engine::FrameEvent&) {
        if (request) return;
        request = std::make_unique<FakeRequest>(0);
        runtime().addPump(request.get());
        runtime().performWithDelay(30000, [&](const TimerEvent&) { timedOut = !request->answered; });
    });
    runtime().performWithDelay(600000, [](const TimerEvent&) {});
    ASSERT_TRUE(runtime().runUntil([&] { return request && request->answered; }, 5000));
    runtime().removePump(request.get());
    EXPECT_FALSE(timedOut);
    EXPECT_LT(runtime().getTimer(), 1000);
}

// The app's virtual driver: idle minutes pass in a jump whose frames are
// catch-up, a request started by a timer holds the clock until it is
// answered, and a bound caps a jump where a peer's next event lies.
TEST_F(TimersTest, RunVirtualJumpsOverIdleTimeAndHoldsWhileIoIsPending) {
    std::unique_ptr<FakeRequest> request;
    std::string order;
    double answeredAt = -1;
    int catchUpFrames = 0, shownFrames = 0;
    runtime().addFrameListener([&](const engine::FrameEvent& event) {
        (event.catchUp ? catchUpFrames : shownFrames) += 1;
        if (request && request->answered && answeredAt < 0) {
            answeredAt = runtime().getTimer();
            order += 'b';
        }
    });
    runtime().performWithDelay(1000, [&](const TimerEvent&) {
        order += 'a';
        request = std::make_unique<FakeRequest>(50);
        runtime().addPump(request.get());
    });
    // Its own time-out: fires only if the clock jumped while it was in flight.
    runtime().performWithDelay(30000, [&](const TimerEvent&) { order += request && request->answered ? "t" : "!"; });
    runtime().performWithDelay(600000, [&](const TimerEvent&) {
        order += 'c';
        runtime().requestExit(3);
    });
    std::vector<std::int64_t> asked;
    auto bound = [&](std::int64_t nowUs, std::int64_t targetUs) {
        asked.push_back(targetUs);
        return std::min(targetUs, nowUs + 120000000);
    };
    EXPECT_EQ(runtime().runVirtual(-1, bound), 3);
    runtime().removePump(request.get());
    EXPECT_EQ(order, "abtc");
    EXPECT_GE(runtime().getTimer(), 600000);
    // A quick answer costs no app time: it lands in the frame after its start.
    EXPECT_LE(answeredAt, 1000 + 2 * 1000.0 / 60);
    EXPECT_GT(catchUpFrames, 30000);
    EXPECT_EQ(shownFrames, 0);
    // 600 s in jumps of at most 120 s.
    EXPECT_GE(asked.size(), 5u);
}

// While a request is in flight the virtual driver holds the clock: an answer
// within the hold costs no app time, however slow the machine. Past the hold
// the clock keeps up with the wall clock from the request's start, so a
// late answer takes its wall time and a time-out still fires before it.
struct PendingCase {
    const char* name;
    int answerAfterWallMs;  // negative: never
    int timeoutMs;          // app time
    bool timesOut;
    double leastAppMs, mostAppMs;  // from the start to the answer or the time-out
};

class PendingTest : public TimersTest, public ::testing::WithParamInterface<PendingCase> {};

TEST_P(PendingTest, AnswersWithinTheHoldCostNoAppTimeAndLaterOnesTheirWallTime) {
    const auto& c = GetParam();
    std::unique_ptr<FakeRequest> request;
    double startedAt = -1, endedAt = -1;
    bool timedOut = false;
    runtime().performWithDelay(500, [&](const TimerEvent&) {
        startedAt = runtime().getTimer();
        request = std::make_unique<FakeRequest>(c.answerAfterWallMs);
        runtime().addPump(request.get());
        runtime().performWithDelay(c.timeoutMs, [&](const TimerEvent&) {
            if (request->answered) return;
            request->givenUp = timedOut = true;
            endedAt = runtime().getTimer();
            runtime().requestExit();
        });
    });
    runtime().addFrameListener([&](const engine::FrameEvent&) {
        if (request && request->answered && endedAt < 0) {
            endedAt = runtime().getTimer();
            runtime().requestExit();
        }
    });
    runtime().runVirtual(10000);
    runtime().removePump(request.get());
    EXPECT_EQ(timedOut, c.timesOut);
    EXPECT_GE(endedAt - startedAt, c.leastAppMs);
    EXPECT_LE(endedAt - startedAt, c.mostAppMs);
}

constexpr double kHoldMs = engine::Runtime::kPendingHoldUs / 1000.0;
constexpr double kFrameMs = 1000.0 / 60;

INSTANTIATE_TEST_SUITE_P(
    Answers, PendingTest,
    ::testing::Values(PendingCase{"Quick", 50, 30000, false, 0, 2 * kFrameMs},
                      PendingCase{"PastTheHold", static_cast<int>(kHoldMs) + 300, 30000, false, kHoldMs + 300 - kFrameMs,
                                  kHoldMs + 3000},
                      PendingCase{"LaterThanItsTimeOut", static_cast<int>(kHoldMs) + 800, static_cast<int>(kHoldMs) + 200,
                                  true, kHoldMs + 200, kHoldMs + 200},
                      PendingCase{"Never", -1, static_cast<int>(kHoldMs) + 500, true, kHoldMs + 500, kHoldMs + 500}),
    [](const auto& p) { return std::string(p.param.name); });

// Quick answers that come while a slow request waits cost no app time
// either: the slow one's time-out fires that much later in wall time.
TEST_F(TimersTest, QuickAnswersDuringASlowRequestsWaitCostNoAppTime) {
    constexpr int kTimeoutMs = 2000;
    constexpr int kQuick = 5, kQuickWallMs = 200;
    std::unique_ptr<FakeRequest> slow, quick;
    int quickDone = 0;
    double quickFrom = -1, quickTo = -1, timedOutAt = -1;
    const auto wallStart = std::chrono::steady_clock::now();
    double timedOutWallMs = -1;
    // Starts the chain once the slow one is past the hold, and each next one
    // when the one before is answered, from the I/O turn as a reply would.
    struct Chain : engine::IoPump {
        std::function<void()> fn;
        void poll() override { fn(); }
        bool hasPending() const override { return false; }
    } chain;
    chain.fn = [&] {
        if (!slow || wallMsSince(wallStart) < kHoldMs + 100 || quickDone == kQuick) return;
        if (quick && !quick->answered) return;
        if (quick) {
            runtime().removePump(quick.get());
            if (++quickDone == kQuick) quickTo = runtime().getTimer();
        } else {
            quickFrom = runtime().getTimer();
        }
        if (quickDone < kQuick) {
            quick = std::make_unique<FakeRequest>(kQuickWallMs);
            runtime().addPump(quick.get());
        }
    };
    runtime().addPump(&chain);
    slow = std::make_unique<FakeRequest>(-1);
    runtime().addPump(slow.get());
    runtime().performWithDelay(kTimeoutMs, [&](const TimerEvent&) {
        slow->givenUp = true;
        timedOutAt = runtime().getTimer();
        timedOutWallMs = wallMsSince(wallStart);
        runtime().requestExit();
    });
    runtime().runVirtual(15000);
    runtime().removePump(&chain);
    runtime().removePump(slow.get());
    if (quick) runtime().removePump(quick.get());
    ASSERT_EQ(quickDone, kQuick);
    EXPECT_LE(quickTo - quickFrom, 2 * kFrameMs);
    EXPECT_DOUBLE_EQ(timedOutAt, kTimeoutMs);
    EXPECT_GE(timedOutWallMs, kTimeoutMs + kQuick * kQuickWallMs - 50);
}

// Waits that must not depend on the machine's speed count the clock
// without the time I/O was pending; a reset starts both clocks again.
TEST_F(TimersTest, TheInFlightClockCountsOnlyTimeWithIoPending) {
    struct Held : engine::IoPump {
        void poll() override {}
        bool hasPending() const override { return pending; }
        bool pending = false;
    } io;
    runtime().addPump(&io);
    runtime().advance(1000);
    EXPECT_DOUBLE_EQ(runtime().inFlightTimer(), 0);
    io.pending = true;
    runtime().advance(500);
    EXPECT_DOUBLE_EQ(runtime().inFlightTimer(), 500);
    io.pending = false;
    runtime().advance(2000);
    EXPECT_DOUBLE_EQ(runtime().inFlightTimer(), 500);
    EXPECT_DOUBLE_EQ(runtime().getTimer(), 3500);
    runtime().removePump(&io);
    runtime().reset();
    EXPECT_DOUBLE_EQ(runtime().inFlightTimer(), 0);
}

TEST_F(TimersTest, AdvanceNeverPollsIo) {
    FakeRequest request(0);
    runtime().addPump(&request);
    runtime().advance(1000);
    EXPECT_FALSE(request.answered);
    runtime().removePump(&request);
}

TEST_F(TimersTest, LeftBehindTimerArmed) {
    // Paired with the next test: a reset between tests drops this timer.
    runtime().performWithDelay(10, [](const TimerEvent&) { ADD_FAILURE() << "a timer crossed into another test"; });
}

TEST_F(TimersTest, LeftBehindTimerDoesNotReachTheNextTest) {
    EXPECT_EQ(runtime().timerCount(), 0u);
    runtime().advance(100);
}

TEST_F(TimersTest, OwnedTimersAndFrameListenersEndWithTheirOwner) {
    // Owners of both kinds: any shared object, and a display object, whose
    // removal counts as its end.
    auto token = std::make_shared<int>(0);
    auto view = engine::Group::create(engine::stage().sceneLayer().get());
    int timerCalls = 0, frameCalls = 0;
    runtime().performWithDelay(token, 0, [&](const TimerEvent&) { ++timerCalls; }, -1);
    runtime().performWithDelay(*view, 0, [&](const TimerEvent&) { ++timerCalls; }, -1);
    runtime().addFrameListener(token, [&](const engine::FrameEvent&) { ++frameCalls; });
    runtime().addFrameListener(*view, [&](const engine::FrameEvent&) { ++frameCalls; });
    runtime().stepFrame();
    EXPECT_EQ(timerCalls, 2);
    EXPECT_EQ(frameCalls, 2);

    token.reset();
    view->removeSelf();
    runtime().stepFrame();
    runtime().stepFrame();
    EXPECT_EQ(timerCalls, 2);
    EXPECT_EQ(frameCalls, 2);
    EXPECT_EQ(runtime().timerCount(), 0u);
}

// What a callback captures and, as it dies, cancels everything else it
// knows of, as a view's tween group does when its own looping timers were
// the last to hold it.
struct CancelsTheOthers {
    engine::Runtime* rt;
    std::shared_ptr<std::vector<Handle>> timers, frames, keys;
    int* died;
    bool armsAnother;
    ~CancelsTheOthers() {
        for (auto h : *timers) rt->cancelTimer(h);
        for (auto h : *frames) rt->removeFrameListener(h);
        for (auto h : *keys) rt->removeKeyListener(h);
        if (armsAnother) rt->performWithDelay(10, [](const TimerEvent&) {});
        ++*died;
    }
};

TEST_F(TimersTest, ACallbackThatCancelsOthersAsItDiesIsClearedByAResetAndByTheRuntimesEnd) {
    enum class End { Reset, Destruction, CancelOne };
    for (End end : {End::Reset, End::Destruction, End::CancelOne}) {
        SCOPED_TRACE(static_cast<int>(end));
        auto rt = std::make_unique<engine::Runtime>();
        auto timers = std::make_shared<std::vector<Handle>>();
        auto frames = std::make_shared<std::vector<Handle>>();
        auto keys = std::make_shared<std::vector<Handle>>();
        int died = 0;
        constexpr int kEach = 12;
        for (int i = 0; i < kEach; ++i) {
            auto make = [&](bool armsAnother) {
                return std::make_shared<CancelsTheOthers>(rt.get(), timers, frames, keys, &died, armsAnother);
            };
            timers->push_back(rt->performWithDelay(1000 + i, [c = make(i == 0)](const TimerEvent&) {}, -1));
            frames->push_back(rt->addFrameListener([c = make(false)](const engine::FrameEvent&) {}));
            keys->push_back(rt->addKeyListener([c = make(false)](const engine::KeyEvent&) { return false; }));
        }
        switch (end) {
            case End::Reset:
                rt->reset();
                EXPECT_EQ(rt->timerCount(), 0u);
                break;
            case End::Destruction:
                rt.reset();
                break;
            case End::CancelOne:
                // The first one's end takes every other with it.
                EXPECT_TRUE(rt->cancelTimer(timers->front()));
                EXPECT_EQ(rt->timerCount(), 1u);  // the one armed as it died
                rt.reset();
                break;
        }
        EXPECT_EQ(died, 3 * kEach);
    }
}

TEST_F(TimersTest, AFailingCallbackIsKeptAndLoggedOnceWithItsCount) {
    std::vector<std::string> lines;
    auto before = engine::log::setSink([&](engine::log::Level, std::string_view m) {
        if (m.find("error in") != std::string_view::npos) lines.emplace_back(m);
    });
    int heard = 0;
    runtime().setUnhandledErrorListener([&](const engine::ErrorEvent&) { return ++heard > 0; });
    runtime().addFrameListener([](const engine::FrameEvent&) { throw std::runtime_error("every frame"); });
    for (int i = 0; i < 120; ++i) runtime().stepFrame();
    // Distinct failures beyond the cap push out the oldest.
    for (int i = 0; i < 150; ++i) {
        runtime().guard("probe", [i] { throw std::runtime_error("failure " + std::to_string(i)); });
    }
    engine::log::setSink(before);

    EXPECT_EQ(heard, 270);
    ASSERT_EQ(runtime().errors().size(), engine::Runtime::kMaxErrors);
    EXPECT_EQ(runtime().errors().front().errorMessage, "failure 50");
    EXPECT_EQ(runtime().errors().back().errorMessage, "failure 149");
    ASSERT_GE(lines.size(), 3u);
    EXPECT_NE(lines[0].find("every frame"), std::string::npos);
    EXPECT_NE(lines[1].find("every frame (10 times)"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("every frame (100 times)"), std::string::npos) << lines[2];
    EXPECT_EQ(lines.size(), 3u + 150u);
}

// The real driver on the wall clock, kept to a fraction of a second.
TEST_F(TimersTest, TheRealtimeDriverPacesFramesDropsThemAfterAStallAndPollsIoWhileWaiting) {
    using Clock = std::chrono::steady_clock;
    // A short run ends on time with about 60 frames a second.
    auto start = Clock::now();
    runtime().runRealtime(300);
    double wallMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    EXPECT_GE(wallMs, 300);
    EXPECT_LT(wallMs, 600);
    EXPECT_GE(runtime().frameCount(), 12u);
    EXPECT_LE(runtime().frameCount(), 20u);

    // A frame that stalls for 200 ms is not followed by the dozen frames it
    // missed; the clock moves on with the wall.
    runtime().reset();
    std::vector<double> frameTimes;
    runtime().addFrameListener([&](const engine::FrameEvent& e) {
        frameTimes.push_back(e.timeMs);
        if (frameTimes.size() == 3) std::this_thread::sleep_for(std::chrono::milliseconds(200));
    });
    runtime().runRealtime(400);
    ASSERT_GE(frameTimes.size(), 5u);
    EXPECT_LE(frameTimes.size(), 20u);  // 24 at an even pace with catch-up
    EXPECT_GE(frameTimes[3] - frameTimes[2], 150);

    // I/O is polled while the driver waits for the next frame: an answer due
    // after 30 ms is seen within a few milliseconds, not at a frame.
    runtime().reset();
    FakeRequest request(30);
    runtime().addPump(&request);
    Clock::time_point answeredAt{};
    struct Watch : engine::IoPump {
        FakeRequest* request;
        Clock::time_point* at;
        void poll() override {
            if (request->answered && *at == Clock::time_point{}) *at = Clock::now();
        }
        bool hasPending() const override { return false; }
    } watch;
    watch.request = &request;
    watch.at = &answeredAt;
    runtime().addPump(&watch);
    start = Clock::now();
    runtime().performWithDelay(100, [](const TimerEvent&) { runtime().requestExit(0); });
    runtime().runRealtime(1000);
    runtime().removePump(&watch);
    runtime().removePump(&request);
    ASSERT_TRUE(request.answered);
    double answerMs = std::chrono::duration<double, std::milli>(answeredAt - start).count();
    EXPECT_LT(answerMs, 30 + 15);

    // After a stall (a blocking load), a time-out armed by a timer the
    // catch-up fires waits its whole delay on the wall clock.
    runtime().reset();
    Clock::time_point armedAt{}, timedOutAt{};
    runtime().performWithDelay(20, [&](const TimerEvent&) {
        armedAt = Clock::now();
        runtime().performWithDelay(100, [&](const TimerEvent&) {
            timedOutAt = Clock::now();
            runtime().requestExit(0);
        });
    });
    bool stalled = false;
    runtime().addFrameListener([&](const engine::FrameEvent&) {
        if (!std::exchange(stalled, true)) std::this_thread::sleep_for(std::chrono::milliseconds(300));
    });
    runtime().runRealtime(2000);
    ASSERT_NE(timedOutAt, Clock::time_point{});
    const double waitedMs = std::chrono::duration<double, std::milli>(timedOutAt - armedAt).count();
    EXPECT_GE(waitedMs, 95);
}

}  // namespace

// The cost of the timer table with many pending timers: arming, a frame step
// that fires a few of them, and cancelling.
#include <benchmark/benchmark.h>

#include "engine/core/Runtime.h"

namespace {

constexpr int kPending = 100000;

// Repeating timers with periods spread over ten minutes, so the number
// pending stays the same however many frames run.
void armPending(int count) {
    auto& rt = engine::runtime();
    for (int i = 0; i < count; ++i) {
        rt.performWithDelay(1000 + (i * 7919) % 600000, [](const engine::TimerEvent&) {}, -1);
    }
}

void BM_Arm100kTimers(benchmark::State& state) {
    for (auto _ : state) {
        engine::runtime().reset();
        armPending(kPending);
        benchmark::DoNotOptimize(engine::runtime().timerCount());
    }
    state.SetItemsProcessed(state.iterations() * kPending);
}
BENCHMARK(BM_Arm100kTimers)->Unit(benchmark::kMillisecond);

// One frame with 100,000 timers pending, a few hundred of which fall due in it.
void BM_FrameWith100kPending(benchmark::State& state) {
    engine::runtime().reset();
    armPending(kPending);
    engine::runtime().advance(1000);
    for (auto _ : state) {
        engine::runtime().stepFrame();
    }
    state.counters["pending"] = static_cast<double>(engine::runtime().timerCount());
}
BENCHMARK(BM_FrameWith100kPending)->Unit(benchmark::kMicrosecond);

void BM_Cancel100kTimers(benchmark::State& state) {
    std::vector<engine::Handle> handles;
    for (auto _ : state) {
        state.PauseTiming();
        engine::runtime().reset();
        handles.clear();
        for (int i = 0; i < kPending; ++i) {
            handles.push_back(engine::runtime().performWithDelay(1000 + i, [](const engine::TimerEvent&) {}));
        }
        state.ResumeTiming();
        for (auto h : handles) engine::runtime().cancelTimer(h);
    }
    state.SetItemsProcessed(state.iterations() * kPending);
}
BENCHMARK(BM_Cancel100kTimers)->Unit(benchmark::kMillisecond);

}  // namespace

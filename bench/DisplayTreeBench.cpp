// One frame of 10,000 display objects with 1,000 transitions running.
#include <benchmark/benchmark.h>

#include "engine/core/Global.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/input/Input.h"
#include "engine/transition/Transition.h"

namespace {

using namespace engine;

void buildTree(int groups, int perGroup, int transitions) {
    resetApp();
    int made = 0;
    for (int g = 0; g < groups; ++g) {
        auto group = Group::create(stage().sceneLayer().get());
        group->setPosition(g * 3.0, g * 2.0);
        for (int i = 0; i < perGroup; ++i) {
            auto r = Rect::create(group.get(), i * 5.0, i * 4.0, 10, 10);
            if (made < transitions) {
                transition::to(r, {.x = 500, .alpha = 0.5, .rotation = 360, .timeMs = 2000, .iterations = -1});
                ++made;
            }
        }
    }
}

void BM_FrameStep(benchmark::State& state) {
    buildTree(100, 100, 1000);
    for (auto _ : state) runtime().stepFrame();
    state.counters["transitions"] = static_cast<double>(transition::activeCount());
    resetApp();
}
BENCHMARK(BM_FrameStep)->Unit(benchmark::kMicrosecond);

void BM_HitTest(benchmark::State& state) {
    buildTree(100, 100, 0);
    for (auto _ : state) benchmark::DoNotOptimize(input::hitTest(150, 150));
    resetApp();
}
BENCHMARK(BM_HitTest)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

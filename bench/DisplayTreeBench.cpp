// One frame of 10,000 display objects: the frame step with 1,000 transitions
// running, hit tests, and frames drawn whole, mostly off-screen and with one
// object moving. The drawn cases print their ratios to the baselines the
// renderer is held to: a mostly off-screen tree against an empty frame, and
// one moving object against the whole frame.
#include <chrono>
#include <cstdio>
#include <map>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/Global.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/transition/Transition.h"

namespace {

using namespace engine;

constexpr int kWidth = 1280, kHeight = 720;

// `offscreenGroups` of the 100 groups are put far outside the frame; the
// first `omittedGroups` are not made at all.
std::shared_ptr<Rect> buildTree(int groups, int perGroup, int transitions, int offscreenGroups = 0,
                                int omittedGroups = 0) {
    resetApp();
    int made = 0;
    std::shared_ptr<Rect> first;
    for (int g = omittedGroups; g < groups; ++g) {
        auto group = Group::create(stage().sceneLayer().get());
        group->setPosition(g * 3.0 + (g < offscreenGroups ? 4000 : 0), g * 2.0);
        for (int i = 0; i < perGroup; ++i) {
            auto r = Rect::create(group.get(), i * 5.0, i * 4.0, 10, 10);
            r->setFillColor(0.2 + 0.008 * g, 0.5, 0.01 * i);
            if (!first && g >= offscreenGroups) first = r;
            if (made < transitions) {
                transition::to(r, {.x = 500, .alpha = 0.5, .rotation = 360, .timeMs = 2000, .iterations = -1});
                ++made;
            }
        }
    }
    return first;
}

std::map<std::string, double>& timings() {
    static std::map<std::string, double> t;
    return t;
}

void record(benchmark::State& state, const char* name, double totalUs) {
    if (state.iterations() > 0) timings()[name] = totalUs / static_cast<double>(state.iterations());
}

template <class Fn>
double timed(Fn fn) {
    auto start = std::chrono::steady_clock::now();
    fn();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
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

// The cost of a frame with nothing in it: the background and the walk's setup.
void BM_DrawEmpty(benchmark::State& state) {
    resetApp();
    Renderer renderer(Viewport::pixels(kWidth, kHeight));
    double us = 0;
    for (auto _ : state) us += timed([&] { renderer.render(*stage().root()); });
    record(state, "empty", us);
}
BENCHMARK(BM_DrawEmpty)->Unit(benchmark::kMicrosecond);

// Whole frames of the tree with `offscreenGroups` of its 100 groups outside.
void drawWhole(benchmark::State& state, int offscreenGroups, const char* name, int omittedGroups = 0) {
    buildTree(100, 100, 0, offscreenGroups, omittedGroups);
    Renderer renderer(Viewport::pixels(kWidth, kHeight));
    double us = 0;
    for (auto _ : state) us += timed([&] { renderer.render(*stage().root()); });
    record(state, name, us);
    resetApp();
}

void BM_DrawWhole(benchmark::State& state) { drawWhole(state, 0, "whole"); }
BENCHMARK(BM_DrawWhole)->Unit(benchmark::kMicrosecond);

void BM_DrawMostlyOffscreen(benchmark::State& state) { drawWhole(state, 90, "offscreen90"); }
BENCHMARK(BM_DrawMostlyOffscreen)->Unit(benchmark::kMicrosecond);

// Only the tenth that the 90 %-off-screen tree shows: what drawing the
// visible part costs, so the ratio shows what the hidden part adds.
void BM_DrawVisibleTenthAlone(benchmark::State& state) { drawWhole(state, 0, "visibleTenth", 90); }
BENCHMARK(BM_DrawVisibleTenthAlone)->Unit(benchmark::kMicrosecond);

void BM_DrawAllOffscreen(benchmark::State& state) { drawWhole(state, 100, "offscreen100"); }
BENCHMARK(BM_DrawAllOffscreen)->Unit(benchmark::kMicrosecond);

// The frame as the render stage draws it when one rectangle moved.
void BM_DrawOneMoving(benchmark::State& state) {
    auto moving = buildTree(100, 100, 0);
    Renderer renderer(Viewport::pixels(kWidth, kHeight));
    renderer.setTracksChanges(true);
    renderer.render(*stage().root());
    double us = 0;
    int step = 0;
    for (auto _ : state) {
        moving->setX(static_cast<double>(++step % 50));
        us += timed([&] { renderer.renderIfChanged(*stage().root()); });
    }
    record(state, "oneMoving", us);
    resetApp();
}
BENCHMARK(BM_DrawOneMoving)->Unit(benchmark::kMicrosecond);

void printRatios() {
    auto& t = timings();
    auto ratio = [&](const char* a, const char* b) { return t.count(a) && t.count(b) && t[b] > 0 ? t[a] / t[b] : 0.0; };
    std::printf("\nper frame (us): empty %.1f, whole %.1f, 90%% off-screen %.1f, all off-screen %.1f, one moving %.1f\n",
                t["empty"], t["whole"], t["offscreen90"], t["offscreen100"], t["oneMoving"]);
    std::printf("all off-screen / empty frame: %.2fx (goal under 1.5x)\n", ratio("offscreen100", "empty"));
    std::printf("90%% off-screen / empty frame: %.2fx (goal under 1.5x)\n", ratio("offscreen90", "empty"));
    std::printf("90%% off-screen / its visible tenth alone: %.2fx (goal under 1.5x)\n",
                ratio("offscreen90", "visibleTenth"));
    std::printf("90%% off-screen / whole frame: %.2fx\n", ratio("offscreen90", "whole"));
    std::printf("one moving / whole frame: %.3fx (goal under 0.2x)\n", ratio("oneMoving", "whole"));
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printRatios();
    return 0;
}

// Rows inserted one by one into a scroll view, as a list screen fills from a
// server's answer: per row, a list of 10,000 must cost what one of 500 costs.
// Two ways callers build rows: whole and then inserted, or made in the view
// first and filled afterwards. Each figure is the median of nine builds'
// CPU time, divided by the row count; the program prints the ratios.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/Median.h"
#include "engine/core/Global.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/display/Text.h"
#include "engine/widgets/ScrollView.h"

namespace {

using namespace engine;

constexpr int kRuns = 9;
constexpr double kRowStep = 36, kWidth = 600;

double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// A row as a history list draws one: a plate and four columns of text.
void fill(Group& row, int i) {
    Rect::create(&row, 0, 0, kWidth, kRowStep - 4)->setFillColor(0.1, 0.1, 0.1);
    const char* columns[] = {"31.12.2026", "TX-0000000", "ausgezahlt", "1.000 €"};
    for (int c = 0; c < 4; ++c) {
        Text::create(&row, {.text = std::string(columns[c]) + std::to_string(i % 10), .x = -kWidth / 2 + 150.0 * c,
                            .fontSize = 12});
    }
}

std::map<std::string, std::vector<double>>& perRowUs() {
    static std::map<std::string, std::vector<double>> t;
    return t;
}

void insertRows(benchmark::State& state, bool filledFirst) {
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        resetApp();
        auto view = widgets::ScrollView::create(stage().sceneLayer().get(),
                                                {.x = 320, .y = 240, .width = kWidth, .height = 400,
                                                 .horizontalLocked = true});
        state.ResumeTiming();
        double start = cpuMs();
        for (int i = 0; i < rows; ++i) {
            if (filledFirst) {
                auto row = Group::create();
                fill(*row, i);
                row->setPosition(kWidth / 2, kRowStep * (i + 0.5));
                view->insert(row);
            } else {
                auto row = Group::create(view.get());
                row->setPosition(kWidth / 2, kRowStep * (i + 0.5));
                fill(*row, i);
            }
        }
        benchmark::DoNotOptimize(view->scrollHeight());
        double ms = cpuMs() - start;
        perRowUs()[std::string(filledFirst ? "whole" : "filled") + std::to_string(rows)].push_back(ms * 1e3 / rows);
        state.PauseTiming();
        resetApp();
        state.ResumeTiming();
    }
}

void BM_InsertWholeRows(benchmark::State& state) { insertRows(state, true); }
BENCHMARK(BM_InsertWholeRows)->Arg(500)->Arg(10000)->Iterations(kRuns)->Unit(benchmark::kMillisecond);

void BM_InsertRowsThenFill(benchmark::State& state) { insertRows(state, false); }
BENCHMARK(BM_InsertRowsThenFill)->Arg(500)->Arg(10000)->Iterations(kRuns)->Unit(benchmark::kMillisecond);

void printRatios() {
    auto& t = perRowUs();
    for (const char* way : {"whole", "filled"}) {
        double small = median(t[std::string(way) + "500"]), large = median(t[std::string(way) + "10000"]);
        std::printf("%s rows: per row %.2f us at 500, %.2f us at 10,000 (CPU, median of %d): ratio %.2f (goal at most 1.5)\n",
                    way, small, large, kRuns, small > 0 ? large / small : 0.0);
    }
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

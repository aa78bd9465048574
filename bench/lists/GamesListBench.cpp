// The lobby's games list with 4,000 entries beside a bare baseline: a plain
// scroll view holding only as many items as the list keeps made at once.
// Each build fills the list, sets every place up as the lobby does, scrolls
// to the last entry and back to the start; the baseline makes its items,
// sets them up and scrolls the same way. Items are plain stand-ins (a
// thumbnail rectangle and a caption), so the figure is the list's own cost.
// Each figure is the median of nine builds' CPU time; the program prints the
// ratio of the list to the baseline, and of 4,000 entries to 400, and the
// bare view's cost with all 4,000 items for comparison.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/Median.h"
#include "engine/core/Global.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/display/Text.h"
#include "engine/widgets/ScrollView.h"
#include "src/view/scenes/lobby/LobbyItem.h"
#include "src/view/ui/components/gameslist.h"

namespace {

using namespace engine;

constexpr int kRuns = 9;
constexpr double kWidth = 1130, kHeight = 270, kCentre = 105;

double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// A game icon's shape: its group at once, a thumbnail and a caption at init.
class StandInItem : public LobbyItem {
public:
    explicit StandInItem(int i) : group_(Group::create()), index_(i) {}
    const std::shared_ptr<Group>& group() const override { return group_; }
    void init() override {
        auto content = Group::create(group_.get());
        Rect::create(content.get(), 0, 0, itemWidth, itemHeight)->setFillColor(0.3, 0.1, 0.5);
        Text::create(content.get(), {.text = "Game " + std::to_string(index_), .fontSize = 14});
    }
    void onIntoView(int) override { ready = true; }
    void onOutOfView() override {}
    std::string getSlug() const override { return "g" + std::to_string(index_); }
    void removeSelf() override {}

private:
    std::shared_ptr<Group> group_;
    int index_;
};

// Small icons two to a column, every seventh a tall one.
std::pair<double, double> sizeOf(int i) { return i % 7 == 0 ? std::make_pair(230.0, 230.0) : std::make_pair(120.0, 110.0); }

std::map<std::string, std::vector<double>>& timesMs() {
    static std::map<std::string, std::vector<double>> t;
    return t;
}
std::size_t& madeAtOnce() {
    static std::size_t n = 0;
    return n;
}

void BM_GamesList(benchmark::State& state) {
    const int entries = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        resetApp();
        state.ResumeTiming();
        const double start = cpuMs();
        {
            GamesList list(false);
            list.init(kWidth, kHeight, kCentre);
            stage().sceneLayer()->insert(list.view());
            std::vector<GamesList::Entry> content;
            content.reserve(static_cast<std::size_t>(entries));
            for (int i = 0; i < entries; ++i) {
                const auto [w, h] = sizeOf(i);
                content.push_back({.width = w, .height = h, .slug = "g" + std::to_string(i),
                                   .make = [i] { return std::make_shared<StandInItem>(i); }});
            }
            list.fill(std::move(content), {}, false);
            for (std::size_t p = 0; p < list.size(); ++p) list.setUp(p, static_cast<int>(p) + 1, p < 10);
            madeAtOnce() = std::max(madeAtOnce(), list.madePlaces().second - list.madePlaces().first);
            list.scrollToPosition(1e12);
            list.scrollToStart();
            benchmark::DoNotOptimize(list.madePlaces());
            list.destroy();
        }
        timesMs()["list" + std::to_string(entries)].push_back(cpuMs() - start);
        state.PauseTiming();
        resetApp();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GamesList)->Arg(400)->Arg(4000)->Iterations(kRuns)->Unit(benchmark::kMillisecond);

// The same items the list keeps made at once, in a plain scroll view.
void BM_BareScrollView(benchmark::State& state) {
    // 0: as many as the list keeps made at once; else that many.
    const int items = state.range(0) > 0 ? static_cast<int>(state.range(0))
                                         : static_cast<int>(std::max<std::size_t>(madeAtOnce(), 1));
    for (auto _ : state) {
        state.PauseTiming();
        resetApp();
        state.ResumeTiming();
        const double start = cpuMs();
        {
            auto view = widgets::ScrollView::create(stage().sceneLayer().get(),
                                                    {.left = 0, .top = 0, .width = kWidth, .height = kHeight,
                                                     .verticalLocked = true, .scrollBar = false});
            std::vector<std::shared_ptr<StandInItem>> made;
            double x = 8;
            for (int i = 0; i < items; ++i) {
                auto item = std::make_shared<StandInItem>(i);
                std::tie(item->itemWidth, item->itemHeight) = sizeOf(i);
                item->group()->setPosition(x + item->itemWidth / 2, kCentre);
                x += item->itemWidth + 8;
                view->insert(item->group());
                item->init();
                item->onIntoView(i + 1);
                made.push_back(std::move(item));
            }
            view->setScrollWidth(x);
            view->scrollToPosition({.x = kWidth - x, .timeMs = 0});
            view->scrollToPosition({.x = 0, .timeMs = 0});
            benchmark::DoNotOptimize(view->contentPosition());
            view->removeSelf();
        }
        timesMs()[state.range(0) > 0 ? "whole" : "bare"].push_back(cpuMs() - start);
        state.PauseTiming();
        resetApp();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BareScrollView)->Arg(0)->Arg(4000)->Iterations(kRuns)->Unit(benchmark::kMillisecond);

void printRatios() {
    auto& t = timesMs();
    const double small = median(t["list400"]), large = median(t["list4000"]), bare = median(t["bare"]),
                 whole = median(t["whole"]);
    std::printf("games list of 4,000 entries: %.2f ms; bare scroll view with the %zu items the list keeps made at once: "
                "%.2f ms (CPU, median of %d): ratio %.2f\n",
                large, madeAtOnce(), bare, kRuns, bare > 0 ? large / bare : 0.0);
    std::printf("for comparison, the bare scroll view with all 4,000 items: %.2f ms\n", whole);
    std::printf("the whole build, 4,000 entries against 400: %.2f ms against %.2f ms: ratio %.2f\n", large, small,
                small > 0 ? large / small : 0.0);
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

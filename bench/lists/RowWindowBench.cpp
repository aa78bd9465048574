// A list that makes only its rows in view (a row window with its rows'
// pictures), of 100 and of 100,000 rows: the time to open it, the time of a
// drag of one screen, and the time of a jump to the end and back. Rows are
// plain stand-ins (a plate, two captions and a picture slot whose fetch
// never answers), so the figures are the list's own cost. Each figure is
// the median of nine runs' CPU time; the program prints the ratio of
// 100,000 rows to 100 for each (at most 2 is the target) and the most
// display objects alive at once (under 2,000 is the target).
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/Median.h"
#include "engine/core/Global.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/display/Text.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/assetManager/RemoteFiles.h"
#include "utils/kit/EvenRowList.h"
#include "utils/kit/RowPictures.h"

namespace {

using namespace engine;

constexpr int kRuns = 9, kDrags = 10;
constexpr double kWidth = 480, kHeight = 600, kStep = 48;

double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

std::size_t objectsUnder(const DisplayObject& object) {
    std::size_t count = 1;
    if (const auto* group = dynamic_cast<const Group*>(&object))
        for (const auto& child : group->children())
            if (child) count += objectsUnder(*child);
    return count;
}

std::map<std::string, std::vector<double>>& timesMs() {
    static std::map<std::string, std::vector<double>> t;
    return t;
}
std::size_t& mostObjects() {
    static std::size_t n = 0;
    return n;
}

// One list on a fresh app, the fetches of its pictures never answering.
struct List {
    std::shared_ptr<widgets::ScrollView> view;
    std::unique_ptr<kit::EvenRowList> rows;

    explicit List(std::size_t count) {
        remotefiles::setSource({.fetch = [](const remotefiles::Request&, remotefiles::Done, remotefiles::Failed) {},
                                .preload = {},
                                .cachedFile = {}});
        view = widgets::ScrollView::create(stage().sceneLayer().get(),
                                           {.left = 0, .top = 0, .width = kWidth, .height = kHeight,
                                            .horizontalLocked = true, .scrollBar = false});
        rows = std::make_unique<kit::EvenRowList>(
            view, count, kStep / 2, kStep, [](std::size_t i, kit::RowPictures* pictures) {
                auto row = Group::create();
                row->setX(kWidth / 2);
                Rect::create(row.get(), 0, 0, kWidth - 8, kStep - 4)->setFillColor(0.2, 0.1, 0.3);
                Text::create(row.get(), {.text = "Player " + std::to_string(i + 1), .fontSize = 14});
                Text::create(row.get(), {.text = std::to_string((i + 1) * 7), .fontSize = 12});
                auto slot = Group::create(row.get());
                slot->setX(-kWidth / 2 + 30);
                if (pictures)
                    pictures->showRow(i, slot, {.url = "https://127.0.0.1/avatars/" + std::to_string(i) + ".png",
                                                .width = 36, .height = 36});
                return row;
            });
        frame();
    }
    ~List() {
        rows->clear();
        view->removeSelf();
        remotefiles::setSource({});
    }
    void frame() {
        runtime().stepFrame();
        mostObjects() = std::max(mostObjects(), objectsUnder(*stage().sceneLayer()));
    }
    void scrollTo(double y) {
        view->scrollToPosition({.y = y, .timeMs = 0});
        frame();
    }
    double end() const { return std::min(0.0, kHeight - view->scrollHeight()); }
};

enum Phase { Open, Drag, Jump };
const char* kPhase[] = {"open", "drag", "jump"};

void BM_List(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    const auto phase = static_cast<Phase>(state.range(1));
    for (auto _ : state) {
        resetApp();
        double spent = 0;
        if (phase == Open) {
            const double start = cpuMs();
            List list(count);
            spent = cpuMs() - start;
        } else {
            List list(count);
            // Half way down, so each drag finds rows on both sides.
            const double middle = list.end() / 2;
            list.scrollTo(middle);
            const double start = cpuMs();
            if (phase == Drag) {
                // A screen down and back, in turn: each drag moves a whole screen of rows in and out.
                for (int d = 1; d <= kDrags; ++d) list.scrollTo(d % 2 == 1 ? middle - kHeight : middle);
                spent = (cpuMs() - start) / kDrags;
            } else {
                list.scrollTo(list.end());
                list.scrollTo(0);
                spent = cpuMs() - start;
            }
            benchmark::DoNotOptimize(list.view->contentPosition());
        }
        timesMs()[std::string(kPhase[phase]) + std::to_string(count)].push_back(spent);
        resetApp();
    }
}
BENCHMARK(BM_List)
    ->ArgsProduct({{100, 100000}, {Open, Drag, Jump}})
    ->Iterations(kRuns)
    ->Unit(benchmark::kMillisecond);

void printRatios() {
    auto& t = timesMs();
    for (const char* phase : kPhase) {
        const double small = median(t[std::string(phase) + "100"]), large = median(t[std::string(phase) + "100000"]);
        std::printf("%s: 100,000 rows %.3f ms against 100 rows %.3f ms (CPU, median of %d): ratio %.2f (target at most 2)\n",
                    phase, large, small, kRuns, small > 0 ? large / small : 0.0);
    }
    std::printf("most display objects alive at once: %zu (target under 2,000)\n", mostObjects());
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

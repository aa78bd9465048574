/*
 * Times the measuring, drawing and blurring of text: a string that changes on each pass against a
 * repeated one, plain text against glowing text, and a blur over a 512 x 512 buffer. The measuring
 * and drawing cases share one metrics object, so what it holds carries over between them. The
 * drawing cases leave their mean times in a map, which main reads once the benchmarks have run to
 * print the ratio.
 */
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/text/Blur.h"
#include "engine/text/FontCatalog.h"
#include "engine/text/PangoTextMetrics.h"
#include "engine/text/TextRenderer.h"

namespace {

engine::PangoTextMetrics& metrics() {
    // Declared before the metrics built on it: function statics are destroyed in reverse order, so
    // the catalog outlives them.
    static engine::FontCatalog catalog(engine::FontCatalogOptions{{}, {"/usr/share/fonts"}});
    static engine::PangoTextMetrics m(catalog);
    return m;
}

engine::TextStyle style() {
    engine::TextStyle s;
    s.font = "Lato-Black";
    s.fontSize = 24;
    s.wrapWidth = 200;
    return s;
}

// A new layout each time: the cost of a text whose content changes every frame.
void BM_MeasureUncached(benchmark::State& state) {
    std::uint64_t n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(metrics().measure("Win " + std::to_string(n++) + " coins today!", style()));
    }
}
BENCHMARK(BM_MeasureUncached);

void BM_MeasureCached(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(metrics().measure("Win 1,000,000 coins today!", style()));
}
BENCHMARK(BM_MeasureCached);

std::map<std::string, double>& timings() {
    static std::map<std::string, double> t;
    return t;
}

// The same text with and without its glow: the glow's cost is the ratio.
void renderText(benchmark::State& state, bool glowing, const char* name) {
    engine::TextRenderer renderer(metrics());
    engine::TextLook look;
    look.fill = engine::TextPaint::gradient({1, 0.9, 0, 1}, {1, 0.7, 0, 1}, engine::GradientDirection::Down);
    if (glowing) look.glow = engine::TextGlow{{0, 0, 0, 1}, 10, 7, 1, 0.4};
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) benchmark::DoNotOptimize(renderer.render("Win 1,000,000 coins today!", style(), look, 2));
    double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    // The library may call a benchmark several times with growing iteration counts; each call
    // overwrites the entry, so the last run's mean stands.
    if (state.iterations() > 0) timings()[name] = us / static_cast<double>(state.iterations());
}

void BM_RenderPlainText(benchmark::State& state) { renderText(state, false, "plain"); }
BENCHMARK(BM_RenderPlainText);

void BM_RenderGlowingText(benchmark::State& state) { renderText(state, true, "glowing"); }
BENCHMARK(BM_RenderGlowingText);

void BM_Blur512(benchmark::State& state) {
    std::vector<std::uint32_t> pixels(512 * 512, 0x80402010u);
    for (auto _ : state) {
        // The buffer is not refilled, so each pass starts from what the last one left.
        engine::blurArgb({reinterpret_cast<std::uint8_t*>(pixels.data()), 512, 512, 512 * 4}, 8, 8);
    }
}
BENCHMARK(BM_Blur512);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    auto& t = timings();
    // A filter on the command line can leave either case out. The counts are checked first,
    // because indexing the map would insert a zero for a missing name.
    if (t.count("plain") && t.count("glowing") && t["plain"] > 0)
        std::printf("\nglowing text %.0f us, plain %.0f us: %.2fx the plain text\n", t["glowing"], t["plain"],
                    t["glowing"] / t["plain"]);
    return 0;
}

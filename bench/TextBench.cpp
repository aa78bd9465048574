#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/text/Blur.h"
#include "engine/text/FontCatalog.h"
#include "engine/text/PangoTextMetrics.h"
#include "engine/text/TextRenderer.h"

namespace {

engine::PangoTextMetrics& metrics() {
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

void BM_RenderGlowingText(benchmark::State& state) {
    engine::TextRenderer renderer(metrics());
    engine::TextLook look;
    look.fill = engine::TextPaint::gradient({1, 0.9, 0, 1}, {1, 0.7, 0, 1}, engine::GradientDirection::Down);
    look.glow = engine::TextGlow{{0, 0, 0, 1}, 10, 7, 1, 0.4};
    for (auto _ : state) benchmark::DoNotOptimize(renderer.render("Win 1,000,000 coins today!", style(), look, 2));
}
BENCHMARK(BM_RenderGlowingText);

void BM_Blur512(benchmark::State& state) {
    std::vector<std::uint32_t> pixels(512 * 512, 0x80402010u);
    for (auto _ : state) {
        engine::blurArgb({reinterpret_cast<std::uint8_t*>(pixels.data()), 512, 512, 512 * 4}, 8, 8);
    }
}
BENCHMARK(BM_Blur512);

}  // namespace

BENCHMARK_MAIN();

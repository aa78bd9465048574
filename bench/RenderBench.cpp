// One 1280x720 frame of 300 icons with captions drawn from the display tree,
// against bare cairo painting the same 300 pictures already scaled to their
// size on screen.
#include <sys/resource.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <cairo.h>
#include <fmt/format.h>

#include "engine/core/Global.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/display/Text.h"
#include "engine/files/FileSystem.h"
#include "engine/render/Picture.h"
#include "engine/render/PictureCache.h"
#include "engine/render/Renderer.h"
#include "engine/scene/DisplayMetrics.h"

namespace {

namespace fs = std::filesystem;

constexpr int kIcons = 300, kColumns = 20, kPictures = 30;
constexpr int kPicturePixels = 80;  // shown at half: 40 content units
constexpr double kScale = 2.25;     // 1280x720 over 568.9x320 content units

// Resource pictures: a gradient disc on a rounded card, one look per file.
const fs::path& resourceDir() {
    // Drawn once per process, on the first call; later calls only return the path. A directory
    // left by an earlier run is reused and its icons are overwritten.
    static fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / "glimmora-render-bench";
        fs::create_directories(d / "icons");
        for (int i = 0; i < kPictures; ++i) {
            cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kPicturePixels, kPicturePixels);
            cairo_t* cr = cairo_create(s);
            cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, kPicturePixels, kPicturePixels);
            // The divisors keep each component within 0 to 1: i % 5 over 4, i % 3 over 2, i % 7
            // over 6. As 3, 5 and 7 share no factor, no two of the 30 icons get the same pair of
            // colours.
            cairo_pattern_add_color_stop_rgb(p, 0, (i % 5) / 4.0, 0.3, 1 - (i % 3) / 2.0);
            cairo_pattern_add_color_stop_rgb(p, 1, 0.1, (i % 7) / 6.0, 0.2);
            cairo_set_source(cr, p);
            cairo_arc(cr, kPicturePixels / 2.0, kPicturePixels / 2.0, kPicturePixels / 2.0 - 2, 0, 2 * M_PI);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
            cairo_destroy(cr);
            cairo_surface_write_to_png(s, (d / fmt::format("icons/icon{}.png", i)).c_str());
            cairo_surface_destroy(s);
        }
        return d;
    }();
    return dir;
}

engine::Point cell(int i) {
    double w = 568.888 / kColumns, h = 320.0 / (kIcons / kColumns);
    return {w * (i % kColumns + 0.5), h * (i / kColumns + 0.4)};
}

void buildTree(bool captions = true) {
    engine::resetApp();
    engine::files().setResourceDir(resourceDir());
    engine::setDisplayMetrics(engine::DisplayMetrics{});
    for (int i = 0; i < kIcons; ++i) {
        auto icon = engine::Group::create(engine::stage().sceneLayer().get());
        engine::Point at = cell(i);
        icon->setPosition(at.x, at.y);
        auto image = engine::Image::create(icon.get(), fmt::format("icons/icon{}.png", i % kPictures),
                                           engine::BaseDir::Resource, kPicturePixels / 2.0, kPicturePixels / 2.0);
        image->setScale(0.5, 0.5);  // 20 units: the cells are small
        auto caption = engine::Text::create(
            icon.get(), {.text = fmt::format("Game {}", i), .x = 0, .y = 9, .fontSize = 5, .align = engine::TextAlign::Center});
        caption->setFillColor(1, 1, 1);
        // Captions are created even when they are not to be shown, so both arguments build a tree
        // with the same number of objects and differ in what is drawn.
        caption->setVisible(captions);
    }
}

// Linux reports ru_maxrss in KiB, hence the 1024. It is the high-water mark of the whole process
// and does not fall again, so the figure of one benchmark includes whatever ran before it; to
// compare two, run each in a process of its own.
double peakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// Arg 1: icons with captions; 0: the pictures alone, as the bare frame.
void BM_TreeFrame(benchmark::State& state) {
    buildTree(state.range(0) != 0);
    engine::Renderer renderer(engine::Viewport::fromMetrics(engine::displayMetrics()));
    renderer.render(*engine::stage().root());  // fills the caches
    // The counters start after the warm-up frame, so "scales" tells of pictures scaled again
    // during the measured frames, not of the first filling.
    engine::pictureCache().resetCounters();
    for (auto _ : state) renderer.render(*engine::stage().root());
    const auto& stats = engine::pictureCache().stats();
    state.counters["scaledHits/frame"] = static_cast<double>(stats.scaledHits) / static_cast<double>(state.iterations());
    state.counters["scales"] = static_cast<double>(stats.scales);
    state.counters["cacheMB"] = static_cast<double>(stats.bytes) / 1e6;
    state.counters["peakRssMB"] = peakRssMb();
}
BENCHMARK(BM_TreeFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// Frames where one icon moves: the tree is drawn again, nothing is laid out.
void BM_TreeFrameOneIconMoving(benchmark::State& state) {
    buildTree();
    engine::Renderer renderer(engine::Viewport::fromMetrics(engine::displayMetrics()));
    renderer.render(*engine::stage().root());
    auto& moving = *engine::stage().sceneLayer()->child(0);
    int n = 0;
    for (auto _ : state) {
        // x runs from 10 to 29 and wraps, so it differs from the value before it in each
        // iteration; setting the same x twice would leave nothing moved.
        moving.setX(10 + (n++ % 20));
        benchmark::DoNotOptimize(renderer.renderIfChanged(*engine::stage().root()));
    }
}
BENCHMARK(BM_TreeFrameOneIconMoving)->Unit(benchmark::kMillisecond);

// Nothing in the tree is touched after the first frame, so this is what a call costs on an idle
// screen. It sets no unit and is reported in nanoseconds, unlike its neighbours in milliseconds.
void BM_TreeFrameUnchanged(benchmark::State& state) {
    buildTree();
    engine::Renderer renderer(engine::Viewport::fromMetrics(engine::displayMetrics()));
    renderer.render(*engine::stage().root());
    for (auto _ : state) benchmark::DoNotOptimize(renderer.renderIfChanged(*engine::stage().root()));
}
BENCHMARK(BM_TreeFrameUnchanged);

// Bare cairo: the pictures scaled beforehand, each painted one to one.
void paintBare(benchmark::State& state, bool prescaled) {
    // 80 pixels are 40 units, halved by the icon's scale to 20, at 2.25 pixels per unit: 45
    // pixels. It must follow the size and scale set in buildTree, or the two frames no longer show
    // the same thing.
    const double shown = kPicturePixels / 2.0 * 0.5 * kScale;  // pixels on screen
    std::vector<cairo_surface_t*> sources;
    for (int i = 0; i < kPictures; ++i) {
        auto path = resourceDir() / fmt::format("icons/icon{}.png", i);
        cairo_surface_t* full = cairo_image_surface_create_from_png(path.c_str());
        // Either way `sources` ends up owning one surface per picture, released after the loop:
        // the full one here, or below a 45 x 45 copy, whose full original is freed at once.
        if (!prescaled) {
            sources.push_back(full);
            continue;
        }
        int size = static_cast<int>(std::lround(shown));
        cairo_surface_t* small = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
        cairo_t* cr = cairo_create(small);
        cairo_scale(cr, size / static_cast<double>(kPicturePixels), size / static_cast<double>(kPicturePixels));
        cairo_set_source_surface(cr, full, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_destroy(full);
        sources.push_back(small);
    }
    cairo_surface_t* frame = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1280, 720);
    for (auto _ : state) {
        cairo_t* cr = cairo_create(frame);
        cairo_set_source_rgb(cr, 0, 0, 0);
        // The frame surface is reused, so the black paint also wipes the previous iteration's
        // icons.
        cairo_paint(cr);
        for (int i = 0; i < kIcons; ++i) {
            engine::Point at = cell(i);
            // The top left corner: the centre in pixels less half the shown size, rounded so that
            // a prescaled picture falls exactly on the pixel grid and needs no resampling. Icon 0
            // lands at (9, -3), its top three rows clipped by the frame.
            double x = std::round(at.x * kScale - shown / 2), y = std::round(at.y * kScale - shown / 2);
            if (prescaled) {
                cairo_set_source_surface(cr, sources[static_cast<std::size_t>(i % kPictures)], x, y);
            } else {
                // Without the save and restore the scale would multiply from icon to icon. The
                // translation comes before the scale, so x and y stay in frame pixels.
                cairo_save(cr);
                cairo_translate(cr, x, y);
                cairo_scale(cr, shown / kPicturePixels, shown / kPicturePixels);
                cairo_set_source_surface(cr, sources[static_cast<std::size_t>(i % kPictures)], 0, 0);
                // The filter belongs to the source pattern, and setting a source surface makes a
                // new one, so it has to be set again after each source.
                cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
            }
            cairo_paint(cr);
            if (!prescaled) cairo_restore(cr);
        }
        cairo_destroy(cr);
        // Drawing that cairo may still hold back is completed inside the timed iteration.
        cairo_surface_flush(frame);
    }
    cairo_surface_destroy(frame);
    for (auto* s : sources) cairo_surface_destroy(s);
    state.counters["peakRssMB"] = peakRssMb();
}

void BM_BareCairoPrescaled(benchmark::State& state) { paintBare(state, true); }
BENCHMARK(BM_BareCairoPrescaled)->Unit(benchmark::kMillisecond);

// Resamples from 80 to 45 pixels at each of the 300 paints: the cost that keeping scaled pictures
// avoids.
void BM_BareCairoScalingEachPaint(benchmark::State& state) { paintBare(state, false); }
BENCHMARK(BM_BareCairoScalingEachPaint)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

#include "engine/text/Blur.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <cairo.h>

namespace engine {
namespace {

// Widths of three boxes whose repeated blur has variance sigma^2.
void boxWidths(double sigma, int widths[3]) {
    const int n = 3;
    double ideal = std::sqrt(12.0 * sigma * sigma / n + 1.0);
    int lower = static_cast<int>(std::floor(ideal));
    if (lower % 2 == 0) --lower;
    lower = std::max(lower, 1);
    int upper = lower + 2;
    double m = (12.0 * sigma * sigma - n * lower * lower - 4.0 * n * lower - 3.0 * n) / (-4.0 * lower - 4.0);
    int smaller = static_cast<int>(std::lround(m));
    for (int i = 0; i < n; ++i) widths[i] = i < smaller ? lower : upper;
}

// One box blur of width 2r+1 along a line of `count` pixels `step` bytes
// apart, transparent beyond both ends.
void boxLine(std::uint8_t* line, int count, int step, int r, std::vector<std::uint8_t>& scratch) {
    scratch.resize(static_cast<std::size_t>(count) * 4);
    for (int i = 0; i < count; ++i) {
        std::copy_n(line + static_cast<std::ptrdiff_t>(i) * step, 4, scratch.data() + static_cast<std::size_t>(i) * 4);
    }
    const int width = 2 * r + 1;
    int sum[4] = {0, 0, 0, 0};
    for (int i = 0; i <= std::min(r, count - 1); ++i) {
        for (int c = 0; c < 4; ++c) sum[c] += scratch[static_cast<std::size_t>(i) * 4 + c];
    }
    for (int i = 0; i < count; ++i) {
        std::uint8_t* out = line + static_cast<std::ptrdiff_t>(i) * step;
        for (int c = 0; c < 4; ++c) out[c] = static_cast<std::uint8_t>((sum[c] + width / 2) / width);
        int enter = i + r + 1;
        int leave = i - r;
        for (int c = 0; c < 4; ++c) {
            if (enter < count) sum[c] += scratch[static_cast<std::size_t>(enter) * 4 + c];
            if (leave >= 0) sum[c] -= scratch[static_cast<std::size_t>(leave) * 4 + c];
        }
    }
}

void blurAxis(ArgbPixels p, double sigma, bool horizontal) {
    if (!(sigma >= 0.5)) return;
    int widths[3];
    boxWidths(sigma, widths);
    std::vector<std::uint8_t> scratch;
    const int lines = horizontal ? p.height : p.width;
    const int count = horizontal ? p.width : p.height;
    const int step = horizontal ? 4 : p.stride;
    for (int w : widths) {
        const int r = (w - 1) / 2;
        if (r == 0) continue;
        for (int l = 0; l < lines; ++l) {
            std::uint8_t* line = horizontal ? p.data + static_cast<std::ptrdiff_t>(l) * p.stride
                                            : p.data + static_cast<std::ptrdiff_t>(l) * 4;
            boxLine(line, count, step, r, scratch);
        }
    }
}

}  // namespace

void blurArgb(ArgbPixels pixels, double sigmaX, double sigmaY) {
    if (!pixels.data || pixels.width <= 0 || pixels.height <= 0) return;
    blurAxis(pixels, sigmaX, true);
    blurAxis(pixels, sigmaY, false);
}

void blurSurface(_cairo_surface* image, double sigmaX, double sigmaY) {
    if (!image || cairo_surface_get_type(image) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(image) != CAIRO_FORMAT_ARGB32) {
        return;
    }
    cairo_surface_flush(image);
    blurArgb({cairo_image_surface_get_data(image), cairo_image_surface_get_width(image),
              cairo_image_surface_get_height(image), cairo_image_surface_get_stride(image)},
             sigmaX, sigmaY);
    cairo_surface_mark_dirty(image);
}

double kernelSigma(double kernelSize, double sigma) {
    if (!(kernelSize > 0) || !(sigma > 0)) return 0;
    return std::min(sigma, kernelSize / std::sqrt(12.0));
}

}  // namespace engine

#include "engine/text/Blur.h"

#include <algorithm>
#include <cmath>
#include <cstring>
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

// Rounded division by a box's width without a divide per byte, exact for
// every sum a box of bytes can reach: a 32-bit product for boxes narrower
// than 256 (what vector registers take best), a 64-bit one beyond.
template <class Wide, int Shift>
class Divider {
public:
    explicit Divider(int width)
        : half_(static_cast<Wide>(width / 2)),
          factor_(static_cast<Wide>(((Wide{1} << Shift) + static_cast<Wide>(width) - 1) / static_cast<Wide>(width))) {}
    std::uint8_t operator()(int sum) const {
        return static_cast<std::uint8_t>(((static_cast<Wide>(sum) + half_) * factor_) >> Shift);
    }

private:
    Wide half_;
    Wide factor_;
};
using NarrowDivider = Divider<std::uint32_t, 24>;
using WideDivider = Divider<std::uint64_t, 32>;

// Rows of bytes: `rowBytes` used bytes per row, `channels` interleaved
// channels per pixel (1 or 4).
struct Plane {
    std::uint8_t* data;
    int rowBytes;
    int rows;
    int stride;
    int channels;
};

// Copies pixels of `size` bytes from a `width` x `height` picture to its
// transpose, in tiles so both sides stay in the cache.
template <int Size>
void transpose(const std::uint8_t* src, int srcStride, int width, int height, std::uint8_t* dst, int dstStride) {
    constexpr int kTile = 32;
    for (int y0 = 0; y0 < height; y0 += kTile)
        for (int x0 = 0; x0 < width; x0 += kTile) {
            const int y1 = std::min(height, y0 + kTile), x1 = std::min(width, x0 + kTile);
            for (int y = y0; y < y1; ++y) {
                const std::uint8_t* row = src + static_cast<std::ptrdiff_t>(y) * srcStride;
                for (int x = x0; x < x1; ++x)
                    std::memcpy(dst + static_cast<std::ptrdiff_t>(x) * dstStride + y * Size, row + x * Size, Size);
            }
        }
}

// One box blur of width 2r+1 down each column, transparent beyond both
// ends; every pass reads what it started with. Every byte of a row is a column of its own,
// and the pass runs a row at a time with a running sum per column, so it
// reads and writes memory in order.
template <class Divide>
void boxColumns(const Plane& p, int r, std::vector<std::uint8_t>& scratch, std::vector<int>& sums) {
    const int n = p.rowBytes;
    const Divide divide(2 * r + 1);
    scratch.resize(static_cast<std::size_t>(n) * static_cast<std::size_t>(p.rows));
    for (int y = 0; y < p.rows; ++y)
        std::memcpy(scratch.data() + static_cast<std::ptrdiff_t>(y) * n, p.data + static_cast<std::ptrdiff_t>(y) * p.stride,
                    static_cast<std::size_t>(n));
    auto in = [&](int y) { return scratch.data() + static_cast<std::ptrdiff_t>(y) * n; };
    sums.assign(static_cast<std::size_t>(n), 0);
    // Rows and sums never overlap; saying so lets the loops run in vector registers.
    int* __restrict sum = sums.data();
    for (int y = 0; y <= std::min(r, p.rows - 1); ++y) {
        const std::uint8_t* __restrict row = in(y);
        for (int x = 0; x < n; ++x) sum[x] += row[x];
    }
    for (int y = 0; y < p.rows; ++y) {
        std::uint8_t* __restrict out = p.data + static_cast<std::ptrdiff_t>(y) * p.stride;
        for (int x = 0; x < n; ++x) out[x] = divide(sum[x]);
        const int enter = y + r + 1, leave = y - r;
        const std::uint8_t* __restrict adding = enter < p.rows ? in(enter) : nullptr;
        const std::uint8_t* __restrict dropping = leave >= 0 ? in(leave) : nullptr;
        if (adding && dropping) {
            for (int x = 0; x < n; ++x) sum[x] += adding[x] - dropping[x];
        } else if (adding) {
            for (int x = 0; x < n; ++x) sum[x] += adding[x];
        } else if (dropping) {
            for (int x = 0; x < n; ++x) sum[x] -= dropping[x];
        }
    }
}

void boxColumns(const Plane& p, int r, std::vector<std::uint8_t>& scratch, std::vector<int>& sums) {
    if (2 * r + 1 < 256) {
        boxColumns<NarrowDivider>(p, r, scratch, sums);
    } else {
        boxColumns<WideDivider>(p, r, scratch, sums);
    }
}

void transposePixels(int channels, const std::uint8_t* src, int srcStride, int width, int height, std::uint8_t* dst,
                     int dstStride) {
    if (channels == 4) {
        transpose<4>(src, srcStride, width, height, dst, dstStride);
    } else {
        transpose<1>(src, srcStride, width, height, dst, dstStride);
    }
}

void blurPlane(const Plane& p, double sigmaX, double sigmaY) {
    if (!p.data || p.rowBytes <= 0 || p.rows <= 0) return;
    std::vector<std::uint8_t> scratch;
    std::vector<int> sums;
    int widths[3];
    if (sigmaX >= 0.5) {
        // Along the rows through the transposed picture, where they are
        // columns: a running sum along a row is one long chain of additions,
        // down the columns it is a row of independent ones.
        const int count = p.rowBytes / p.channels;
        std::vector<std::uint8_t> turned(static_cast<std::size_t>(count) * static_cast<std::size_t>(p.rows) *
                                         static_cast<std::size_t>(p.channels));
        const Plane t{turned.data(), p.rows * p.channels, count, p.rows * p.channels, p.channels};
        transposePixels(p.channels, p.data, p.stride, count, p.rows, t.data, t.stride);
        boxWidths(sigmaX, widths);
        for (int w : widths) {
            const int r = (w - 1) / 2;
            if (r > 0) boxColumns(t, r, scratch, sums);
        }
        transposePixels(p.channels, t.data, t.stride, p.rows, count, p.data, p.stride);
    }
    if (sigmaY >= 0.5) {
        boxWidths(sigmaY, widths);
        for (int w : widths) {
            const int r = (w - 1) / 2;
            if (r > 0) boxColumns(p, r, scratch, sums);
        }
    }
}

}  // namespace

void blurArgb(ArgbPixels pixels, double sigmaX, double sigmaY) {
    if (pixels.width <= 0) return;
    blurPlane({pixels.data, pixels.width * 4, pixels.height, pixels.stride, 4}, sigmaX, sigmaY);
}

void blurAlpha(AlphaPixels pixels, double sigmaX, double sigmaY) {
    blurPlane({pixels.data, pixels.width, pixels.height, pixels.stride, 1}, sigmaX, sigmaY);
}

void blurSurface(_cairo_surface* image, double sigmaX, double sigmaY) {
    if (!image || cairo_surface_get_type(image) != CAIRO_SURFACE_TYPE_IMAGE) return;
    const cairo_format_t format = cairo_image_surface_get_format(image);
    if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_A8) return;
    cairo_surface_flush(image);
    std::uint8_t* data = cairo_image_surface_get_data(image);
    const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    if (format == CAIRO_FORMAT_A8) {
        blurAlpha({data, w, h, stride}, sigmaX, sigmaY);
    } else {
        blurArgb({data, w, h, stride}, sigmaX, sigmaY);
    }
    cairo_surface_mark_dirty(image);
}

double kernelSigma(double kernelSize, double sigma) {
    if (!(kernelSize > 0) || !(sigma > 0)) return 0;
    return std::min(sigma, kernelSize / std::sqrt(12.0));
}

}  // namespace engine

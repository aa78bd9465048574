/*
 * Turns a rendered text image back into numbers a test can compare. Both functions read the cairo
 * surface's 32-bit pixels and convert between device pixels and content units: divide by the
 * device scale, then take off the margin, or the reverse.
 */
#include "tests/engine/text/TextTestSupport.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <cairo.h>

namespace {

std::uint32_t rawPixel(const engine::TextImage& image, int px, int py) {
    cairo_surface_t* s = image.surface();
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    return reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(py) * stride)[px];
}

}  // namespace

InkBox inkOf(const engine::TextImage& image, int alphaThreshold) {
    InkBox box;
    // The limits start inside out, so the first inked pixel sets all four; maxX still at -1 means
    // there was none.
    int minX = image.pixelWidth(), minY = image.pixelHeight(), maxX = -1, maxY = -1;
    for (int y = 0; y < image.pixelHeight(); ++y) {
        for (int x = 0; x < image.pixelWidth(); ++x) {
            if (static_cast<int>(rawPixel(image, x, y) >> 24) > alphaThreshold) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    if (maxX < 0) return box;
    const double s = image.deviceScale();
    box.empty = false;
    box.left = minX / s - image.margins().left;
    // The + 1 takes the pixel's far edge: at scale 2 with a margin of 5, maxX 29 gives 30 / 2 - 5
    // = 10.
    box.right = (maxX + 1) / s - image.margins().left;
    box.top = minY / s - image.margins().top;
    box.bottom = (maxY + 1) / s - image.margins().top;
    return box;
}

engine::Rgba pixelAt(const engine::TextImage& image, double x, double y) {
    const double s = image.deviceScale();
    // A point outside the image reads the nearest border pixel.
    int px = std::clamp(static_cast<int>(std::floor((x + image.margins().left) * s)), 0, image.pixelWidth() - 1);
    int py = std::clamp(static_cast<int>(std::floor((y + image.margins().top) * s)), 0, image.pixelHeight() - 1);
    std::uint32_t p = rawPixel(image, px, py);
    double a = (p >> 24) / 255.0;
    // Colours are stored multiplied by alpha; this return keeps the division below from dividing
    // by zero.
    if (a == 0) return {0, 0, 0, 0};
    return {((p >> 16) & 0xFF) / 255.0 / a, ((p >> 8) & 0xFF) / 255.0 / a, (p & 0xFF) / 255.0 / a, a};
}

/*
 * Wraps a cairo image surface as a picture whose pixels cairo, pixman and plain loops can all
 * reach. The factories funnel into adopt, which checks the surface before a Picture takes it over.
 * Cairo and pixman work on the same memory, so access through data() flushes cairo first and a
 * write must be followed by markDirty().
 */
#include "engine/render/Picture.h"

#include <cstring>

#include <cairo.h>
#include <pixman.h>

namespace engine {

std::shared_ptr<Picture> Picture::create(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    return adopt(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
}

std::shared_ptr<Picture> Picture::createAlpha(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    return adopt(cairo_image_surface_create(CAIRO_FORMAT_A8, width, height));
}

// The caller gives up its reference whether this succeeds or not, so it must not destroy the
// surface after a null result.
std::shared_ptr<Picture> Picture::adopt(cairo_surface_t* surface) {
    if (!surface) return nullptr;
    // Cairo reports a failed creation through an error surface rather than a null pointer, so the
    // status is tested before type and format.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE ||
        (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32 &&
         cairo_image_surface_get_format(surface) != CAIRO_FORMAT_A8)) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    // make_shared needs a public constructor; the private Key keeps outsiders from calling it past
    // the checks above.
    return std::make_shared<Picture>(Key{}, surface);
}

Picture::Picture(Key, cairo_surface_t* surface)
    : surface_(surface),
      width_(cairo_image_surface_get_width(surface)),
      height_(cairo_image_surface_get_height(surface)),
      stride_(cairo_image_surface_get_stride(surface)),
      alphaOnly_(cairo_image_surface_get_format(surface) == CAIRO_FORMAT_A8) {}

Picture::~Picture() {
    // The pixman image points into the surface's pixels, so it goes before they do.
    if (pixman_) pixman_image_unref(pixman_);
    cairo_surface_destroy(surface_);
}

pixman_image_t* Picture::pixmanImage() const {
    if (!pixman_) {
        cairo_surface_flush(surface_);
        // No pixels are copied: writes through this image land in the surface. Flushing happens
        // just on the first call, so later users must flush pending cairo drawing themselves.
        pixman_ = pixman_image_create_bits(alphaOnly_ ? PIXMAN_a8 : PIXMAN_a8r8g8b8, width_, height_,
                                           reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface_)),
                                           stride_);
    }
    return pixman_;
}

std::uint8_t* Picture::data() {
    cairo_surface_flush(surface_);
    return cairo_image_surface_get_data(surface_);
}

const std::uint8_t* Picture::data() const {
    cairo_surface_flush(surface_);
    return cairo_image_surface_get_data(surface_);
}

void Picture::markDirty() { cairo_surface_mark_dirty(surface_); }

Color Picture::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    if (alphaOnly_) return {0, 0, 0, data()[static_cast<std::size_t>(y) * static_cast<std::size_t>(stride_) + static_cast<std::size_t>(x)] / 255.0};
    std::uint32_t argb;
    std::memcpy(&argb, data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride_) + 4 * static_cast<std::size_t>(x), 4);
    double a = ((argb >> 24) & 0xff) / 255.0;
    // Avoids dividing by zero below; a fully transparent pixel has no colour to recover.
    if (a == 0) return {0, 0, 0, 0};
    // Undoes the premultiplication: red 64 stored with alpha 128 comes back as 0.5.
    auto channel = [&](int shift) { return ((argb >> shift) & 0xff) / 255.0 / a; };
    return {channel(16), channel(8), channel(0), a};
}

bool Picture::isOpaque() const {
    const std::uint8_t* rows = data();
    for (int y = 0; y < height_; ++y) {
        // Rows are stepped by stride, which may exceed the pixel bytes; padding is not inspected,
        // since it would not be opaque.
        const std::uint8_t* row = rows + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride_);
        if (alphaOnly_) {
            for (int x = 0; x < width_; ++x)
                if (row[x] != 0xff) return false;
            continue;
        }
        for (int x = 0; x < width_; ++x) {
            std::uint32_t argb;
            std::memcpy(&argb, row + 4 * x, 4);
            if ((argb >> 24) != 0xff) return false;
        }
    }
    return true;
}

void Picture::clear() {
    // Zero bytes mean transparent in both formats.
    std::memset(data(), 0, byteSize());
    markDirty();
}

std::shared_ptr<Picture> Picture::copy() const {
    auto other = alphaOnly_ ? createAlpha(width_, height_) : create(width_, height_);
    if (!other) return nullptr;
    std::memcpy(other->data(), data(), byteSize());
    other->markDirty();
    return other;
}

}  // namespace engine

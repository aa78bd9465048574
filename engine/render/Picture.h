#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/display/Color.h"

struct _cairo_surface;
union pixman_image;

namespace engine {

// A picture in memory: a cairo image surface of premultiplied 32-bit ARGB
// pixels, owned by this object. Frames, decoded files, scaled copies,
// snapshots and text images are all pictures. Masks and plain-coloured
// texts keep only their coverage: one alpha byte per pixel.
class Picture {
    struct Key {
        explicit Key() = default;
    };

public:
    // A transparent picture; null for a size the system cannot allocate.
    static std::shared_ptr<Picture> create(int width, int height);
    // Coverage only (cairo's A8 format).
    static std::shared_ptr<Picture> createAlpha(int width, int height);
    // Takes over an ARGB32 or A8 image surface (one reference); null when it
    // is neither or is in an error state (the reference is dropped then).
    static std::shared_ptr<Picture> adopt(_cairo_surface* surface);

    Picture(Key, _cairo_surface* surface);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    int stride() const { return stride_; }
    bool isAlphaOnly() const { return alphaOnly_; }
    std::size_t byteSize() const { return static_cast<std::size_t>(stride_) * static_cast<std::size_t>(height_); }
    _cairo_surface* surface() const { return surface_; }

    // Raw rows for per-pixel work; call markDirty() after writing through it
    // (cairo may hold its own copy of changed regions otherwise).
    std::uint8_t* data();
    const std::uint8_t* data() const;
    void markDirty();

    // The colour at a pixel with straight alpha (black for coverage only);
    // transparent outside.
    Color pixel(int x, int y) const;
    // Whether every pixel is fully opaque.
    bool isOpaque() const;
    void clear();

    std::shared_ptr<Picture> copy() const;

    // The same pixels as a pixman image, for compositing without cairo's
    // per-call setup (made on first use, owned by this picture).
    pixman_image* pixmanImage() const;

private:
    _cairo_surface* surface_;
    int width_ = 0, height_ = 0, stride_ = 0;
    bool alphaOnly_ = false;
    mutable pixman_image* pixman_ = nullptr;
};

}  // namespace engine

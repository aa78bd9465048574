#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/display/Color.h"

struct _cairo_surface;

namespace engine {

// A picture in memory: a cairo image surface of premultiplied 32-bit ARGB
// pixels, owned by this object. Frames, decoded files, scaled copies,
// snapshots and text images are all pictures.
class Picture {
    struct Key {
        explicit Key() = default;
    };

public:
    // A transparent picture; null for a size the system cannot allocate.
    static std::shared_ptr<Picture> create(int width, int height);
    // Takes over an ARGB32 image surface (one reference); null when it is not
    // one or is in an error state (the reference is dropped then).
    static std::shared_ptr<Picture> adopt(_cairo_surface* surface);

    Picture(Key, _cairo_surface* surface);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    int stride() const { return stride_; }
    std::size_t byteSize() const { return static_cast<std::size_t>(stride_) * static_cast<std::size_t>(height_); }
    _cairo_surface* surface() const { return surface_; }

    // Raw rows for per-pixel work; call markDirty() after writing through it
    // (cairo may hold its own copy of changed regions otherwise).
    std::uint8_t* data();
    const std::uint8_t* data() const;
    void markDirty();

    // The colour at a pixel with straight alpha; transparent outside.
    Color pixel(int x, int y) const;
    // Whether every pixel is fully opaque.
    bool isOpaque() const;
    void clear();

    std::shared_ptr<Picture> copy() const;

private:
    _cairo_surface* surface_;
    int width_ = 0, height_ = 0, stride_ = 0;
};

}  // namespace engine

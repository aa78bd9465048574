#pragma once

#include <cstdint>

namespace engine {

// The numeric properties that transitions read and write through
// DisplayObject::property / setProperty. A kind of object that brings its
// own animatable values (corner offsets of an image, a web view's rect) adds
// entries here and answers them in its overrides.
enum class Prop : std::uint8_t {
    X,
    Y,
    Alpha,
    XScale,
    YScale,
    Rotation,
    Width,
    Height,
    AnchorX,
    AnchorY,
    MaskX,
    MaskY,
    MaskScaleX,
    MaskScaleY,
    MaskRotation,
    // Corner offsets of images and snapshots (CornerOffsets.h).
    CornerX1,
    CornerY1,
    CornerX2,
    CornerY2,
    CornerX3,
    CornerY3,
    CornerX4,
    CornerY4,
};

const char* propName(Prop prop);

}  // namespace engine

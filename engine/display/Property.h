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
};

const char* propName(Prop prop);

}  // namespace engine

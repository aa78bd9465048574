#pragma once

#include <array>

#include "engine/display/Geometry.h"

namespace engine {

class DisplayObject;

// Each corner of an image's (or a snapshot's) box moved on its own, in local
// units: corner 1 is the top left, 2 the bottom left, 3 the bottom right and
// 4 the top right. The picture is drawn stretched over the moved corners
// with a projective mapping. Transitions reach the values through
// Prop::CornerX1 .. Prop::CornerY4.
struct CornerOffsets {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0, x4 = 0, y4 = 0;
    bool isZero() const { return *this == CornerOffsets{}; }
    friend bool operator==(const CornerOffsets&, const CornerOffsets&) = default;
};

// Images and snapshots take corner offsets; other objects ignore them.
bool takesCornerOffsets(const DisplayObject& object);
// False (logged once) for an object that takes none or a non-finite value.
bool setCornerOffsets(DisplayObject& object, const CornerOffsets& offsets);
// All zero when none were set.
CornerOffsets cornerOffsets(const DisplayObject& object);
// The four corners as drawn in local coordinates, in the order above.
std::array<Point, 4> cornerQuad(const DisplayObject& object);

}  // namespace engine

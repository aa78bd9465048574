#pragma once

#include <array>

#include "engine/display/Geometry.h"
#include "engine/render/TreePainter.h"

struct _cairo;

namespace engine {
class Picture;
}

// Pictures with corner offsets (internal to the drawing module).
namespace engine::paint {

// Paints the part (srcX, srcY, srcW, srcH) of `picture`, in its pixels, over
// the quad `localCorners` (top left, bottom left, bottom right, top right in
// local units) under `m`, mapped projectively.
void paintQuad(_cairo* cr, const Picture& picture, double srcX, double srcY, double srcW, double srcH,
               const std::array<Point, 4>& localCorners, const Matrix& m, double alpha, Op op);

}  // namespace engine::paint

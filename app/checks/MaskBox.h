#pragma once

#include "engine/display/Geometry.h"
#include "engine/display/Mask.h"

// The mask's picture in its object's own units, placed as the renderer
// places it: the window the mask lets through.
inline engine::Bounds maskBox(const engine::Mask& m) {
    const auto place = engine::Matrix::compose(m.x, m.y, m.rotation, m.scaleX, m.scaleY) *
                       engine::Matrix::translation(-m.naturalWidth / 2, -m.naturalHeight / 2);
    return place.apply(engine::Bounds{0, 0, m.naturalWidth, m.naturalHeight});
}

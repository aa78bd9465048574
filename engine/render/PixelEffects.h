#pragma once

#include "engine/display/Color.h"

namespace engine {

class Picture;
struct FillEffect;

// Per-pixel work on premultiplied pictures, for what cairo has no operator
// for: the fill effects and tints.

// Applies `effect` to the whole picture. Unknown effect names leave it as it
// is. "blurGaussian" blurs (its sizes are in content units, `pixelsPerUnit`
// turns them into pixels); "vignette" darkens towards the picture's edges.
void applyFillEffect(Picture& picture, const FillEffect& effect, double pixelsPerUnit = 1);

// Multiplies every pixel by `tint` (alpha included).
void applyTint(Picture& picture, const Color& tint);

}  // namespace engine

#pragma once

#include <optional>
#include <string>

#include "engine/display/Color.h"
#include "engine/display/CornerOffsets.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Mask.h"

namespace engine {

// The looks few objects carry, kept out of every DisplayObject's footprint.
struct DisplayExtras {
    std::optional<Mask> mask;
    std::optional<FillEffect> effect;
    BlendMode blend = BlendMode::Normal;
    std::string blendName = "normal";
    std::optional<Color> tint;
    std::optional<CornerOffsets> corners;
};

}  // namespace engine

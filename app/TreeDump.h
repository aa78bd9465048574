#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {
class DisplayObject;
}

// The display tree under `object` as JSON: for each object its type, name,
// text (texts only), position, size, visibility, alpha, children and, when
// it shows anything, "bounds" [xMin, yMin, xMax, yMax] in content units
// and, for an object with a mask, the "mask" box it lets through.
// The stage's root also gives the visible "screen" in the same form.
nlohmann::json displayTreeJson(const engine::DisplayObject& object);

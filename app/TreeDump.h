#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {
class DisplayObject;
}

// The display tree under `object` as JSON: for each object its type, name,
// text (texts only), position, size, visibility, alpha and children.
nlohmann::json displayTreeJson(const engine::DisplayObject& object);

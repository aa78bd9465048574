#pragma once

#include <optional>
#include <string_view>

#include "engine/display/Color.h"

namespace theme {

// Six hex digits in any case, with or without a leading "#", as fractions of
// 255 (alpha 1). Nothing for any other text.
std::optional<engine::Color> colourFromHex(std::string_view hex);

}  // namespace theme

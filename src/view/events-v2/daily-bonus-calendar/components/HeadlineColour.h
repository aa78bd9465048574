#pragma once

#include <optional>

#include "utils/kit/ColorKit.h"

namespace dbc {

// The running theme's `headlineColor`, one colour or a top-to-bottom
// gradient; nothing when the theme has none or it is malformed.
std::optional<kit::ColorSpec> themeHeadlineColour();

}  // namespace dbc

#pragma once

#include <string_view>
#include <vector>

namespace theme {

// The design-value ids every edition's theme table holds. Views read these
// without checking for a missing value.
const std::vector<std::string_view>& requiredDesignKeys();

// The ids a table may leave out; the views then fall back on their own
// (no edition font, no bottom-bar shadow switch, no header colours, ...).
const std::vector<std::string_view>& optionalDesignKeys();

}  // namespace theme

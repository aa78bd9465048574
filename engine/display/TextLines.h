#pragma once

#include <string>

#include "engine/display/TextMetrics.h"

namespace engine {

// The longest start of `text` that, laid out in `style` (its wrap width),
// takes at most `maxLines` lines with an ellipsis at its end; the text
// itself when it fits. A long message then stays in its box instead of
// running over what stands below it. Measured with the installed metrics.
std::string cutToLines(const std::string& text, const TextStyle& style, int maxLines);

}  // namespace engine

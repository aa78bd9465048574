#pragma once

#include <string>

#include "utils/kit/TextKit.h"

namespace loyaltyview {

// The bold, centred text the loyalty components write their labels in.
kit::TextOption boldText(const std::string& text, double size, const std::string& hex, double x = 0, double y = 0);

}  // namespace loyaltyview

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::json {

// The rule of what a screen shows of a server value, for a text as it
// stands: "exponent" (a digit, "e" or "E", an optional sign, a digit),
// "nan-inf" ("nan" or "inf" as the whole text, any case, a sign allowed) or
// "digits" (a run of more than 15 digits, one separator allowed between two
// digits: a point, comma, apostrophe or space; or an integer's minimum);
// nothing when it passes. The readers of shown server texts and the checks
// of the runs' screens apply the same rule.
struct ShownTextFault {
    std::string rule;
    std::string detail;
};
std::optional<ShownTextFault> shownTextFault(std::string_view text);

}  // namespace engine::json

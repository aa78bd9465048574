#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/json/JsonRead.h"

// How the store reads loosely typed server values.
namespace jsonvalues {

// A number, or text that is entirely a number (blanks around it allowed);
// nothing otherwise.
std::optional<double> toNumber(const nlohmann::json& value);
// To the nearest whole number, a fraction of one half or more rounding up;
// clamped to the 64-bit range, NaN and the infinities give `fallback`.
std::int64_t roundHalfUp(double value, std::int64_t fallback = 0);
// The same held to `range` (see engine::json::Range), `what` naming the field.
std::int64_t roundHalfUp(double value, std::int64_t fallback, engine::json::Range range, std::string_view what = {});
// Set and not false, the way a flag of the record counts as on.
bool isTruthy(const nlohmann::json& value);

}  // namespace jsonvalues

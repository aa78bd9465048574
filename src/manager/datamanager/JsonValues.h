#pragma once

#include <cstdint>
#include <optional>

#include <nlohmann/json_fwd.hpp>

// How the store reads loosely typed server values.
namespace jsonvalues {

// A number, or text that is entirely a number (blanks around it allowed);
// nothing otherwise.
std::optional<double> toNumber(const nlohmann::json& value);
// To the nearest whole number, a fraction of one half or more rounding up;
// clamped to the 64-bit range, NaN and the infinities give `fallback`.
std::int64_t roundHalfUp(double value, std::int64_t fallback = 0);
// Set and not false, the way a flag of the record counts as on.
bool isTruthy(const nlohmann::json& value);

}  // namespace jsonvalues

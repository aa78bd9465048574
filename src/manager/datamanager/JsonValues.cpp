/*
 * Converts loosely typed JSON values into numbers and flags, with "no value" or a fallback for
 * input that does not fit.
 */
#include "src/manager/datamanager/JsonValues.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/json/JsonRead.h"

namespace jsonvalues {

std::optional<double> toNumber(const nlohmann::json& value) {
    if (value.is_number()) return value.get<double>();
    if (!value.is_string()) return std::nullopt;
    const auto& text = value.get_ref<const std::string&>();
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtod skips leading blanks and stops at the first character it cannot use: "12 " gives 12,
    // while "12px" is refused below for its rest.
    double number = std::strtod(begin, &end);
    if (end == begin) return std::nullopt;
    while (*end && std::isspace(static_cast<unsigned char>(*end))) ++end;
    // strtod also accepts "inf" and "nan" and turns "1e999" into infinity; none of these may pass
    // as a number.
    if (*end || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::int64_t roundHalfUp(double value, std::int64_t fallback) {
    // Halves go up for negative values too: 2.5 gives 3 and -2.5 gives -2.
    return engine::json::wholeNumber(std::floor(value + 0.5), fallback);
}

std::int64_t roundHalfUp(double value, std::int64_t fallback, engine::json::Range range, std::string_view what) {
    return engine::json::wholeNumber(std::floor(value + 0.5), fallback, range, what);
}

// Only null and false count as off, so 0 and empty text count as on.
bool isTruthy(const nlohmann::json& value) { return !value.is_null() && !(value.is_boolean() && !value.get<bool>()); }

}  // namespace jsonvalues

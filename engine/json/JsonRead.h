#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine::json {

// Parses text without throwing; nothing on malformed input or on nesting
// deeper than 256 levels (logged).
std::optional<nlohmann::json> parse(std::string_view text);

// Type-checked reads of one field of an object, for records built from
// server data. A missing field gives the default quietly; a field of another
// type gives the default and is logged once under `context` (e.g. "UserVO").
// `j` itself may be of any type: a non-object reads as all fields missing.
std::string getString(const nlohmann::json& j, std::string_view key, std::string_view fallback = {},
                      std::string_view context = {});
std::int64_t getInt(const nlohmann::json& j, std::string_view key, std::int64_t fallback = 0,
                    std::string_view context = {});
double getNumber(const nlohmann::json& j, std::string_view key, double fallback = 0,
                 std::string_view context = {});
bool getBool(const nlohmann::json& j, std::string_view key, bool fallback = false, std::string_view context = {});
// The field itself when it is an object or array, else a null value.
const nlohmann::json& getObject(const nlohmann::json& j, std::string_view key, std::string_view context = {});
const nlohmann::json& getArray(const nlohmann::json& j, std::string_view key, std::string_view context = {});
// The field if present (any type), else a null value.
const nlohmann::json& field(const nlohmann::json& j, std::string_view key);
bool has(const nlohmann::json& j, std::string_view key);

// A number from server data as a whole number: toward zero, clamped to the
// 64-bit range; NaN and the infinities give `fallback`. Every integer read of
// server data goes through here, since casting a float beyond the range is
// undefined and in practice gives INT64_MIN.
std::int64_t wholeNumber(double value, std::int64_t fallback = 0);

}  // namespace engine::json

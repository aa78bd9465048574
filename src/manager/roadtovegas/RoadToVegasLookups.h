#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

// How the journey state's numbers are read: stage numbers and task ids come
// as map keys (text) and as values (numbers or text), and are compared by
// their numeric value.
namespace rtv {

// The value as a whole number; nothing when it is no number.
std::optional<std::int64_t> wholeOf(const nlohmann::json& value);
bool sameNumber(const nlohmann::json& value, std::int64_t n);
// The entry of a map whose key is n's text, else the first whose key has the
// number n; null when the map holds none or is no map.
const nlohmann::json* entryByNumber(const nlohmann::json& map, std::int64_t n);
nlohmann::json* entryByNumber(nlohmann::json& map, std::int64_t n);
// A key as the server writes it: text as it is, a number in decimal.
std::string keyText(const nlohmann::json& value);

}  // namespace rtv

/*
 * Turns loosely typed JSON values and map keys into numbers that can be compared.
 */
#include "src/manager/roadtovegas/RoadToVegasLookups.h"

#include <nlohmann/json.hpp>

#include "engine/json/JsonRead.h"
#include "src/manager/datamanager/JsonValues.h"

namespace rtv {

std::optional<std::int64_t> wholeOf(const nlohmann::json& value) {
    const auto number = jsonvalues::toNumber(value);
    if (!number) return std::nullopt;
    return engine::json::wholeNumber(*number);
}

bool sameNumber(const nlohmann::json& value, std::int64_t n) {
    const auto number = jsonvalues::toNumber(value);
    return number && *number == static_cast<double>(n);
}

nlohmann::json* entryByNumber(nlohmann::json& map, std::int64_t n) {
    if (!map.is_object()) return nullptr;
    // The exact text is tried first, so the linear scan runs only when the key is written some
    // other way.
    if (auto it = map.find(std::to_string(n)); it != map.end()) return &*it;
    for (auto it = map.begin(); it != map.end(); ++it) {
        if (sameNumber(it.key(), n)) return &it.value();
    }
    return nullptr;
}

const nlohmann::json* entryByNumber(const nlohmann::json& map, std::int64_t n) {
    // The cast only lets both overloads share one lookup, which writes nothing.
    return entryByNumber(const_cast<nlohmann::json&>(map), n);
}

std::string keyText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    // 2.5 equals no whole number, so it falls through to dump() and gives "2.5".
    if (auto whole = wholeOf(value); whole && sameNumber(value, *whole)) return std::to_string(*whole);
    return value.dump();
}

}  // namespace rtv

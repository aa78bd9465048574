/*
 * Reads single fields of the server's league objects into variables that already hold their
 * defaults. The readers start with present() and leave the target alone when it says no. Their
 * result tells only whether the key was there, so the caller decides if an absence deserves
 * logMissing().
 */
#include "src/data/vo/league/LeagueRecordFields.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/manager/datamanager/JsonValues.h"

namespace leaguefields {

bool present(const nlohmann::json& data, std::string_view key) {
    return engine::json::has(data, key) && !engine::json::field(data, key).is_null();
}

bool readNumber(const nlohmann::json& data, std::string_view key, double& target, std::string_view where) {
    if (!present(data, key)) return false;
    if (const auto number = jsonvalues::toNumber(engine::json::field(data, key))) {
        target = *number;
    } else {
        // Replacing invalid UTF-8 keeps dump() from throwing on a badly encoded value while the
        // log line is built.
        engine::log::error("[VO-ERROR] " + std::string(where) + "->" + std::string(key) + " is not a number: " +
                           engine::json::field(data, key).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }
    return true;
}

bool readNumberIn(const nlohmann::json& data, std::string_view key, double& target, std::string_view where,
                  double min, double max) {
    // Works on a copy, so the target changes only after the range check: with limits 1 and 11, a
    // sent 12 leaves a held 4 at 4.
    double value = target;
    if (!readNumber(data, key, value, where)) return false;
    const engine::json::Range range{static_cast<std::int64_t>(min), static_cast<std::int64_t>(max)};
    if (engine::json::numberInRange(value, range, std::string(where) + ":" + std::string(key))) target = value;
    return true;
}

bool readText(const nlohmann::json& data, std::string_view key, std::string& target) {
    if (!present(data, key)) return false;
    const auto& value = engine::json::field(data, key);
    // Text is taken without its JSON quotes; other types become their JSON form, so the number 5
    // reads as "5".
    target = value.is_string() ? value.get<std::string>()
                               : value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return true;
}

void logMissing(std::string_view where, std::string_view name) {
    engine::log::error("[VO-ERROR] " + std::string(where) + "->" + std::string(name) + " is nil");
}

}  // namespace leaguefields

#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

// Field reading shared by the league records.
namespace leaguefields {

// Present in the object (null counts as missing).
bool present(const nlohmann::json& data, std::string_view key);
// Reads key into target when present; a number that does not convert keeps
// the target and logs. Returns whether the key was present.
bool readNumber(const nlohmann::json& data, std::string_view key, double& target, std::string_view where);
// The same for a number with a range of its own (a division): one outside
// [min, max] keeps the target too, logged once.
bool readNumberIn(const nlohmann::json& data, std::string_view key, double& target, std::string_view where,
                  double min, double max);
bool readText(const nlohmann::json& data, std::string_view key, std::string& target);
// "[VO-ERROR] <where>-><name> is nil".
void logMissing(std::string_view where, std::string_view name);

}  // namespace leaguefields

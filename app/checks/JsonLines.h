#pragma once

#include <functional>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

// The allowance files hold one JSON object a line; blank lines are left out,
// and a fault names its line by number (counted from 1).
void forEachJsonLine(std::string_view text, const std::function<void(std::string_view line, int number)>& fn);

// Whether `entry[key]` is a string with at least one character.
bool hasNonEmptyString(const nlohmann::json& entry, const char* key);

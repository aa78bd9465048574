#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"

// Tables, strings and touch helpers of Utils. Server lists are JSON arrays.
namespace kit::Utils {

// Sorts an array of objects in place by a numeric or text field; entries
// without the field go last.
void sortTableBy(nlohmann::json& list, std::string_view key, bool descending = false);
// Sorts an array of plain values in place.
void sortTable(nlohmann::json& list, bool ascending = true);
void shuffleTable(nlohmann::json& list);
// The index (from 0) of value in the list; -1 when absent.
int getTableFieldNumberByValue(const nlohmann::json& list, const nlohmann::json& value);
// The number of entries of an array or object; 0 for anything else.
std::size_t tablelength(const nlohmann::json& table);
// Whether both lists hold the same strings, in any order.
bool checkSameTableStringValues(const nlohmann::json& a, const nlohmann::json& b);

// The parts between separators (empty parts kept); the whole text when the
// separator is empty.
std::vector<std::string> splitString(std::string_view text, std::string_view separator);
// "%41" and "+" decoded, "\\n" made a newline.
std::string unescapeString(std::string_view text);
bool emailValidationCheck(std::string_view text);

// The object swallows touches and taps, so nothing below it reacts.
void stopPropagation(engine::DisplayObject& object);

}  // namespace kit::Utils

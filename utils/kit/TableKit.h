#pragma once

#include <optional>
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
inline std::size_t countTable(const nlohmann::json& table) { return tablelength(table); }
// JSON values share no parts, so the shallow and the deep copy are one
// copy; both names stay for the callers that say which one they mean.
nlohmann::json copyTable(const nlohmann::json& table);
nlohmann::json deepCopyTable(const nlohmann::json& table);
// The values of an array or object as a new array, in order; empty for
// anything else.
nlohmann::json copyToList(const nlohmann::json& table);
// The smallest and the largest number of a list; entries that are not
// numbers are skipped; nothing when the list holds no number.
std::optional<double> getTableMinValue(const nlohmann::json& list);
std::optional<double> getTableMaxValue(const nlohmann::json& list);

// Whether a module of that path can be loaded: an overlay the screen
// manager holds, or a module a subsystem has announced with
// registerPackage (teaser classes). Nothing is loaded by asking.
bool checkPackageExits(std::string_view modulePath);
void registerPackage(std::string modulePath);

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
// A plate that the layer's controls lie on: a hidden catcher of the plate's
// box, right above it in its parent, swallows the touches and taps that
// land beside the controls, so the plate stays a picture and only the
// controls over it are touch targets. Call it right after making the plate.
void stopPropagationUnder(engine::DisplayObject& plate);

}  // namespace kit::Utils

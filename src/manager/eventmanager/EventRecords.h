#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

// Reading the event and teaser records of the live-event list.
namespace eventrecords {

inline constexpr const char* kContext = "EventRecord";

// a * 1000000 + b * 1000 + c for text of exactly three dotted numbers
// ("4.10.0" lies above "4.9.0"); nothing for anything else.
std::optional<std::int64_t> versionValue(std::string_view text);
// Inside the event's `minVersion` and `maxVersion`, both ends included. A
// bound that is not a version sets no limit on its side (logged once).
bool admittedByVersion(const nlohmann::json& event, std::int64_t appVersion);

std::string slugOf(const nlohmann::json& record);
double orderOf(const nlohmann::json& event);
std::string asciiLower(std::string_view text);
// The event's teaser of that kind (an object), or nullptr.
nlohmann::json* teaserOf(nlohmann::json& event, std::string_view kind);

}  // namespace eventrecords

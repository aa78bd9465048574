// The hostile mode on the competition socket: a frame's payload rewritten and its lists grown as
// a reply's are, inside an envelope the client still decodes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "hostile.h"

namespace testserver {

// What the hostile mode counts and keeps a frame by: "frame:status", "frame:game" or
// "frame:claim" after its payload, as a client's trace names the frames it read.
std::string hostileFrameName(const nlohmann::json& frame);

// The frame (written as JSON) with its payload rewritten under hostileFrameName, each value then
// fitted back to its field's kind, so the schema still takes it: a number in a text field becomes
// its text, a byte out of range the nearest byte, and what fits no field is left out.
nlohmann::json hostileFrame(const nlohmann::json& frame, HostileTable& hostile, std::string_view scope);

// The binary frame as the hostile mode sends it (as written while the mode is off or keeps it);
// nothing, with `error` set, for a frame the schema does not take.
std::optional<std::string> hostileCompetitionFrame(const nlohmann::json& frame, HostileTable& hostile,
                                                   std::string_view scope, std::string* error = nullptr);

}  // namespace testserver

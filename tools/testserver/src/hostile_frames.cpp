#include "hostile_frames.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "competition_frames.h"

namespace testserver {

using nlohmann::json;

namespace {

// Every number of the frames' schema is a byte (a status, a type) or a flag.
constexpr double kByteLow = std::numeric_limits<std::int8_t>::min();
constexpr double kByteHigh = std::numeric_limits<std::int8_t>::max();

// `value` held to the kind `original` had at its place; null where nothing fits (the field is
// then absent, as a server leaves a field out).
json fitted(const json& value, const json& original) {
  if (value.is_null()) return nullptr;
  if (original.is_object()) {
    if (!value.is_object()) return nullptr;
    json out = json::object();
    for (const auto& [key, item] : value.items()) {
      if (!original.contains(key)) continue;
      json fit = fitted(item, original.at(key));
      if (!fit.is_null()) out[key] = std::move(fit);
    }
    return out;
  }
  if (original.is_array()) {
    if (!value.is_array()) return nullptr;
    if (original.empty()) return json::array();
    // A list's entries are of one kind: each grown or doubled entry fits its first's.
    json out = json::array();
    for (const auto& item : value) {
      json fit = fitted(item, original.front());
      if (!fit.is_null()) out.push_back(std::move(fit));
    }
    return out;
  }
  if (original.is_string()) {
    if (value.is_string()) return value;
    return value.is_number() || value.is_boolean() ? json(value.dump()) : json();
  }
  if (original.is_boolean()) return value.is_boolean() ? value : json();
  if (original.is_number_integer()) {
    if (!value.is_number()) return nullptr;
    const double v = value.get<double>();
    if (std::isnan(v)) return nullptr;
    return static_cast<int>(std::clamp(std::round(v), kByteLow, kByteHigh));
  }
  if (original.is_number()) return value.is_number() ? value : json();
  return nullptr;
}

// A grown team list's copies each repeat the first team's players, so 10,000 teams would name
// the same few players 80,000 times: a product no growth round means, which the app would hold
// and number as 80,000 players on every update. The copies keep their first player; a grown
// player list (another round) and the teams as sent stay whole.
void keepOnePlayerPerGrownTeam(json& out, const json& frame) {
  const json* sent = frame.is_object() && frame.contains("payload") ? &frame["payload"] : nullptr;
  if (!sent || !sent->is_object() || !sent->contains("teams") || !(*sent)["teams"].is_array()) return;
  if (!out.is_object() || !out.contains("payload") || !out["payload"].is_object() || !out["payload"].contains("teams"))
    return;
  json& teams = out["payload"]["teams"];
  if (!teams.is_array()) return;
  for (std::size_t i = (*sent)["teams"].size(); i < teams.size(); ++i) {
    if (!teams[i].is_object()) continue;
    const auto users = teams[i].find("users");
    if (users != teams[i].end() && users->is_array() && users->size() > 1) users->erase(users->begin() + 1, users->end());
  }
}

}  // namespace

std::string hostileFrameName(const json& frame) {
  const json type = frame.is_object() ? frame.value("payload_type", json()) : json();
  if (type == "ClientStatus") return "frame:status";
  if (type == "ClientGame") return "frame:game";
  if (type == "ClientClaim") return "frame:claim";
  return "frame";
}

json hostileFrame(const json& frame, HostileTable& hostile, std::string_view scope) {
  json rewritten = frame;
  hostile.rewrite(rewritten, hostileFrameName(frame), scope);
  json out = fitted(rewritten, frame);
  // The union's type says how the payload reads: it stays, as a reply's status does.
  if (frame.is_object() && frame.contains("payload_type") && out.is_object()) out["payload_type"] = frame["payload_type"];
  keepOnePlayerPerGrownTeam(out, frame);
  return out;
}

std::optional<std::string> hostileCompetitionFrame(const json& frame, HostileTable& hostile, std::string_view scope,
                                                   std::string* error) {
  if (hostile.seed()) {
    if (auto bytes = competitionFrame(hostileFrame(frame, hostile, scope), error)) return bytes;
  }
  return competitionFrame(frame, error);
}

}  // namespace testserver

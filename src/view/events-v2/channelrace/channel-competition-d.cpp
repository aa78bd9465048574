/*
 * Turns the server's JSON into the records that channel competitions share. The field readers
 * report an unusable value as absent, and the map walkers hand on only usable entries, so one bad
 * part does not spoil the rest. Fields kept as raw JSON are left for the reader of the record to
 * interpret.
 */
#include "src/view/events-v2/channelrace/channel-competition-d.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/manager/datamanager/JsonValues.h"

namespace jr = engine::json;
using nlohmann::json;

namespace channelrace::records {

std::optional<double> number(const json& source, const char* key, const char* context) {
    const json& value = jr::field(source, key);
    // Null passes without a log line; only a value that cannot be converted is worth a warning.
    if (value.is_null()) return std::nullopt;
    auto n = jsonvalues::toNumber(value);
    if (!n) engine::log::warn(fmt::format("{}: \"{}\" is no number", context, key));
    return n;
}

std::optional<bool> flag(const json& source, const char* key) {
    const json& value = jr::field(source, key);
    // Nothing is converted: 1 or "true" counts as absent, and an absent flag stays distinct from
    // false.
    if (value.is_boolean()) return value.get<bool>();
    return std::nullopt;
}

void eachRecord(const json& source, const char* what, const char* context,
                const std::function<void(const std::string&, const json&)>& fn) {
    // Null stands for no entries and is silent, while any other non-object is logged once and
    // yields none.
    if (source.is_null()) return;
    if (!source.is_object()) {
        engine::log::warn(fmt::format("{}: the {} are no keyed map", context, what));
        return;
    }
    for (const auto& [key, entry] : source.items()) {
        if (!entry.is_object()) {
            engine::log::warn(fmt::format("{}: the {} entry \"{}\" is no record", context, what, key));
            continue;
        }
        // Both arguments refer into `source`, so `fn` has to copy what it wants to keep longer.
        fn(key, entry);
    }
}

void eachUserStat(const json& source, const char* context,
                  const std::function<void(const std::string&, const json&)>& fn) {
    eachRecord(source, "team stats", context, [&](const std::string& key, const json& entry) {
        // An empty string is a valid JSON key and gets through eachRecord, so it is caught here.
        if (key.empty()) {
            engine::log::warn(fmt::format("{}: a user stat without user id was dropped", context));
            return;
        }
        fn(key, entry);
    });
}

GlobalData newGlobalData(const json& source) {
    return {jr::field(source, "active"), jr::field(source, "isInRace"), jr::field(source, "visible")};
}

LobbyStatus newLobbyStatusData(const json& source, const char* context) {
    // Comparing with a JSON true accepts the boolean alone: 1, "true" or null gives false, without
    // a warning.
    return {jr::getString(source, "channel", "", context), jr::field(source, "isLobby"),
            jr::field(source, "status") == json(true)};
}

LobbiesAnswer newLobbiesAnswer(const json& source, const char* context) {
    LobbiesAnswer out;
    // Unlike the status in LobbyStatus, these two stay optional, so a missing answer can be told
    // from a refusal.
    out.status = flag(source, "status");
    out.redirect = flag(source, "redirect");
    out.propagate = jr::field(source, "propagate");
    out.isLobby = jr::field(source, "isLobby");
    out.channel = jr::getString(source, "channel", "", context);
    return out;
}

ChannelMessage newChannelMessage(const json& source, const char* context) {
    return {jr::getString(source, "type", "", context), jr::getString(source, "channel", "", context),
            number(source, "ts", context)};
}

}  // namespace channelrace::records

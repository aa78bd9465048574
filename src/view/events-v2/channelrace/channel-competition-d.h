#pragma once

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

// The records every channel competition reads alike, built from the
// server's JSON without throwing: a missing or mistyped field keeps its
// default (or stays absent) and is logged under the competition's name.
namespace channelrace {

// The initial data's switches.
struct GlobalData {
    nlohmann::json active, isInRace, visible;
};

struct LobbyStatus {
    std::string channel;
    nlohmann::json isLobby;
    bool status = false;  // true only when the lobby was taken
};

// A lobbies answer without its lobbies, whose records each competition has
// its own.
struct LobbiesAnswer {
    std::optional<bool> status, redirect;
    nlohmann::json propagate, isLobby;
    std::string channel;
};

// The payload of "join" and "leave".
struct ChannelMessage {
    std::string type, channel;
    std::optional<double> ts;
};

namespace records {

// A number field; null is absent, anything else that is no number is logged
// as "<context>: "<key>" is no number".
std::optional<double> number(const nlohmann::json& source, const char* key, const char* context);
// A boolean field, absent unless it is one.
std::optional<bool> flag(const nlohmann::json& source, const char* key);
// Each record entry of a keyed map, skipping (and logging) what is none.
void eachRecord(const nlohmann::json& source, const char* what, const char* context,
                const std::function<void(const std::string& key, const nlohmann::json& entry)>& fn);

// Each stat of a team's keyed map with its user id; one without is dropped.
void eachUserStat(const nlohmann::json& source, const char* context,
                  const std::function<void(const std::string& userId, const nlohmann::json& entry)>& fn);

GlobalData newGlobalData(const nlohmann::json& source);
LobbyStatus newLobbyStatusData(const nlohmann::json& source, const char* context);
LobbiesAnswer newLobbiesAnswer(const nlohmann::json& source, const char* context);
ChannelMessage newChannelMessage(const nlohmann::json& source, const char* context);

}  // namespace records

}  // namespace channelrace

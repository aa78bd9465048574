#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "src/view/events-v2/channelrace/channel-competition-d.h"
#include "src/view/events-v2/rivozadiravi2/competition-records.h"

// The gold rush's service paths, constants and records, each built once
// from the server's JSON without throwing: a missing or mistyped field
// keeps the default below (or stays absent) and is logged. Times the
// server sends in ms become seconds where the records say so.
namespace channelrace::gold {

inline constexpr const char* API_INIT = "gold-rush/initialData";
inline constexpr const char* API_LOBBIES = "gold-rush/lobbies";
inline constexpr const char* API_SETLOBBY = "gold-rush/setLobby";
inline constexpr const char* API_QUIT = "gold-rush/quitGame";
inline constexpr const char* API_AVATAR = "gold-rush/getAvatarData";
inline constexpr const char* API_NEWGAME = "gold-rush/newGame";
inline constexpr const char* API_CLAIMBUCKET = "gold-rush/claimBucket";
inline constexpr const char* API_SENDCHATMESSAGE = "gold-rush/chat";
inline constexpr const char* API_RESUMEGAME = "gold-rush/continueGame";
inline constexpr const char* LOBBY_MIN_SLUG = "gold-rush-min";
inline constexpr const char* LOBBY_MID_SLUG = "gold-rush-mid";
inline constexpr const char* LOBBY_MAX_SLUG = "gold-rush-max";
inline constexpr double offsetTop = 29;

using channelrace::ChannelMessage;
using channelrace::LobbyStatus;

struct GlobalData : channelrace::GlobalData {
    std::vector<std::string> chatMessages;  // a chat message names its text by position, from 1
};

struct LobbyReward {
    std::string type = "chips";
    double amount = 0;
};

struct LobbyRewards {
    LobbyReward bonus, base;
};

struct Lobby {
    std::string title;
    nlohmann::json winAmount, betAmounts, bucketValue, bucketWinGoal;
    std::optional<double> minbet, maxbet, mvpBonus;
    LobbyRewards rewards;
};
using Lobbies = std::map<std::string, Lobby>;

struct LobbiesResponse : channelrace::LobbiesAnswer {
    std::optional<Lobbies> lobbies;  // only when the answer sent them
};

struct Booster {
    nlohmann::json created, multiplier, cooldown, id;
    double lifetime = 0;  // seconds
};
using Boosters = std::map<std::string, Booster>;

struct UserStat {
    std::string id;
    double current = 0, total = 0, reward = 0, bonus = 0;
    nlohmann::json currentChips;
    std::optional<AvatarData> avatarData;         // attached by the service
    std::optional<double> bucketAutoClaimTime;    // server seconds
};
using TeamStats = std::map<std::string, UserStat>;

struct TeamDef {
    int index = 0;
    std::string id;
    double buckets = 0;  // the members' totals, summed by the service
    TeamStats stats;
};
using TeamsDef = std::map<std::string, TeamDef>;

// The state of "init", "stats" and the stats of "sync" (startTime and ts
// in ms, endTime in s), or of "finish" (all its times in s).
struct GameState {
    double startTime = 0, endTime = 0, ts = 0;
    TeamsDef teams;
    double jackpot = 0, progress = 0;
    nlohmann::json lobby;
    Boosters boosts;
    // A finish's own fields.
    std::optional<std::string> winningTeam;
    double gameWinLoseTimeout = 0, gameNextRoundTimeout = 0;
};

struct SyncMessage {
    std::string userId, gameChannel;
    nlohmann::json lobby;
    std::optional<GameState> stats;
    std::optional<double> ts;
};

struct ChatMessagePayload {
    double ts = 0;
    std::string sender;
    int messageIndex = 0;
};

struct Config {
    nlohmann::json visible, isLobby, channel, userIds, chatMessages, gameSlug, autoClaim;
    nlohmann::json gameWinLoseTimeout, gameNextRoundTimeout, autoClaimDelay;
};

struct ChatMessage {
    std::string userId;
    std::optional<AvatarData> avatarData;
    int messageIndex = 0;
};

struct ClaimBucketMessage {
    nlohmann::json status;
};

GlobalData newGlobalData(const nlohmann::json& source);
LobbyStatus newLobbyStatusData(const nlohmann::json& source);
LobbiesResponse newLobbiesResponse(const nlohmann::json& source);
// Keyed by the lobby slug; a lobby without its base reward is left out.
Lobbies newLobbies(const nlohmann::json& source);
std::optional<Lobby> newLobby(const nlohmann::json& source);
std::optional<LobbyRewards> newLobbyRewards(const nlohmann::json& source);
LobbyReward newLobbyReward(double amount);
ChannelMessage newLeaveMessagePayload(const nlohmann::json& source);
ChannelMessage newJoinMessagePayload(const nlohmann::json& source);
SyncMessage newSyncMessagePayload(const nlohmann::json& source);
// None (logged) without teams.
std::optional<GameState> newGameStatePayload(const nlohmann::json& source);
std::optional<GameState> newFinishMessagePayload(const nlohmann::json& source);
Booster newBooster(const nlohmann::json& source);
// Each team carries its key as id; a team without stats is dropped.
TeamsDef newTeamsDef(const nlohmann::json& source);
TeamDef newTeamDef(const nlohmann::json& source, const std::string& id);
// Each stat carries its user id as id.
TeamStats newTeamStats(const nlohmann::json& source);
UserStat newUserStat(const nlohmann::json& source, const std::string& id);
// From {name, url, division}.
AvatarData newAvatarData(const nlohmann::json& source);
ChatMessagePayload newChatMessagePayload(const nlohmann::json& source);
Config newConfig(const nlohmann::json& source);
ChatMessage newChatMessage(const std::string& userId, std::optional<AvatarData> avatarData, int messageIndex);
ClaimBucketMessage newClaimBucketMessage(const nlohmann::json& source);

}  // namespace channelrace::gold

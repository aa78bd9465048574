#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "src/view/events-v2/channelrace/channel-competition-d.h"
#include "src/view/events-v2/rivozadiravi2/competition-records.h"

// The horse race's service paths, constants and records, each built once
// from the server's JSON without throwing: a missing or mistyped field
// keeps the default below (or stays absent) and is logged.
namespace channelrace::horse {

inline constexpr const char* API_INIT = "derby/initialData";
inline constexpr const char* API_LOBBIES = "derby/lobbies";
inline constexpr const char* API_SETLOBBY = "derby/setLobby";
inline constexpr const char* API_QUIT = "derby/quitGame";
inline constexpr const char* API_AVATAR = "derby/getAvatarData";
inline constexpr const char* API_ACHIEVEMENTS = "derby/achievements";
inline constexpr const char* API_ACHIEVEMENT_PROGRESS = "derby/achievementsProgress";
inline constexpr const char* API_RESUMEGAME = "derby/continueGame";
inline constexpr double offsetTop = 36;
inline constexpr const char* SENARIO_SLUG = "DERBY";
inline constexpr int TOTAL_PLAYERS_PER_MATCH = 4;

using channelrace::ChannelMessage;
using channelrace::GlobalData;
using channelrace::LobbyStatus;

struct Lobby {
    std::string id;
    std::optional<double> bet, winAmount, jackpot, minbet, maxbet;
};
using Lobbies = std::map<std::string, Lobby>;

struct LobbiesResponse : channelrace::LobbiesAnswer {
    std::optional<Lobbies> lobbies;  // only when the answer sent them
};

struct UserStat {
    std::string id;
    double place = 0, progress = 0;
    std::optional<double> reward;
    std::optional<AvatarData> avatarData;  // attached after the avatar lookup
    std::optional<std::string> color;      // the lane colour, set at the finish
};
using TeamStats = std::map<std::string, UserStat>;

struct Team {
    std::optional<double> index;
    std::string id;
    TeamStats stats;
};
using Teams = std::map<std::string, Team>;

// The match state of "init", "stats" and the stats of "sync" (times in
// ms), or of "finish" (its startTime in seconds).
struct GameState {
    std::optional<double> startTime, ts;
    std::optional<Teams> teams;
    double jackpot = 0;
    nlohmann::json lobby, usersIds;
    // Kept from a finish; nothing reads them.
    nlohmann::json progress, winningTeam, gameWinLoseTimeout, gameNextRoundTimeout;
};

struct SyncMessage {
    std::string userId, gameChannel;
    nlohmann::json lobby;
    std::optional<GameState> stats;
    std::optional<double> ts;
};

struct Config {
    nlohmann::json visible, isLobby, channel, userIds, gameSlug, gameWinLoseTimeout, gameNextRoundTimeout;
};

struct AchievementStage {
    std::optional<double> requiredValue;
    double requiredCountingValue = 0;
    nlohmann::json rewards;  // [{type, value}]
};

struct Achievement {
    std::string title, descriptionOne, descriptionMany, slug;
    int currentStage = 1;
    double currentProgress = 0;
    nlohmann::json sort;
    std::vector<AchievementStage> stages;
};

struct AchievementsData {
    std::map<std::string, Achievement> meta, achievements;
};

GlobalData newGlobalData(const nlohmann::json& source);
LobbyStatus newLobbyStatusData(const nlohmann::json& source);
LobbiesResponse newLobbiesResponse(const nlohmann::json& source);
Lobby newLobby(const nlohmann::json& source);
// Keyed by the lobby id, which each lobby carries as its id.
Lobbies newLobbies(const nlohmann::json& source);
ChannelMessage newLeaveMessagePayload(const nlohmann::json& source);
ChannelMessage newJoinMessagePayload(const nlohmann::json& source);
SyncMessage newSyncMessagePayload(const nlohmann::json& source);
GameState newGameStatePayload(const nlohmann::json& source);
GameState newFinishMessagePayload(const nlohmann::json& source);
Teams newTeamsDef(const nlohmann::json& source);
Team newTeamDef(const nlohmann::json& source, const std::string& id);
TeamStats newTeamStats(const nlohmann::json& source);
UserStat newUserStat(const nlohmann::json& source, const std::string& id);
AvatarData newAvatarData(const nlohmann::json& source);
Config newConfig(const nlohmann::json& source);
AchievementStage newAchievementStage(const nlohmann::json& source);
Achievement newAchievement(const nlohmann::json& source);
AchievementsData newAchievementsData(const nlohmann::json& source);

// The chips a stage pays: the value of a "chips" reward entry, 0 without one.
double stageChips(const AchievementStage& stage);
// The stage the views show: the current one, or the last one the
// achievement defines when the current stage lies beyond it.
int shownStageNumber(const Achievement& achievement);
const AchievementStage& shownStage(const Achievement& achievement);
// "blue", "red" or "yellow" for stages 1, 2 and 3 (stages beyond count as 3).
const char* stageColour(int stage);

}  // namespace channelrace::horse

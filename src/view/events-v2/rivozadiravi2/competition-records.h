#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The records of one team competition game. The competition service keeps
// them and updates them in place; every scenario's views hold the very same
// records (shared), so a view reads the latest frame without being told.

struct AvatarData {
    std::string name;
    int division = 10;  // league division; absent or 0 on the wire becomes 10
    std::string avatarUrl;
};

struct CompetitionUser {
    std::string userId;
    std::optional<AvatarData> avatarData;  // absent until the avatar lookup answered
    double place = 1;                       // 1 = first
    double reward = 0;                      // in the scenario's unit
    double progress = 0;                    // the scenario's unit (percent of the race, of a lap, points)
    bool isMe = false;
    std::optional<std::string> derbyColor;  // written by the derby display
    double overtaken = 0;
    double coins = 0;                       // coins of the player's first frame; never changed afterwards
    std::string oneRound;                   // as received
    double endTime = 0;                     // ms since the epoch
    std::string index;                      // the player's index in the game, as received
    double ocoins = 0;                      // latest coin count from the server
    std::string frozenBy;                   // a player index, as received
    double stolenCoins = 0;
};

using CompetitionUserRef = std::shared_ptr<CompetitionUser>;

struct CompetitionTeam {
    std::string teamId;
    std::vector<CompetitionUserRef> users;               // in order of arrival
    std::map<std::string, CompetitionUserRef> userIds;   // the same records by user id
};

struct CompetitionCoin {
    double position = 0;  // percent along the track, 0 to 100
    double endTime = 0;   // ms since the epoch
    std::string userIndex;
};

struct StepReward {
    double progress = 0;
    std::string type;
    std::string subType;
    double amount = 0;
    double value = 0;
};

// The game of the last game frame.
struct CompetitionGame {
    std::string gameId;
    double start = 0;  // ms since the epoch
    double end = 0;    // ms since the epoch; 0 when the frame named none
    int status = 0;    // 3 = finished
};

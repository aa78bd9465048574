#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "src/view/events-v2/rivozadiravi2/competition-records.h"

// One binary frame of the competition socket, read into plain records. Texts
// stay as received (absent: empty); the service converts the numbers.
namespace competition {

struct RewardFrame {
    std::string reward, place, progress, coins, overtaken;
};

struct StatusFrame {
    int status = 0;
    std::optional<RewardFrame> reward;
    std::optional<std::vector<StepReward>> stepRewards;
    std::string amount;
};

struct UserFrame {
    std::string userId, place, reward, progress, coins, overtaken, index, oneRound, endTime, frozenBy, stolenCoins;
};

struct TeamFrame {
    std::string teamId;
    std::vector<UserFrame> users;
};

struct CoinFrame {
    std::string userIndex, endTime;
};

struct GameFrame {
    std::string gameId, start, end;
    int status = 0;
    std::vector<TeamFrame> teams;
    std::optional<std::vector<StepReward>> stepRewards;
    std::vector<CoinFrame> coins;
};

struct ClaimFrame {
    std::string amount;
};

using Frame = std::variant<StatusFrame, GameFrame, ClaimFrame>;

// The frame's bytes after the leading one, verified before they are read.
// Nothing for a frame too short to hold a buffer, a buffer the verifier
// refuses, or a payload that is no client member; each is logged once.
std::optional<Frame> decodeFrame(std::string_view frame);

}  // namespace competition

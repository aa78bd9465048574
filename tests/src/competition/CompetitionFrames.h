#pragma once

#include <optional>
#include <string>
#include <vector>

// Competition frames as the game server sends them: a leading byte, then
// the buffer, built with the schema's own generated code.
namespace competitionframes {

struct Reward {
    std::string place, reward, progress;
};

struct User {
    std::string id, place, progress, coins = "0", index = "0", endTime = {};
};

struct Team {
    std::string id;
    std::vector<User> users;
};

std::string status(int status, std::optional<Reward> reward = std::nullopt, const std::string& amount = "1000",
                   int stepRewards = 0);
std::string game(double start, int status, const std::vector<Team>& teams,
                 const std::vector<std::string>& coinEnds = {}, int stepRewards = 0);
std::string claim();
// A message whose payload type names no member (0 or beyond the last).
std::string memberless(int payloadType);

}  // namespace competitionframes

#pragma once

#include <string>

#include <nlohmann/json.hpp>

// Ranking rows of a leaderboard answer, as the server sends them.
namespace leaderboardrows {

// `count` rows from `firstRank` on: player "p<rank>" named "Player <rank>"
// at level 10, the scores falling by 1000 a row from 1000 * `topScore`.
inline nlohmann::json rows(int count, int firstRank, int topScore) {
    nlohmann::json list = nlohmann::json::array();
    for (int k = 0; k < count; ++k) {
        list.push_back({{"userId", "p" + std::to_string(firstRank + k)},
                        {"rank", firstRank + k},
                        {"name", "Player " + std::to_string(firstRank + k)},
                        {"level", 10},
                        {"scores", 1000 * (topScore - k)}});
    }
    return list;
}

}  // namespace leaderboardrows

#pragma once

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// Bingo records as the test server answers them.
namespace bingotest {

using nlohmann::json;

inline constexpr const char* kUserInit = "bingo/userInit";
inline constexpr const char* kStartGame = "bingo/startGame";
inline constexpr const char* kDrawBall = "bingo/drawBall";
inline constexpr const char* kClickBall = "bingo/clickBall";
inline constexpr const char* kFinishGame = "bingo/finishGame";
inline constexpr const char* kClaim = "bingo/claim";

// The card: column c, row r (both from 0) holds 15 c + r + 1.
inline int numberAt(int column, int row) { return 15 * column + row + 1; }
// The draw order: column 1 from the top, then the top row to the right.
inline const std::vector<int> kSequence = {1, 2, 3, 4, 5, 16, 31, 46};

struct Game {
    std::string status = "started";
    int amount = 8;
    int drawn = 0;                       // the first `drawn` numbers of the sequence
    std::set<int> clicked = {};
    std::vector<int> sequence = kSequence;
    json extra = json::object();         // further record fields
};

inline json record(const Game& g) {
    json balls = json::array();
    std::set<int> drawn(g.sequence.begin(), g.sequence.begin() + std::min<std::size_t>(g.drawn, g.sequence.size()));
    for (int c = 0; c < 5; ++c) {
        for (int r = 0; r < 5; ++r) {
            const int n = numberAt(c, r);
            balls.push_back({{"row", r}, {"column", c}, {"ballNumber", n}, {"drawn", drawn.count(n) > 0},
                             {"clicked", g.clicked.count(n) > 0}});
        }
    }
    json sequence = json::object();
    for (std::size_t i = 0; i < g.sequence.size(); ++i) sequence[std::to_string(i)] = g.sequence[i];
    json bingo = {{"status", g.status},        {"amount", g.amount},     {"max", 30},
                  {"required", 10},            {"progress", 0.5},        {"numbersPerColumn", 15},
                  {"balls", balls},            {"sequence", sequence},   {"ballTimeout", 1000},
                  {"payoutPerField", {{{"amount", 5000}}}},
                  {"payoutBingo", {{{"type", "chips"}, {"amount", 100000}}, {{"type", "inventory"}, {"slug", "xmas-box-small"}}}},
                  {"hasBingo", false}};
    bingo.update(g.extra);
    return bingo;
}

inline json answer(const json& bingo) { return {{"status", 200}, {"data", {{"bingo", bingo}}}}; }
inline json answer(const Game& g) { return answer(record(g)); }

}  // namespace bingotest

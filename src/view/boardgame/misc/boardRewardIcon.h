#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "src/manager/localization/TextParams.h"
#include "src/view/boardgame/BoardPiece.h"

// A text slug with its placeholder values.
struct BoardText {
    std::string slug;
    kit::TextParams params;
};

namespace boardtext {
std::string lower(std::string text);
// A reward's amount as its text counts it: whole, from 0 to 15 digits (else 0).
std::int64_t wholeAmount(double amount);
// A number of server data as it stands ("2" for 2 and 2.0); "" for none.
std::string plainNumber(const nlohmann::json& value);
// The text of a reward type with its own row, "rewards.reward_" + kind
// ("short" or "full") + "_" + its name, with hours or amount; none for
// other types.
std::optional<BoardText> knownType(const std::string& type, double amount, const char* kind);
}  // namespace boardtext

// The board's own reward icon: the reward's picture and, unless left out,
// its short label on the theme's paper strip.
class BoardRewardIcon : public BoardPiece {
public:
    // A reward record that is there and is not chips.
    static bool isValidReward(const nlohmann::json& reward);
    // An empty view (logged) for a reward that is not valid.
    static std::shared_ptr<BoardRewardIcon> create(const std::string& theme, const nlohmann::json& reward,
                                                   bool noLabel = false);
    static std::string imageFor(const nlohmann::json& reward);
    static BoardText labelFor(const nlohmann::json& reward);
    // The whole hours of an amount in seconds.
    static long long hoursOf(double seconds);

private:
    using BoardPiece::BoardPiece;
};

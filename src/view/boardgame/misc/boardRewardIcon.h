#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "src/manager/localization/TextParams.h"
#include "src/view/boardgame/BoardPiece.h"

// A text slug with its placeholder values.
struct BoardText {
    std::string slug;
    kit::TextParams params;
};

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

#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

// The bazar's reward table: what a tile and the received screen say and show
// for a reward, selected by its key (type, then subType when present).
namespace bonusbazar {

struct RewardTexts {
    std::string title;
    std::string subtitle;
    // Under "rewards/" of the theme's folder; empty for a key the table
    // does not know.
    std::string picture;
};

// "Chips", "MatchThreePrizes": the type followed by the subType.
std::string rewardKey(const nlohmann::json& reward);
// A blank text is one space, so every line keeps its height.
RewardTexts getRewardTexts(const std::string& rewardSlug, double value);

}  // namespace bonusbazar

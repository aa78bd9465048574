#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/display/Forward.h"

// One statistic line of the profile's fold-out: icon, heading, value, the
// card's description and the rise at the last level-up.
namespace userstatdisplay {

inline constexpr const char* FEATURE = "feature";
inline constexpr const char* REWARD = "reward";
inline constexpr const char* REWARD_TYPES[] = {"minbet", "maxbet", "video", "mbwheel", "league", "game", "r2v"};
inline constexpr const char* kRiseColour = "fed27d";

struct Vo {
    std::string rewardType, rewardSlug, rewardDesc;
    std::optional<double> rewardAmount;
    double rewardIncrease = 0;
};

Vo createComponentVo(std::string rewardType, std::string rewardSlug, std::string rewardDesc,
                     std::optional<double> rewardAmount, double rewardIncrease);
// Items left to right, 5 points apart, starting at x 0.
std::shared_ptr<engine::Group> create(const Vo& vo);

}  // namespace userstatdisplay

#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"

class TweenGroup;

// How the first generation's themes show a reward: the picture's name, the
// wobble and the labels (the reward icon's texts in halloween19, one short
// label in summer19 and xmas18).
namespace dbc {

enum class RewardLook { Halloween, Summer, Xmas };
RewardLook rewardLookOf(const std::string& theme);

// The picture "calendar/buy_layer/reward_" + the type by the theme's rule, in
// the theme's folder; empty for a type that names no safe picture.
std::string classicRewardPicture(RewardLook look, const nlohmann::json& reward);
// Every reward wobbles but chips.
bool classicRewardWobbles(RewardLook look, const nlohmann::json& reward);
// The short label of summer19 and xmas18; `gift`: the completion gift's
// table (no "PaymentBonus" row, and the xmas18 match-three game counts its
// amount).
std::string classicShortLabel(RewardLook look, const nlohmann::json& reward, bool gift);

struct ClassicReward {
    std::shared_ptr<engine::Group> view;
    std::shared_ptr<engine::DisplayObject> picture;
    std::string picturePath;
    std::vector<std::string> labels;
    bool wobbles = false;
};
// The picture with its labels below, popped and flashed; it wobbles on the
// tween group until it ends.
ClassicReward makeClassicReward(const std::shared_ptr<TweenGroup>& tweenGroup, RewardLook look,
                                const nlohmann::json& reward, bool gift, double labelWidth);

// The types whose game starts once collected.
bool isMatchThreeType(const std::string& type);

}  // namespace dbc

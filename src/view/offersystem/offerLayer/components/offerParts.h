#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"

class RewardIcon;

// Parts every native offer layout draws the same way.
namespace offerparts {

// The offer's price for its buy button: `now`, or the store's price of its
// product when the server's text was refused.
std::string currentPrice(const nlohmann::json& record);
// `was` when it is present and differs from `now`, else empty.
std::string struckPrice(const nlohmann::json& record);
// The former price struck through by a red line over a darker shadow line,
// rising 8 across the text from left to right.
std::shared_ptr<engine::Group> wasPrice(engine::Group& parent, const std::string& was, double size, double thickness);
// The second rewards of offer n in one row, 5 apart and centred, drawn in
// `style` at iconScale; entries that make no valid icon are left out. The
// icons go into `icons` for the layout's clean-up. Null without rewards.
std::shared_ptr<engine::Group> rewardRow(engine::Group& parent, int n, const nlohmann::json& style, double iconScale,
                                         std::vector<std::shared_ptr<RewardIcon>>& icons);

}  // namespace offerparts

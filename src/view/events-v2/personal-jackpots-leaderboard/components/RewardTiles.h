#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"

// The leaderboard's rewards as its overlays draw them.
namespace pjpleaderboard {

// A reward of type "leaguePoints", in any case, stands on a line of its own.
bool isLeaguePoints(const nlohmann::json& reward);
// The league points' amount with their icon right of it.
std::shared_ptr<engine::Group> pointsLine(engine::Group* parent, const nlohmann::json& reward, double iconScale);
// A reward's icon at scale with its subtitle (or its second one) under it.
std::shared_ptr<engine::Group> rewardTile(engine::Group* parent, const nlohmann::json& reward, double scale,
                                          bool secondSubtitle);

}  // namespace pjpleaderboard

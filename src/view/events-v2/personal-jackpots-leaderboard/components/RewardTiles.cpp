#include "src/view/events-v2/personal-jackpots-leaderboard/components/RewardTiles.h"

#include <algorithm>
#include <cctype>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/display/DisplayObject.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/view/personal-jackpots/ui/ScreenKit.h"
#include "src/view/ui/components/RewardIcon.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace pjpleaderboard {

namespace jr = engine::json;

namespace {
constexpr double kClearFoot = 0.2;
}  // namespace

bool isLeaguePoints(const nlohmann::json& reward) {
    std::string type = jr::getString(reward, "type", "", "pjp leaderboard reward");
    std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return type == "leaguepoints";
}

std::shared_ptr<engine::Group> pointsLine(engine::Group* parent, const nlohmann::json& reward, double iconScale) {
    auto line = kit::_newGrp(parent);
    line->setName("pjpleaderboard.points");
    auto amount = pjpscreen::text(line.get(), kit::Utils::formatNumber(jsonvalues::toNumber(jr::field(reward, "amount")).value_or(0)),
                                  14, 0);
    auto drawn = uiRewardIcon::newRewardIcon(reward);
    if (drawn.icon) {
        drawn.icon->setScale(iconScale, iconScale);
        // A group's width already carries its own scale. The pair of amount
        // and icon stands centred on the line, as the rows under it do.
        const double shift = (4 + drawn.icon->width()) / 2;
        amount->group()->setX(-shift);
        drawn.icon->setX(amount->getWidth() / 2 + 4 + drawn.icon->width() / 2 - shift);
        line->insert(drawn.icon);
    }
    return line;
}

std::shared_ptr<engine::Group> rewardTile(engine::Group* parent, const nlohmann::json& reward, double scale,
                                          bool secondSubtitle) {
    auto tile = kit::_newGrp(parent);
    tile->setName("pjpleaderboard.reward");
    auto drawn = uiRewardIcon::newRewardIcon(reward);
    double below = 12;
    if (drawn.icon) {
        drawn.icon->setScale(scale, scale);
        drawn.icon->setName("pjpleaderboard.reward.icon");
        tile->insert(drawn.icon);
        // The height carries the scale already. The reward pictures keep at
        // least their lower fifth clear for an amount: the amount starts
        // there, close under the symbol rather than a gap below it.
        below = drawn.icon->height() * (0.5 - kClearFoot) + 8;
    }
    // The icon's amount text leaves chips as bare digits; a prize reads grouped.
    pjpscreen::text(tile.get(), kit::Utils::formatAmountText(secondSubtitle ? drawn.subtitle2 : drawn.subtitle), 10, below)
        ->group()
        ->setName("pjpleaderboard.reward.subtitle");
    return tile;
}

}  // namespace pjpleaderboard

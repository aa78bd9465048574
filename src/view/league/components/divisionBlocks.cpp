/*
 * Builds the two kinds of block in the league's division list from the server's JSON. Both read
 * the id and rewards first, then stack badge, name and reward boxes downwards from a top edge at
 * 0, and finally wrap the content so that the block's origin is its centre. The player's block
 * goes on with rules, captions and a ranking whose layout is computed here while its rows are left
 * unmade. Its frame comes last because it needs the finished height. What the list needs to fill
 * in rows or frame pieces later travels in the returned Block.
 */
#include "src/view/league/components/divisionBlocks.h"

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/json/JsonRead.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"
#include "src/view/ui/components/RankingRow.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace leaguev2 {
namespace {

constexpr const char* kContext = "league division";
constexpr const char* kGreen = "30d16d";
constexpr const char* kPink = "e7257d";
constexpr const char* kGrey = "777777";
constexpr double kBoxStep = 58, kCompactHeight = 260, kMarkerHeight = DivisionRanking::kMarkerHeight,
                 kRowHeight = DivisionRanking::kRowHeight;
// Division ids count downwards in rank: 1 is the top division and 11 the bottom one, so promotion
// means id - 1 and relegation id + 1.
constexpr int kLowestDivision = 11;
// The tallest division frame middle drawn as one picture: a picture is
// scaled whole to its size on screen, and one stretched over a division of
// many thousands would pass what the painter can scale, so a longer middle is
// laid in pieces near the list's frame (RankingWindow).
constexpr double kFramePieceMost = 4000;

std::shared_ptr<kit::TextObject> text(engine::Group& parent, const std::string& value, double size,
                                      const kit::ColorSpec& colour, double x, double y,
                                      std::optional<double> maxWidth = {}) {
    return kit::Utils::createTextOption(&parent, {.text = value, .size = size, .font = UiManager::getBoldFont(),
                                                  .color = colour, .x = x, .y = y, .maxWidth = maxWidth});
}

// Upper-cases after the parameters are filled in, so inserted values are capitalised along with
// the translated text.
std::string upper(const std::string& slug, const kit::TextParams& params = {}) {
    return kit::Utils::toUpper(kit::S_(slug, params));
}

std::string divisionName(int id) { return kit::S_("league.division_" + std::to_string(id)); }

struct Division {
    int id;
    double promotion, retaining;
};

// A missing divisionId reads as 0, which meets neither `id > 1` nor `id == 1`; of the reward
// boxes, just the maintaining one can then show.
Division readDivision(const nlohmann::json& data) {
    // A missing reward counts as none.
    return {static_cast<int>(engine::json::getInt(data, "divisionId", 0, kContext, engine::json::range::kInt)),
            engine::json::getNumber(data, "rewardPromotion", 0, kContext),
            engine::json::getNumber(data, "rewardRetaining", 0, kContext)};
}

// A reward box: the label, the amount and the chip.
void rewardBox(engine::Group& parent, const char* name, const std::string& label, double amount, double y) {
    auto box = kit::_newGrp();
    parent.insert(box);
    box->setName(name);
    box->setY(y);
    kit::_newImg(box, "leaguev2/rank_bg");
    text(*box, label, 10, "ffffff", -60, 0, 200);
    text(*box, kit::Utils::formatNumber(amount), 13, "ffd700", 110, 0);
    kit::_newImg(box, "common-v2/chip")->setX(160);
}

enum class Reward { Promotion, Maintaining, FirstPlace };

// The boxes whose condition holds, in the order given, `step` apart.
double rewardBoxes(engine::Group& parent, const Division& d, const std::vector<Reward>& order, double y, double step) {
    // `continue` inside the switch goes on with the loop and so skips `y += step`: a box left out
    // leaves no gap. Division 5 with both rewards, from 150 in steps of 58, gets promotion at 150
    // and maintaining at 208 and returns 266. With no promotion reward, maintaining moves up to
    // 150 and the result is 208. The returned y is where the next box would go, and the caller
    // continues its layout from there.
    for (const Reward reward : order) {
        switch (reward) {
            case Reward::Promotion:
                if (!(d.promotion > 0 && d.id > 1)) continue;
                rewardBox(parent, "league.reward.promotion",
                          kit::S_("league.promotion_reward_next", {{"league", divisionName(d.id - 1)}}), d.promotion, y);
                break;
            case Reward::Maintaining:
                if (!(d.retaining > 0)) continue;
                rewardBox(parent, "league.reward.maintaining", kit::S_("league.maintaining_reward"), d.retaining, y);
                break;
            case Reward::FirstPlace:
                if (!(d.retaining > 0 && d.id == 1)) continue;
                rewardBox(parent, "league.reward.first", kit::S_("league.first_place_reward"), d.promotion, y);
                break;
        }
        y += step;
    }
    return y;
}

void badge(engine::Group& parent, int id, double y) {
    auto icon = kit::_newImg(&parent, "leaguev2/icons/big_" + std::to_string(id));
    icon->setY(y);
    // Division 1 has nothing above it to point to, so it goes without the indicator.
    if (id > 1) kit::_newImg(&parent, "leaguev2/direction_indicator")->setY(y - 44);
}

// The promotion and relegation rules side by side.
void ruleBoxes(engine::Group& parent, int id, const nlohmann::json& details, double y) {
    auto promotion = kit::_newGrp();
    parent.insert(promotion);
    promotion->setPosition(-115, y);
    kit::_newImg(promotion, "leaguev2/promotion_bg");
    // Division 1 cannot promote, so its box keeps its place but turns grey, has no icon and
    // explains why. The group's name differs as well, which tells the two states apart from
    // outside.
    if (id > 1) {
        promotion->setName("league.rule.promotion");
        kit::_newImg(promotion, "leaguev2/promotion_icon_big")->setPosition(-70, -22);
        text(*promotion, upper("league.promotion"), 12, kGreen, 0, -22);
        text(*promotion, upper("league.at_rank", {{"amount", kit::Utils::formatNumber(engine::json::getNumber(
                                                                  details, "promotionRank", 0, kContext))}}),
             10, "ffffff", 0, 0);
        text(*promotion, upper("league.league_points_no", {{"amount", kit::Utils::formatNumber(engine::json::getNumber(
                                                                           details, "promotionScore", 0, kContext))}}),
             10, "ffffff", 0, 16);
    } else {
        promotion->setName("league.rule.promotion.grey");
        text(*promotion, upper("league.promotion"), 12, kGrey, 0, -22);
        text(*promotion, upper("league.highest_league"), 10, kGrey, 0, 0);
        text(*promotion, upper("league.no_promotion"), 10, kGrey, 0, 16);
    }
    auto relegation = kit::_newGrp();
    parent.insert(relegation);
    relegation->setPosition(115, y);
    kit::_newImg(relegation, "leaguev2/promotion_bg");
    // The test is `>=`, so an id beyond the bottom division also gets the grey box instead of a
    // relegation rank.
    if (id >= kLowestDivision) {
        relegation->setName("league.rule.relegation.grey");
        text(*relegation, upper("league.relegation"), 12, kGrey, 0, -22);
        text(*relegation, upper("league.lowest_league"), 10, kGrey, 0, 0);
        text(*relegation, upper("league.no_relegation"), 10, kGrey, 0, 16);
        return;
    }
    relegation->setName("league.rule.relegation");
    kit::_newImg(relegation, "leaguev2/relegation_icon_big")->setPosition(-70, -22);
    text(*relegation, upper("league.relegation"), 12, kPink, 0, -22);
    // Relegation can be absent above the bottom division too. Without this check the default of 0
    // would be printed as a rank; instead the box stays coloured and says that there is no
    // relegation.
    const bool known = engine::json::has(details, "relegationRank");
    text(*relegation,
         known ? upper("league.at_rank", {{"amount", kit::Utils::formatNumber(engine::json::getNumber(
                                                         details, "relegationRank", 0, kContext))}})
               : upper("league.no_relegation"),
         10, "ffffff", 0, 0);
}

// Moves the content up by half the height: the block's origin is its centre.
Block centred(std::shared_ptr<engine::Group> content, double height, std::optional<double> offset) {
    // Two groups are needed: the list can position the outer one freely while the inner one keeps
    // the shift. For a height of 260 the content sits at -130, so a badge laid out at 60 ends up
    // at -70 from the block's centre. The offset is passed on unchanged and still counts from the
    // top edge.
    auto view = kit::_newGrp();
    view->insert(content);
    content->setY(-height / 2);
    Block block;
    block.view = std::move(view);
    block.height = height;
    block.playerOffset = offset;
    return block;
}

}  // namespace

// Lays the block out from top to bottom with a running y, so the order of the steps matters: the
// number of reward boxes decides where the rules, captions and ranking start, and the ranking's
// length decides the height of the frame.
Block currentDivision(const nlohmann::json& data) {
    const Division d = readDivision(data);
    const nlohmann::json& details = engine::json::getObject(data, "rankingDetails", kContext);
    auto content = kit::_newGrp();
    content->setName("league.division.current");
    // Created before the other content to take its place behind it, but filled at the end, when
    // the height is known.
    auto background = kit::_newGrp(content);
    badge(*content, d.id, 60);
    text(*content, divisionName(d.id), 16, "ffffff", 0, 112);
    // The player's block shows the maintaining reward above the first place.
    double y = rewardBoxes(*content, d, {Reward::Promotion, Reward::Maintaining, Reward::FirstPlace}, 150, kBoxStep);
    // With two reward boxes y is 266 here: the rules are centred at 286, the captions at 346, and
    // the ranking starts at 370.
    ruleBoxes(*content, d.id, details, y + 20);
    y += 80;
    auto legend = kit::_newGrp(content);
    legend->setY(y);
    kit::_newImg(legend, "leaguev2/legend_bg");
    // Default columns, the same as DivisionRanking uses for its rows. Changing the positions in
    // one place alone would push the captions out of line with the rows.
    const Columns columns;
    text(*legend, upper("league.rank"), 9, "ffffff", columns.rank, 0);
    text(*legend, upper("league.ranking_player"), 9, "ffffff", columns.player, 0);
    text(*legend, upper("league.bonus"), 9, "ffffff", columns.bonus, 0);
    text(*legend, upper("league.league_points"), 9, "ffffff", columns.points, 0);
    const double rankingTop = y + 24;

    // The id is turned into text the same way as the ids in the list, because the ranking finds
    // the player's row by comparing texts.
    const std::string me = ranking::idText(dataManager->userField("userId"));
    auto ranking = std::make_shared<DivisionRanking>(engine::json::getArray(data, "rankingUsers", kContext), details, me);
    // This group stays empty here. It has its origin at the ranking's top, so pieces can be
    // inserted with the y that DivisionRanking::make gives them.
    auto rankingLayer = kit::_newGrp(content);
    rankingLayer->setName("league.division.ranking");
    rankingLayer->setY(rankingTop);
    std::optional<double> playerOffset;
    // The ranking measures from its own top, the Block from its top edge, hence the added
    // rankingTop. Without a row for the player the offset stays empty and does not become 0.
    if (ranking->playerCentre()) playerOffset = rankingTop + *ranking->playerCentre();
    const double position = ranking->height();
    const bool marker = ranking->hasMarker();
    // Room under the last row for the division's name.
    double height = rankingTop + position + 20;
    if (d.id == 1 && marker) height += kMarkerHeight;
    // Placed before the last 10 are added, so the name ends up 24 above the block's final bottom
    // edge.
    text(*content, divisionName(d.id), 11, "ffffff", 0, height - 14);
    height += 10;
    auto top = kit::_newImg(background, "leaguev2/current_league_bg_top");
    top->setY(10);
    // The end pieces are centred 10 from either edge and the middle covers what lies between 20
    // and height - 20. At a height of 1000 that is 960, centred at 500. The minimum of 1 keeps the
    // picture's height positive.
    const double middleHeight = std::max(1.0, height - 40);
    // Passed when the height exceeds 4040. With the ranking starting at 370, rows 47 apart and no
    // markers, that happens from 78 players on.
    const bool pieces = middleHeight > kFramePieceMost;
    if (!pieces) {
        auto middle = kit::_newImg(background, "leaguev2/current_league_bg_middle");
        middle->setY(height / 2);
        middle->setHeight(middleHeight);
    }
    auto bottom = kit::_newImg(background, "leaguev2/current_league_bg_top");
    // The bottom edge is the top picture mirrored vertically.
    bottom->setScale(1, -1);
    bottom->setY(height - 10);
    Block block = centred(content, height, playerOffset);
    // Moved out last, since the height, the marker flag and the player's row were read from the
    // ranking above.
    block.ranking = std::move(ranking);
    block.rankingLayer = std::move(rankingLayer);
    block.rankingTop = rankingTop;
    if (pieces) {
        // The background lies at the content's origin, which is the block's top edge, so frameTop
        // can be used in it directly. The span equals the one a single picture would cover.
        block.frameLayer = background;
        block.frameTop = 20;
        block.frameHeight = middleHeight;
    }
    return block;
}

// Promotion needs an id above 1 and first place needs id 1, so at most two boxes show, centred at
// 150 and 197. That is why a fixed height is enough and the returned y is ignored.
Block otherDivision(const nlohmann::json& data) {
    const Division d = readDivision(data);
    auto content = kit::_newGrp();
    content->setName("league.division." + std::to_string(d.id));
    badge(*content, d.id, 60);
    text(*content, divisionName(d.id), 16, "ffffff", 0, 112);
    // The compact block shows the first place above the maintaining reward.
    rewardBoxes(*content, d, {Reward::FirstPlace, Reward::Promotion, Reward::Maintaining}, 150, kRowHeight + 3);
    return centred(content, kCompactHeight, std::nullopt);
}

}  // namespace leaguev2

#include "src/view/boardgame/misc/boardRewardIcon.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;

namespace {
constexpr const char* kContext = "boardgame.rewardIcon";

bool isXmasBox(const std::string& slug) {
    return slug == "xmas-box-small" || slug == "xmas-box-medium" || slug == "xmas-box-large";
}

struct LabelRow {
    std::string_view type, slug;
    bool hours;
};
constexpr std::array<LabelRow, 7> kLabels{{
    {"xp-booster-2x", "rewards.reward_short_xp_booster_2x", true},
    {"xp-booster-3x", "rewards.reward_short_xp_booster_3x", true},
    {"jackpot-win-multiplier-2x", "rewards.reward_short_jackpot_win_multiplier_2x", true},
    {"loyaltypoints", "rewards.reward_short_loyaltypoints", false},
    {"treasure-cards", "rewards.reward_short_treasure_cards", false},
    {"match-three-card", "rewards.reward_short_match_three", false},
    {"level", "rewards.reward_short_level", false},
}};
}  // namespace

bool BoardRewardIcon::isValidReward(const json& reward) {
    return reward.is_object() && engine::json::getString(reward, "type", "", kContext) != "chips";
}

long long BoardRewardIcon::hoursOf(double seconds) {
    return std::isfinite(seconds) ? static_cast<long long>(std::floor(seconds / 3600)) : 0;
}

std::string BoardRewardIcon::imageFor(const json& reward) {
    if (isXmasBox(engine::json::getString(reward, "slug", "", kContext))) return "rewards/reward_xmasbox";
    std::string type = engine::json::getString(reward, "type", "", kContext);
    std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::tolower(c); });
    return "rewards/reward_" + type;
}

BoardText BoardRewardIcon::labelFor(const json& reward) {
    const std::string type = engine::json::getString(reward, "type", "", kContext);
    const double amount = engine::json::getNumber(reward, "amount", 0, kContext);
    const auto whole = static_cast<long long>(amount);
    for (const auto& row : kLabels) {
        if (row.type != type) continue;
        if (row.hours) return {std::string(row.slug), {{"hours", hoursOf(amount)}}};
        return {std::string(row.slug), {{"amount", whole}}};
    }
    if (isXmasBox(engine::json::getString(reward, "slug", "", kContext))) return {"rewards.reward_xmasbox", {}};
    return {"rewards.reward_short_" + type, {{"amount", whole}}};
}

std::shared_ptr<BoardRewardIcon> BoardRewardIcon::create(const std::string& theme, const json& reward, bool noLabel) {
    std::shared_ptr<BoardRewardIcon> icon(new BoardRewardIcon(theme));
    if (!isValidReward(reward)) {
        engine::log::error("board reward icon for a missing or chips reward");
        return icon;
    }
    auto image = kit::_newImg(icon->view_, imageFor(reward));
    image->setY(-10);
    if (noLabel) return icon;
    auto strip = icon->themeImage(icon->view_, "bg_paper");
    strip->setY(image->height() / 2 - 22);
    const BoardText label = labelFor(reward);
    kit::Utils::createTextOption(icon->view_.get(),
                                 {.text = kit::S_(label.slug, label.params), .size = 11,
                                  .font = UiManager::getBoldFont(), .color = "752b2b", .y = strip->y() - 1,
                                  .maxWidth = strip->width() - 10});
    return icon;
}

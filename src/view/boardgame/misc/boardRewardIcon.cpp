/*
 * Turns a reward's JSON record into a picture path, a label and, from these, a small view. Types
 * listed in the table have a fixed text name and a unit, hours or amount; other types build their
 * text slug from the type itself. The number helpers are free functions, so that other board texts
 * can format amounts the same way. The view is built only after the record has passed the validity
 * check.
 */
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
constexpr const char* kRewardIconContext = "boardgame.rewardIcon";

// All three sizes share one picture and one text, and the match is exact, including case.
bool isXmasBox(const std::string& slug) {
    return slug == "xmas-box-small" || slug == "xmas-box-medium" || slug == "xmas-box-large";
}

struct TypeRow {
    std::string_view type, name;
    bool hours;
};
// The text name stands in its own column because it cannot be derived from the type:
// "match-three-card" becomes "match_three". With hours set, the amount is taken as seconds.
constexpr std::array<TypeRow, 7> kTypes{{
    {"xp-booster-2x", "xp_booster_2x", true},
    {"xp-booster-3x", "xp_booster_3x", true},
    {"jackpot-win-multiplier-2x", "jackpot_win_multiplier_2x", true},
    {"loyaltypoints", "loyaltypoints", false},
    {"treasure-cards", "treasure_cards", false},
    {"match-three-card", "match_three", false},
    {"level", "level", false},
}};
}  // namespace

namespace boardtext {

std::int64_t wholeAmount(double amount) {
    return engine::json::wholeNumber(amount, 0, engine::json::range::kAmount, "board game:reward amount");
}

std::string lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char may hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string plainNumber(const json& value) {
    // Integers are printed directly, because a double cannot hold every integer above 2^53.
    if (value.is_number_integer() || value.is_number_unsigned()) return value.dump();
    if (value.is_number()) return std::to_string(engine::json::wholeNumber(value.get<double>(), 0, engine::json::range::kAmount, "board game:reward"));
    if (value.is_string()) return value.get<std::string>();
    return {};
}

// For example "xp-booster-2x" with 7200 and "short" gives "rewards.reward_short_xp_booster_2x"
// with hours 2. An empty result leaves the choice of text to the caller.
std::optional<BoardText> knownType(const std::string& type, double amount, const char* kind) {
    for (const auto& row : kTypes) {
        if (row.type != type) continue;
        const std::string slug = std::string("rewards.reward_") + kind + "_" + std::string(row.name);
        if (row.hours) return BoardText{slug, {{"hours", BoardRewardIcon::hoursOf(amount)}}};
        return BoardText{slug, {{"amount", wholeAmount(amount)}}};
    }
    return std::nullopt;
}

}  // namespace boardtext

bool BoardRewardIcon::isValidReward(const json& reward) {
    // An object without a type passes, as the default "" differs from "chips".
    return reward.is_object() && engine::json::getString(reward, "type", "", kRewardIconContext) != "chips";
}

long long BoardRewardIcon::hoursOf(double seconds) {
    // Started hours are dropped: 5400 seconds count as 1, 3599 as 0.
    return static_cast<long long>(engine::json::wholeNumber(std::floor(seconds / 3600), 0, engine::json::range::kSeconds));
}

std::string BoardRewardIcon::imageFor(const json& reward) {
    // The slug is checked first, so a box gets its picture whatever its type says.
    if (isXmasBox(engine::json::getString(reward, "slug", "", kRewardIconContext))) return "rewards/reward_xmasbox";
    return "rewards/reward_" + boardtext::lower(engine::json::getString(reward, "type", "", kRewardIconContext));
}

// Table types come first, then the boxes, then the general form: type "coins" with amount 50 gives
// "rewards.reward_short_coins" with amount 50. The type keeps its case here, unlike in the picture
// path.
BoardText BoardRewardIcon::labelFor(const json& reward) {
    const std::string type = engine::json::getString(reward, "type", "", kRewardIconContext);
    const double amount = engine::json::getNumber(reward, "amount", 0, kRewardIconContext);
    if (auto known = boardtext::knownType(type, amount, "short")) return *known;
    if (isXmasBox(engine::json::getString(reward, "slug", "", kRewardIconContext))) return {"rewards.reward_xmasbox", {}};
    return {"rewards.reward_short_" + type, {{"amount", boardtext::wholeAmount(amount)}}};
}

std::shared_ptr<BoardRewardIcon> BoardRewardIcon::create(const std::string& theme, const json& reward, bool noLabel) {
    std::shared_ptr<BoardRewardIcon> icon(new BoardRewardIcon(theme));
    if (!isValidReward(reward)) {
        engine::log::error("board reward icon for a missing or chips reward");
        // The result is an icon with an empty view, not null, so a caller can insert it without a
        // check.
        return icon;
    }
    auto image = kit::_newImg(icon->view_, imageFor(reward));
    image->setY(-10);
    if (noLabel) return icon;
    auto strip = icon->themeImage(icon->view_, "bg_paper");
    // Places the strip near the picture's lower edge: a height of 80 gives 40 - 22 = 18.
    strip->setY(image->height() / 2 - 22);
    const BoardText label = labelFor(reward);
    kit::Utils::createTextOption(icon->view_.get(),
                                 {.text = kit::S_(label.slug, label.params), .size = 11,
                                  .font = UiManager::getBoldFont(), .color = "752b2b", .y = strip->y() - 1,
                                  .maxWidth = strip->width() - 10});
    return icon;
}

/*
 * Turns a reward's key and value into two lines of text and a picture name. rewardKey joins type
 * and subType, and getRewardTexts compares that key with a fixed list and fills in the words
 * through upper. Neither keeps any state.
 */
#include "src/view/bonusbazar/rewardTexts.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/json/JsonRead.h"
#include "src/manager/localizationManager.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace jr = engine::json;

namespace bonusbazar {

namespace {

constexpr const char* kContext = "bazar reward";
constexpr const char* kBlank = " ";
constexpr double kSecondsPerHour = 3600;
constexpr double kMostHours = 48;
constexpr double kLargest = 1e15;

std::string upper(const std::string& slug, const kit::TextParams& params = {}) {
    return kit::Utils::toUpper(kit::S_(slug, params));
}

// A number as the texts show it: a whole one without a fraction ("72"),
// else as a decimal ("1.5").
std::string plainNumber(double number) {
    if (number == std::floor(number)) {
        return std::to_string(jr::wholeNumber(number, 0, jr::range::kSignedAmount, "bonus bazar:reward number"));
    }
    // to_string writes six decimals, so 1.5 comes as "1.500000" and the loop cuts it to "1.5".
    std::string text = std::to_string(number);
    while (!text.empty() && text.back() == '0') text.pop_back();
    // Needed for numbers just off a whole one: 2.0000001 prints as "2.000000", is cut to "2." and
    // must lose the point too.
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

std::string rewardKey(const nlohmann::json& reward) {
    return jr::getString(reward, "type", "", kContext) + jr::getString(reward, "subType", "", kContext);
}

RewardTexts getRewardTexts(const std::string& rewardSlug, double value) {
    // Server data: held to what a whole number of 64 bits holds exactly.
    value = std::isfinite(value) ? std::clamp(value, -kLargest, kLargest) : 0;
    const std::string grouped = kit::Utils::formatNumber(value);
    if (rewardSlug == "MatchThreePrizes") return {upper("rewards.reward_match_three"), kBlank, "reward_matchthree"};
    if (rewardSlug == "MatchThreeChips") {
        return {upper("rewards.reward_match_three_chips"), kBlank, "reward_match-three-card-chips"};
    }
    if (rewardSlug == "Chips") return {grouped, upper("rewards.reward_chips"), "reward_chips"};
    if (rewardSlug == "LoyaltyPoints") return {upper("rewards.reward_loyaltypoints"), grouped, "reward_loyaltypoints"};
    if (rewardSlug == "PaymentBonus") {
        // The percentage is fixed at 50, as in the picture's name; the value plays no part.
        return {upper("rewards.reward_paymentbonus"), upper("rewards.reward_short_paymentbonus", {{"percent", 50}}),
                "reward_payment_multi50"};
    }
    if (rewardSlug == "Premium") {
        // The value is in seconds. Up to and including 48 hours the text counts hours, so 5400
        // reads "1.5". Above that it counts days rounded to the nearest, halves upward: 216000 is
        // 60 hours or 2.5 days and reads 3.
        const double hours = value / kSecondsPerHour;
        const std::string subtitle =
            hours > kMostHours
                ? upper("rewards.reward_short_days", {{"days", engine::json::wholeNumber(std::floor(hours / 24 + 0.5), 0, engine::json::range::kSeconds)}})
                : upper("rewards.reward_short_hours", {{"hours", plainNumber(hours)}});
        return {upper("rewards.reward_premium"), subtitle, "reward_premium-with-text"};
    }
    if (rewardSlug == "TreasureCards") {
        return {upper("rewards.reward_short_treasure_cards", {{"amount", plainNumber(value)}}), kBlank, "reward_treasurecards"};
    }
    if (rewardSlug == "XpBooster") {
        return {upper("rewards.reward_xp_booster_2x"),
                upper("rewards.reward_short_xp_booster_2x", {{"hours", plainNumber(value / kSecondsPerHour)}}),
                "reward_xp-booster-2x"};
    }
    if (rewardSlug == "Prize") return {kBlank, kBlank, "reward_surprisebag"};
    // An unknown key still gives two lines of one space; the empty picture tells the caller to
    // load none.
    return {kBlank, kBlank, ""};
}

}  // namespace bonusbazar

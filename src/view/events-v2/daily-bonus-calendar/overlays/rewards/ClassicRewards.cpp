/*
 * Turns a reward's JSON into a picture with labels and animations for the first themes.
 * makeClassicReward() puts it together: it passes the reward through shownReward() once and uses
 * that result for the picture, the labels and the wobble, so that the three agree. The look
 * decides between the shared reward icon's picture and texts and a picture named after the type
 * with one short label. Malformed rewards are tolerated: an unreadable type counts as empty and an
 * unreadable amount as 0.
 */
#include "src/view/events-v2/daily-bonus-calendar/overlays/rewards/ClassicRewards.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/localizationManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/fields/ContentClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/rewards/RewardShow.h"
#include "src/view/ui/components/RewardIcon.h"
#include "utils/kit/Anim.h"
#include "utils/kit/AssetPath.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace dbc {

namespace {

// The spelling is returned as the data has it, because picture names are built from it. A reward
// that is no object, has no type or has one that is no string gives the empty string, so callers
// need to test only for that.
std::string typeOf(const nlohmann::json& reward) {
    const auto type = reward.is_object() ? reward.find("type") : reward.end();
    // A kind longer than any is none.
    return reward.is_object() && type != reward.end() && type->is_string()
               ? engine::json::getString(reward, "type", "", "calendar reward", engine::json::kTextLimit)
               : std::string();
}

// The object test comes first because value() throws on other JSON kinds. An amount that does not
// convert to a number counts as 0.
double amountOf(const nlohmann::json& reward) {
    return reward.is_object() ? jsonvalues::toNumber(reward.value("amount", nlohmann::json())).value_or(0) : 0;
}

std::string editionSuffix() {
    if (!dataManager.exists()) return {};
    if (dataManager->isSorvaneApp()) return "_zk";
    if (dataManager->isTolvaneApp()) return "_tolvane";
    return {};
}

// Part hours are dropped: 7199 seconds floor to 1 and take the singular text, 7200 give 2 and take
// the plural one with its number. Less than an hour also reads as the singular text.
std::string hoursLabel(double seconds) {
    const auto hours = engine::json::wholeNumber(std::floor(seconds / 3600), 0, engine::json::range::kSeconds);
    if (hours < 2) return kit::S_("rewards.reward_short_hour");
    return kit::S_("rewards.reward_short_hours", {{"hours", hours}});
}

}  // namespace

// A theme not named here gets the Halloween look, so a new theme with short labels needs its own
// line.
RewardLook rewardLookOf(const std::string& theme) {
    if (theme == "summer19") return RewardLook::Summer;
    if (theme == "xmas18") return RewardLook::Xmas;
    return RewardLook::Halloween;
}

bool isMatchThreeType(const std::string& type) {
    return type == "MatchThree" || type == "MatchThreeChips" || type == "MatchThreePrize";
}

std::string classicRewardPicture(RewardLook look, const nlohmann::json& reward) {
    if (look == RewardLook::Halloween) return rewardPicture(reward);
    std::string type = typeOf(reward);
    // Only the summer look lowers this name: "Chips" leads to "reward_chips" there and to
    // "reward_Chips" in the xmas look.
    if (look == RewardLook::Summer && type == "Chips") type = "chips";
    if (type == "LoyaltyPoints") type += editionSuffix();
    const std::string path = "calendar/buy_layer/reward_" + type;
    // The type comes from the reward's data and ends up in a file path, hence the path check. An
    // empty type needs a test of its own, since the path would still read "reward_" and not be
    // empty.
    if (typeOf(reward).empty() || !kit::isSafeAssetPath(path)) {
        engine::log::warn("dbc: no picture for the reward type \"" + typeOf(reward) + "\"");
        return {};
    }
    return themeImage(path);
}

bool classicRewardWobbles(RewardLook, const nlohmann::json& reward) {
    return rewardTypeLower(reward) != "chips";
}

std::string classicShortLabel(RewardLook look, const nlohmann::json& reward, bool gift) {
    // Server data writes the types in either case ("Chips", "chips").
    const std::string type = rewardTypeLower(reward);
    const double amount = amountOf(reward);
    const bool xmas = look == RewardLook::Xmas;
    if (type == "chips") return kit::S_("rewards.reward_short_chips", {{"amount", kit::Utils::formatNumber(amount)}});
    if (type == "raffle") {
        const auto* calendar = runningCalendar();
        return "1x " + (calendar ? calendar->getLocaText("quillo_ticket") : std::string("quillo_ticket"));
    }
    // In the xmas look and in gift tables a payment bonus skips this branch, matches none below
    // and ends with an empty label. Elsewhere its amount is read as seconds, so 7200 shows two
    // hours.
    if (type == "xpbooster" || type == "premium" || (type == "paymentbonus" && !xmas && !gift)) {
        return hoursLabel(amount);
    }
    if (type == "loyaltypoints") return kit::S_("rewards.reward_short_loyaltypoints", {{"amount", amount}});
    if (type == "treasurecards") return kit::S_("rewards.reward_short_treasure_cards", {{"amount", amount}});
    if (type == "matchthree") {
        // An amount of 3 is shown as 3 only for an xmas gift; the other cases show 1.
        return kit::S_("rewards.reward_short_match_three", {{"amount", xmas && gift ? amount : 1.0}});
    }
    if (xmas) return {};
    if (type == "matchthreechips") return kit::S_("rewards.reward_3_lucky_numbers", {{"amount", 1}});
    if (type == "matchthreeprize") return kit::S_("rewards.reward_short_match_three", {{"amount", 1}});
    return {};
}

ClassicReward makeClassicReward(const std::shared_ptr<TweenGroup>& tweenGroup, RewardLook look,
                                const nlohmann::json& reward, bool gift, double labelWidth) {
    ClassicReward made;
    const nlohmann::json shown = shownReward(reward);
    made.view = kit::_newGrp();
    made.picturePath = classicRewardPicture(look, shown);
    made.picture = kit::_newImg(made.view, made.picturePath);
    kit::Anim::prepareBrightness(*made.picture);
    if (look == RewardLook::Halloween) {
        const auto texts = uiRewardIcon::newRewardIcon(shown, true);
        // The amount as the player reads it (chips grouped), where the icon gives one.
        made.labels = {texts.title, texts.subtitle2.empty() ? texts.subtitle : texts.subtitle2};
    } else {
        made.labels = {classicShortLabel(look, shown, gift)};
    }
    const auto* calendar = runningCalendar();
    // Labels start 16 units below the picture's lower edge and are 20 apart: a picture 100 high
    // puts them at 66 and 86. An empty label still takes up its line.
    double y = made.picture->height() / 2 + 16;
    for (const auto& label : made.labels) {
        kit::TextOption option{.text = label, .size = 16};
        if (calendar) option.font = calendar->getThemeFont();
        option.color = kit::ColorSpec("FFFFFF");
        option.shadowColor = "000000";
        option.maxWidth = labelWidth;
        option.y = y;
        auto text = kit::Utils::createTextOption(made.view.get(), option);
        text->group()->setName("reward.label");
        kit::Anim::bounce(text->group(), 0.2);
        y += 20;
    }
    kit::Anim::bounce(made.picture, 1.4);
    kit::Anim::flash(made.picture, 0.8);
    // Without a picture path there is nothing to wobble. The wobble is the one animation here that
    // is handed the tween group.
    made.wobbles = !made.picturePath.empty() && classicRewardWobbles(look, shown);
    if (made.wobbles) wobbleCorners(tweenGroup, made.picture);
    return made;
}

}  // namespace dbc

/*
 * Turns one reward record into texts and a picture path, and from these builds the display group.
 * lookOf goes through the exact kind names first, then one partial match, then a text key made
 * from the kind itself; the picture follows the kind unless a branch sets another key. create
 * calls lookOf before it draws, so the record it is given can come back changed. The View it
 * returns carries the sparks next to the group, because they need a destroy of their own.
 */
#include "src/view/revarevs-treasure/components/reward.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/personal-jackpots/PJPManager.h"
#include "src/view/ui/effects/ParticleEffects.h"
#include "utils/kit/AssetPath.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;
namespace jr = engine::json;

namespace treasurereward {

namespace {

constexpr const char* kContext = "ChestRewardRecord";
constexpr const char* kPrizes = "revarevchest/prizes/ft_prize_";

std::string upperText(const std::string& key, const kit::TextParams& params = {}) {
    return kit::Utils::toUpper(kit::S_(key, params));
}

std::string grouped(const json& reward, const char* key) {
    return kit::Utils::formatNumber(static_cast<double>(jr::getInt(reward, key, 0, kContext, jr::range::kAmount)));
}

// Gives the currency as it stands in the jackpot data, except for chips, which have a localized
// name. Without a manager or its data the result is empty.
std::string pjpCurrency() {
    std::string currency = PJPManager.exists() && PJPManager->data ? PJPManager->data->currency : "";
    if (currency == "chips") return kit::S_("rewards.reward_chips");
    return currency;
}

std::string lower(std::string text) {
    // The parameter is unsigned char because tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

Look lookOf(json& rewardInfo) {
    // The reads below and the write to "type" need an object; a string key on an array or a number
    // would throw.
    if (!rewardInfo.is_object()) rewardInfo = json::object();
    auto kind = jr::getString(rewardInfo, "type", "", kContext);
    if (kind == "loyaltyPoints") {
        kind = dataManager->isTolvaneApp() ? "loyalty_tolvane" : dataManager->isSorvaneApp() ? "loyalty_zk" : "loyalty_gx";
        // Written back so that a second call with this record meets an edition kind, which the
        // chain below knows, and gives the same look.
        rewardInfo["type"] = kind;
    }
    Look look;
    // The picture key is the kind unless a branch replaces it, as those with two accepted
    // spellings of a jackpot kind do.
    std::string imageKey = kind;
    const auto amount = [&] { return grouped(rewardInfo, "amount"); };
    if (kind == "chips") {
        look = {amount(), upperText("rewards.reward_chips"), {}};
    } else if (kind == "xpBooster") {
        look = {upperText("rewards.reward_xp_booster_2x"), upperText("rewards.reward_short_hours", {{"hours", amount()}}), {}};
    } else if (kind == "PersonalJackpot" || kind == "personalJackpot") {
        // This kind keeps its sum under "value", not "amount", and its subtitle is not put in
        // capitals.
        look = {grouped(rewardInfo, "value"), kit::S_("rewards.reward_personaljackpot", {{"currency", pjpCurrency()}}), {}};
        imageKey = "personaljackpot";
    } else if (kind == "PersonalJackpotNumber" || kind == "personalJackpotNumber") {
        look = {upperText("rewards.reward_personaljackpotnumber"), "", {}};
        imageKey = "personaljackpotnumber";
    } else if (kind == "PersonalJackpotBooster" || kind == "personalJackpotBooster") {
        // "multiplier" wins over "subType"; with neither the booster counts as 2x.
        std::int64_t power = 2;
        if (jr::has(rewardInfo, "multiplier")) power = jr::getInt(rewardInfo, "multiplier", 2, kContext);
        else if (jr::has(rewardInfo, "subType")) power = jr::getInt(rewardInfo, "subType", 2, kContext);
        // The seconds are rounded up to whole hours: 5400 gives (5400 + 3599) / 3600 = 2, exactly
        // 3600 gives 1, and 0 stays 0.
        const auto hours = (jr::getInt(rewardInfo, "value", 0, kContext, jr::range::kSeconds) + 3599) / 3600;
        // The power ends up in the text key and in the picture key, so 3 asks for the text
        // "..._3x" and the picture "personaljackpotbooster3". A new power needs both.
        const auto p = std::to_string(power);
        look = {upperText("rewards.reward_personaljackpotbooster_" + p + "x"),
                upperText("rewards.reward_short_hours", {{"hours", hours}}), {}};
        imageKey = "personaljackpotbooster" + p;
    } else if (kind == "paymentBonus" || kind == "paymentBonus50") {
        // The two kinds share a title and differ in the percentage and, through the kind, in the
        // picture.
        look = {upperText("rewards.reward_paymentbonus"),
                upperText("rewards.reward_short_paymentbonus", {{"percent", kind == "paymentBonus" ? 100 : 50}}), {}};
    } else if (kind == "loyalty_tolvane" || kind == "loyalty_zk" || kind == "loyalty_gx") {
        look = {upperText("rewards.reward_loyaltypoints"), amount(), {}};
    } else if (kind == "treasureCards") {
        look = {upperText("rewards.reward_tcpackage"), upperText("rewards.reward_short_treasure_cards", {{"amount", amount()}}),
                {}};
    } else if (kind == "matchThree" || kind == "matchThreePrize") {
        look = {upperText("rewards.reward_match_three"), "", {}};
    } else if (kind == "matchThreeChips") {
        look = {upperText("rewards.reward_3_lucky_numbers"), "", {}};
    } else if (kind == "level") {
        look = {upperText("rewards.reward_level"), "", {}};
    } else if (kind == "DBCurrency") {
        look = {upperText("rewards.reward_short_summerevent_sun", {{"amount", amount()}}), "", {}};
    } else if (kind == "premiumShopCurrency") {
        look = {upperText("rewards.reward_premiumshopcurrency_generic"), amount(), {}};
    } else if (kind == "jackpotJoker") {
        look = {upperText("rewards.reward_jackpotjoker"), "", {}};
    } else if (kind == "leaguePoints") {
        look = {upperText("rewards.reward_leaguepoints"), amount(), {}};
    } else if (kind.find("pjpBooster") != std::string::npos) {
        // Matches the word anywhere in the kind. Only the text key is put in lower case; the
        // picture key keeps the kind's spelling.
        look = {upperText("rewards.reward_" + lower(kind)), "", {}};
    } else {
        // A kind without a branch can still be shown if a text exists under its name: "abc" looks
        // up "rewards.reward_short_abc".
        look = {upperText("rewards.reward_short_" + kind, {{"amount", amount()}}), "", {}};
    }
    // A kind from the server names a picture only when it is a safe path.
    const auto image = kPrizes + imageKey;
    // When the path fails the check only the picture falls back; title and subtitle stay those of
    // the kind.
    look.image = kit::isSafeAssetPath(image) ? image : std::string(kPrizes) + "default";
    return look;
}

View create(json& rewardInfo, const std::shared_ptr<TweenGroup>& tweens) {
    View view;
    // The look comes first because the picture and both texts below are taken from it.
    view.look = lookOf(rewardInfo);
    view.group = kit::_newGrp();
    auto floor = kit::_newImg(view.group, "revarevchest/prizes/ft_prize_floor");
    floor->setY(30);
    auto glow = kit::_newImg(view.group, "revarevchest/prizes/ft_prize_glow");
    engine::setBlendMode(*glow, engine::BlendMode::Add);
    view.sparks = std::make_shared<ParticleEffects>(tweens);
    auto stream = view.sparks->infiniteScroll(5000, 50, 2000, 0.2, 0.5, 20,
                                              {"revarevchest/prizes/ft_prize_spark1", "revarevchest/prizes/ft_prize_spark2"});
    // Inserted between glow and prize, so the sparks fly behind the prize picture.
    view.group->insert(stream);
    auto prize = kit::_newImg(view.group, view.look.image);
    prize->setName("revarevstreasure.prize");
    // Title and subtitle stand clear above the 60-high prize pictures, the
    // subtitle a few units off the picture's top edge.
    auto title = kit::Utils::createTextOption(view.group.get(), {.text = view.look.title, .size = 16,
                                                                 .font = UiManager::getBoldFont(), .color = "ffffff",
                                                                 .y = -60, .shadowColor = "000000", .maxWidth = 130});
    title->group()->setName("revarevstreasure.rewardTitle");
    // Many kinds have no second line; for them no text object is made, and the title keeps its
    // place.
    if (!view.look.subtitle.empty()) {
        auto subtitle = kit::Utils::createTextOption(view.group.get(), {.text = view.look.subtitle, .size = 11,
                                                                        .font = UiManager::getBoldFont(), .color = "febeff",
                                                                        .y = -43, .maxWidth = 130});
        subtitle->group()->setName("revarevstreasure.rewardSubtitle");
    }
    return view;
}

}  // namespace treasurereward

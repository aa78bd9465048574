/*
 * Turns a level-up's record into what the screens draw: the look, the reward cards and each card's
 * place on the fan. The record's numbers pass through numberAt, which follows a path of keys,
 * converts the end and drops what is out of range, so a broken field reads like a missing one.
 * cardSet builds on that and on lookOf, and also asks the feature managers and the configuration,
 * so one record can give different cards as those change.
 */
#include "src/view/levelup/levelUpRecord.h"

#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

#include "engine/json/JsonRead.h"
#include "src/manager/assetManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/leagueManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loyaltyManager.h"
#include "src/manager/roadToVegasManager.h"
#include "src/manager/treasureCardManager.h"
#include "utils/kit/NumberKit.h"

namespace levelup {

namespace {

constexpr double kDefaultUnlockLevel = 8;
// The fan's vertical radius, far smaller than the horizontal one, so the cards lie on a flat arc.
constexpr double kFanDepth = 52;

// Yields a shared null when a step is missing, so callers need no check of their own. Otherwise
// the reference points into the record and is valid only as long as the record is; an empty path
// gives the record itself.
const nlohmann::json& at(const nlohmann::json& record, std::initializer_list<const char*> path) {
    static const nlohmann::json none;
    const nlohmann::json* node = &record;
    for (const char* key : path) {
        if (!node->is_object()) return none;
        auto it = node->find(key);
        if (it == node->end()) return none;
        node = &*it;
    }
    return *node;
}

// What each number of the record may be: chips are amounts, the max-bet
// increase a percentage of at most a hundredfold, the event's multiplier at
// most a thousandfold. Anything else is a broken push.
struct FieldRange {
    // Compared with the last key of a path only, so a field keeps its range wherever in the record
    // it stands.
    const char* key;
    engine::json::Range range;
};
constexpr FieldRange kFieldRanges[] = {
    {"newLevel", engine::json::range::kLevel},
    {"levelsToGo", engine::json::range::kLevel},
    {"coins", engine::json::range::kAmount},
    {"eventCoins", engine::json::range::kAmount},
    {"facebookBonus", engine::json::range::kAmount},
    {"loyaltypoints", engine::json::range::kAmount},
    {"wheelBonusIncreaseVal", engine::json::range::kAmount},
    {"maxBet", {0, 10'000}},
    {"multiplier", {0, 1'000}},
};

}  // namespace

std::optional<double> numberAt(const nlohmann::json& record, std::initializer_list<const char*> path) {
    const auto number = jsonvalues::toNumber(at(record, path));
    // An empty path has no last key to read below, so its number is returned without a range
    // check.
    if (!number || path.size() == 0) return number;
    const std::string_view key = *(path.end() - 1);
    for (const auto& field : kFieldRanges) {
        // Outside its range the field counts as missing (logged once), so no
        // card shows "-1" and no display "x9.3e+18".
        if (key == field.key) return engine::json::numberInRange(*number, field.range, "levelup:" + std::string(key));
    }
    // Keys without an entry in the table still pass a check, against the general range.
    return engine::json::numberInRange(*number, engine::json::range::kAny, "levelup:" + std::string(key));
}

Look lookOf(const nlohmann::json& record) {
    const auto& event = at(record, {"event"});
    if (!event.is_object()) return Look::Normal;
    // A missing or out-of-range levelsToGo becomes -1 and so gives the Event look; only a real 0
    // makes the bonus level.
    return numberAt(event, {"levelsToGo"}).value_or(-1) == 0 ? Look::Bonus : Look::Event;
}

// The styles are static, so the returned reference stays valid for the whole run.
const LookStyle& styleOf(Look look) {
    static const LookStyle normal{"levelup/rays", "levelup/amountbox", "ffc8f7", "fd96ce", "84037d"};
    static const LookStyle event{"levelup/rays", "levelup/amountbox", "efdcbe", "ff6000", "84037d"};
    static const LookStyle bonus{"levelup/multiplier_rays", "levelup/multiplier_amountbox", "efdcbe", "ff6000",
                                 "be2d00"};
    switch (look) {
        case Look::Event: return event;
        case Look::Bonus: return bonus;
        case Look::Normal: break;
    }
    return normal;
}

std::string eventStarPath() {
    return "events/level-vezevid-levelupstar/star_" + localizationManager->getLocaleShort() +
           assetManager->getImageSuffix() + ".png";
}

std::string loyaltyBonusText() {
    if (!loyaltyManager->hasLevelDetailsData()) return {};
    const auto value = loyaltyManager->getBenefitValueByRankAndId(loyaltyManager->getCurrentRank(), 1);
    // The type is checked first because get<double> throws on a string. The negated comparison
    // turns away NaN along with 0 and negative numbers.
    if (!value.is_number() || !(value.get<double>() > 0)) return {};
    // The extra chips as a fraction: at most a tenfold bonus.
    const auto share = engine::json::numberInRange(value.get<double>(), {0, 10}, "levelup:loyalty bonus");
    if (!share) return {};
    return kit::S_("loyalty.loyalty_bonus") + " +" + kit::Utils::formatPercent(*share);
}

std::optional<double> configLevel(const char* name, std::optional<double> fallback) {
    auto level = jsonvalues::toNumber(dataManager->getConfigValue(name));
    return level ? level : fallback;
}

// Cards are added in dealing order: coins, Facebook, magic bonus, max bet, at most one unlock,
// then loyalty points, so six at most.
std::vector<RewardCard> cardSet(const nlohmann::json& record) {
    const auto newLevel = numberAt(record, {"newLevel"});
    const auto maxBet = numberAt(record, {"changes", "current", "maxBet"});
    const bool level = newLevel.has_value();
    // The -1 stands for a missing level; the unlock rules also test level, so a configured -1
    // cannot match it.
    const double reached = newLevel.value_or(-1);
    // The dereference holds because a fallback with a value is passed, so configLevel cannot
    // return an empty result.
    const double leagueLevel = *configLevel("league_unlock_level", kDefaultUnlockLevel);

    std::vector<RewardCard> cards;
    auto add = [&cards](const char* kind, std::optional<double> value) { cards.push_back({kind, value}); };
    // On a bonus level missing eventCoins count as 0, so the card is dealt all the same. With the
    // other looks missing coins mean no card.
    const auto coins = lookOf(record) == Look::Bonus ? numberAt(record, {"rewards", "eventCoins"}).value_or(0)
                                                     : numberAt(record, {"rewards", "coins"});
    if (coins) add("levelbonus", coins);
    if (auto fb = numberAt(record, {"rewards", "facebookBonus"})) add("facebookbonus", fb);
    // A missing magic-bonus increase counts as 0, which is dropped below.
    const double wheel = numberAt(record, {"changes", "current", "wheelBonusIncreaseVal"}).value_or(0);
    // An increase of exactly 1 adds no card either.
    if (wheel > 1) add("bonuscoins", wheel);
    if (maxBet && *maxBet != 0) add("maxbet", maxBet);

    // The first unlock rule that matches adds its card; the feature unlocks
    // also show the level's loyalty points when the max bet did not grow.
    bool featureUnlock = true;
    // Unlocks need the exact level: with an unlock level of 8, reaching 9 adds nothing. The order
    // of the branches decides which card wins when features share a level.
    if (level && treasureCardManager->isFeatureEnabled() && treasureCardManager->getUnlockLevel() == reached) {
        add("treasurecard_unlocked", std::nullopt);
    } else if (level && dataManager->isJourneyEnabled() &&
               reached == *configLevel("journey_access_level", kDefaultUnlockLevel)) {
        add("journey_unlocked", std::nullopt);
    } else if (level && roadToVegasManager->isFeatureEnabled() && roadToVegasManager->getMinLevel() == reached) {
        add("journey_unlocked", std::nullopt);
    } else {
        featureUnlock = false;
        // featureUnlock is already false here, so a league unlock does not bring in the record's
        // loyalty points.
        if (level && reached == leagueLevel && leagueManager->hasData()) add("league_unlocked", std::nullopt);
    }
    std::optional<double> points;
    if (featureUnlock && maxBet.value_or(0) == 0) points = numberAt(record, {"rewards", "loyaltypoints"});
    const double perLevel = loyaltyManager->getLoyaltyPointsPerLevel();
    // Above the league level the manager's points per level replace those taken from the record.
    // At the league level itself they do not apply yet.
    if (perLevel > 0 && level && reached > leagueLevel) points = perLevel;
    if (points) add("loyaltypoints", points);
    return cards;
}

FanPlace fanPlace(std::size_t n, std::size_t i) {
    // The radius shrinks by 30 per card, from 360 for three to 270 for cardSet's largest set of
    // six.
    double slots = static_cast<double>(n), radius = 450 - 30 * static_cast<double>(n);
    // A lone card counts as the first of two slots, which puts it upright at the top; with one
    // slot it would lean right.
    if (n == 1) slots = 2, radius = 420;
    if (n == 2) slots = 3, radius = 500;
    const double index = static_cast<double>(i);
    // Cards stand 9 degrees apart, and the one with index slots - 1 is upright at -90 degrees.
    // Three cards get -99, -90 and -81, with rotations of -2.5, 0 and 2.5. The first lands near x
    // -56, y -51, the second at 0, -52; negative y is up.
    const double degrees = -90 - 9 * (slots - 1) + 9 * index;
    const double theta = degrees * std::numbers::pi / 180;
    return {radius * std::cos(theta), kFanDepth * std::sin(theta), 2.5 * (index - slots + 1)};
}

}  // namespace levelup

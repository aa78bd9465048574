// The bank vault's answers to its screens: tiles, rewards, progress,
// raffles, times and the pseudo events of raffle days.
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/TimeFormat.h"
#include "engine/json/JsonRead.h"
#include "src/manager/dataManager.h"
#include "src/manager/eventmanager/SyntheticEvent.h"
#include "src/manager/localization/BuiltinTexts.h"
#include "src/manager/localizationManager.h"
#include "src/view/events-v2/bank-vault/bankVaultManager.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TimeKit.h"

namespace jr = engine::json;
using nlohmann::json;

namespace {

constexpr const char* kVaultQueriesLog = "bankVaultManager";
constexpr std::int64_t kFarAway = 9999999999;

std::int64_t now() { return dataManager->getServerTime(); }

std::int64_t timeOf(const json& raffle, const char* key) { return jr::getInt(raffle, key, 0, kVaultQueriesLog, jr::range::kTimeSeconds); }

std::string subTypeOf(const json& reward) {
    const json& sub = jr::field(reward, "rewardSubType");
    if (sub.is_string()) return sub.get<std::string>();
    if (sub.is_number()) return sub.dump();
    return {};
}

std::string typeOf(const json& reward) { return jr::getString(reward, "rewardType", "", kVaultQueriesLog); }

// A reward kind the app has no text for (a new or broken type or subtype)
// would show its bare text key on the tile: it shows no words instead.
std::string knownText(const std::string& slug, const kit::TextParams& params = {}) {
    std::string underscored = slug;
    for (char& c : underscored) {
        if (c == '-') c = '_';
    }
    if (!localizationManager->hasLocaSlug(slug) && !builtintexts::find(underscored)) return {};
    return kit::S_(slug, params);
}

}  // namespace

// --- Tiles, rewards and progress ------------------------------------------------------------

const json& BankVaultManager::getTileRewards() const { return jr::field(*tiles_, "rewards"); }

const json* BankVaultManager::getTileReward(int position) const {
    const json& rewards = getTileRewards();
    if (!rewards.is_array()) return nullptr;
    for (const json& reward : rewards) {
        if (jr::field(reward, "id") == position) return &reward;
    }
    return nullptr;
}

std::string BankVaultManager::getTileRewardName(int position) const {
    const json* reward = getTileReward(position);
    return reward ? getRewardName(*reward) : std::string();
}

BankVaultManager::RewardTexts BankVaultManager::getTileRewardTexts(int position) const {
    const json* reward = getTileReward(position);
    return reward ? getRewardTexts(*reward) : RewardTexts{};
}

std::string BankVaultManager::getTileRewardImagePath(int position) const {
    const json* reward = getTileReward(position);
    return reward ? getRewardImagePath(*reward) : std::string();
}

std::string BankVaultManager::rewardKey(const json& reward) {
    std::string key = typeOf(reward);
    std::string sub = subTypeOf(reward);
    if (sub.empty()) return key;
    // A dot cannot stand in a text slug.
    for (char& c : sub) {
        if (c == '.') c = '_';
    }
    return key + "_" + sub;
}

// A kind the app has no name for (a new or broken type or subtype) stands
// on its tile as a reward in general: the app's own surprise picture and the
// word "Reward", never an empty platform or a bare text key.
constexpr const char* kUnknownRewardName = "bankvault.reward_name_unknown";
constexpr const char* kUnknownRewardImage = "rewards/reward_mystery";

std::string BankVaultManager::getRewardName(const json& reward) const {
    std::string name = knownText("bankvault.reward_name_" + rewardKey(reward));
    return name.empty() ? knownText(kUnknownRewardName) : name;
}

BankVaultManager::RewardTexts BankVaultManager::getRewardTexts(const json& reward) const {
    const std::string type = typeOf(reward);
    // Boosters and premium last a duration in whole seconds, the others count
    // chips or items. A value outside its range (or a fraction that would
    // print in exponent form) is a broken record: the tile shows no amount.
    const bool lasts = type == "PaymentBonus" || type == "PersonalJackpotBooster" || type == "XpBooster" ||
                       type == "Premium";
    const json& given = jr::field(reward, "amount");
    const auto range = lasts ? jr::range::kSeconds : jr::range::kAmount;
    constexpr std::int64_t kRefused = -1;
    std::int64_t whole = 0;
    if (given.is_number()) {
        whole = jr::wholeNumber(given.get<double>(), kRefused, range, "bank vault:reward amount");
    } else if (!given.is_null()) {
        engine::log::once(engine::log::Level::Warn, "bank vault:reward amount type",
                          "bankVaultManager: a tile reward's amount is not a number; it shows no amount");
        whole = kRefused;
    }
    if (whole == kRefused) return {};
    const double amount = static_cast<double>(whole);
    // Written in the player's language: "250.000" chips, "1,5" hours in German.
    kit::TextParams params;
    if (type == "Chips" || (type == "PersonalJackpot" && subTypeOf(reward) == "chips")) {
        params.emplace_back("chips", kit::Utils::formatNumber(amount));
    } else if (type == "MatchThree" || type == "LoyaltyPoints" || type == "Raffle") {
        params.emplace_back("amount", kit::Utils::formatNumber(amount));
    } else if (type == "PaymentBonus" || type == "PersonalJackpotBooster" || type == "XpBooster") {
        params.emplace_back("hours", kit::Utils::formatDecimal(amount / 3600));
    } else if (type == "Premium") {
        params.emplace_back("days", kit::Utils::formatDecimal(amount / 86400));
    }
    const std::string slug = "bankvault.reward_amount_text_" + rewardKey(reward);
    return {knownText(slug, params), knownText(slug, params)};
}

std::string BankVaultManager::getRewardImagePath(const json& reward) const {
    // A kind without a name has no picture in the pack either.
    if (knownText("bankvault.reward_name_" + rewardKey(reward)).empty()) return kUnknownRewardImage;
    std::string path = getThemePath() + "/rewards/" + typeOf(reward);
    if (const std::string sub = subTypeOf(reward); !sub.empty()) path += "_" + sub;
    return path;
}

int BankVaultManager::tileCount(const json& reward, std::string_view key) {
    const auto range = key == "collectableAmountNew" ? jr::range::kFlying : jr::range::kCount;
    return static_cast<int>(jr::getInt(reward, key, 0, kVaultQueriesLog, range));
}

bool BankVaultManager::isRewardCollectable(const json* reward) const {
    if (!reward) return false;
    const int items = tileCount(*reward, "collectableItems");
    return items > 0 && tileCount(*reward, "collectableAmount") >= items;
}

bool BankVaultManager::isTileRewardLocked(int position, bool beforeCollect) const {
    const json* reward = getTileReward(position);
    if (!reward) return true;
    int amount = tileCount(*reward, "collectableAmount");
    if (beforeCollect) amount -= tileCount(*reward, "collectableAmountNew");
    const int items = tileCount(*reward, "collectableItems");
    return items <= 0 || amount < items;
}

bool BankVaultManager::isTlleRewardsComplete() const {
    return progress_.amount && progress_.limit && *progress_.amount >= *progress_.limit;
}

const json& BankVaultManager::getPlusSummary() const { return jr::field(*tiles_, "summary"); }

double BankVaultManager::getItemProgress() const { return progress_.percent.value_or(0); }
double BankVaultManager::getItemCount() const { return progress_.amount.value_or(0); }
double BankVaultManager::getItemLimit() const { return progress_.limit.value_or(0); }

// --- Raffles ---------------------------------------------------------------------------------

const json* BankVaultManager::getRaffleDataById(const json& id) const {
    for (const json& raffle : *raffles_) {
        if (jr::field(raffle, "id") == id) return &raffle;
    }
    return nullptr;
}

BankVaultManager::RaffleDay BankVaultManager::getRaffleDay(const json& raffle) const {
    const std::int64_t start = timeOf(raffle, "start");
    // The month's short name in the player's language ("Dez"), as the
    // device's own date formatting would give it.
    return {engine::formatTime("%d", start), kit::Utils::getMonthShort(engine::toLocalTime(start).month),
            jr::field(raffle, "id")};
}

std::vector<BankVaultManager::RaffleDay> BankVaultManager::getRaffleDays() const {
    std::vector<RaffleDay> days;
    for (const json& raffle : *raffles_) days.push_back(getRaffleDay(raffle));
    return days;
}

const json* BankVaultManager::actualRaffle() const {
    const std::int64_t t = now();
    const json* soonest = nullptr;
    std::int64_t soonestDistance = kFarAway;
    for (const json& raffle : *raffles_) {
        const std::int64_t end = timeOf(raffle, "end");
        if (end > t && end - t < soonestDistance) {
            soonest = &raffle;
            soonestDistance = end - t;
        }
    }
    if (soonest) return soonest;
    // After the last draw the actual raffle stays the last one.
    const json* latest = nullptr;
    std::int64_t latestEnd = 0;
    for (const json& raffle : *raffles_) {
        const std::int64_t end = timeOf(raffle, "end");
        if (end > latestEnd) {
            latest = &raffle;
            latestEnd = end;
        }
    }
    return latest;
}

json BankVaultManager::getActualRaffleId() const {
    const json* raffle = actualRaffle();
    return raffle ? jr::field(*raffle, "id") : json();
}

int BankVaultManager::getDayType(const json& raffleId) const {
    const json* raffle = getRaffleDataById(raffleId);
    if (!raffle) return 0;
    const std::int64_t t = now();
    const bool prizes = isPrizeVersion();
    if (timeOf(*raffle, "end") < t) return prizes ? 1 : 2;
    if (t < timeOf(*raffle, "start")) return prizes ? 3 : 4;
    return prizes ? 5 : 4;
}

bool BankVaultManager::isRaffleNow() const {
    const json* raffle = actualRaffle();
    if (!raffle || !isPrizeVersion()) return false;
    const std::int64_t t = now();
    return timeOf(*raffle, "start") <= t && t <= timeOf(*raffle, "end");
}

bool BankVaultManager::isRaffleLaterToday() const {
    const json* raffle = actualRaffle();
    if (!raffle) return false;
    const std::int64_t t = now();
    const std::int64_t start = timeOf(*raffle, "start");
    return t < start && engine::formatTime("%Y-%m-%d", t) == engine::formatTime("%Y-%m-%d", start);
}

std::string BankVaultManager::getTodayRaffleTimeString() const {
    const json* raffle = actualRaffle();
    if (!raffle) return {};
    // A clock difference beyond ten years either way is a broken reply.
    const std::int64_t diff = jr::getInt(*eventData_, "servertimediff", 0, kVaultQueriesLog,
                                         jr::Range{-jr::range::kSeconds.max, jr::range::kSeconds.max});
    return engine::formatTime("%H:%M", timeOf(*raffle, "start") + diff);
}

std::optional<std::string> BankVaultManager::getArchiveVideoURL(const json& raffleId) const {
    const json* raffle = getRaffleDataById(raffleId);
    if (!raffle) return std::nullopt;
    return jr::getString(*raffle, "youtubeUrl", "", kVaultQueriesLog);
}

std::optional<std::string> BankVaultManager::getLiveRafffleURL() const {
    const json* raffle = actualRaffle();
    if (!raffle) return std::nullopt;
    return jr::getString(*raffle, "twitchUrl", "", kVaultQueriesLog);
}

// --- Event ------------------------------------------------------------------------------------

bool BankVaultManager::isPrizeVersion() const { return jr::getBool(*eventData_, "prizeVersion", false, kVaultQueriesLog); }

std::string BankVaultManager::getEventEndDateString() const {
    std::int64_t days = 0, hours = 0;
    // An end past any date a countdown can show reads as no end.
    const std::int64_t endsin = jr::getInt(*eventData_, "endsin", 0, kVaultQueriesLog, jr::range::kTimeSeconds);
    if (endsin > now()) {
        // Whole hours first, so 1 day 23 h 40 min reads 2 days 0 hours.
        const auto totalHours = (endsin - now() + 1800) / 3600;
        days = totalHours / 24;
        hours = totalHours % 24;
    }
    return kit::S_(getThemePath() + ".endtime", {{"days", days}, {"hours", hours}});
}

json BankVaultManager::getEventConfig() const {
    json events = json::array();
    const bool today = isRaffleLaterToday();
    const bool live = isRaffleNow();
    if (!today && !live) return events;
    const std::string slug = today ? "bankvault-raffle-today" : "bankvault-raffle-now";
    const std::string prefix = "bankvault-" + getTheme();
    json teaser = {{"slug", slug},
                   {"theme", today ? prefix + "-raffle-today-" + (isPrizeVersion() ? "prizes" : "chips")
                                   : prefix + "-raffle-now"},
                   {"multilanguage", true},
                   {"action", "vaultOverlayRaffle"},
                   {"param", ""}};
    // The live show has no teaser class of its own: the games list draws its default.
    if (today) teaser["source"] = "bank-vault";
    events.push_back(syntheticevent::make(slug, syntheticevent::kOrder, syntheticevent::openEnd(), "gamelistteaser", teaser));
    return events;
}

// The treasure chest's state, queries, task texts and listeners; its
// services are in revarevsTreasureServices.cpp.
#include "src/view/revarevs-treasure/revarevsTreasureManager.h"

#include <string_view>

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/eventmanager/SyntheticEvent.h"
#include "src/manager/gameManager.h"
#include "src/manager/localizationManager.h"
#include "utils/kit/NumberKit.h"

using nlohmann::json;
namespace jr = engine::json;

// Keeps the chest, the joker prices and the scripted sequence as the JSON that was sent and works
// out each answer from it when asked, so swapping in a new chest is the whole update. Queries work
// without a chest too, falling back to a shared null or an empty list. A change made here is
// stored first and told to the keyed listeners afterwards, so a listener that queries the manager
// sees the new state. Task texts are chosen by the task's type and filled from its options.
engine::Global<RevarevsTreasureManager> revarevsTreasureManager;

namespace {

constexpr const char* kTreasureChestContext = "TreasureChestRecord";

// A static, since chest() and the price queries hand out references that must outlive the call.
const json& nullJson() {
    static const json none;
    return none;
}

const json& emptyList() {
    static const json list = json::array();
    return list;
}

using jsonvalues::toNumber;

// A task's spins, chips and bets are amounts: outside that range the task
// names 0 (logged once), never "-999T+ spins".
std::string grouped(const json& options, std::string_view key) {
    // An option that is no number skips the range check and comes out as a formatted 0.
    const auto number = toNumber(jr::field(options, key));
    const auto held = number ? jr::numberInRange(*number, jr::range::kAmount, "treasure:task " + std::string(key))
                             : std::nullopt;
    return kit::Utils::formatNumber(held.value_or(0));
}

int priceOf(const json& prices, std::string_view key) {
    // A missing key costs 1 and not 0. The contains check has to come first, because operator[] on
    // a const json must not be used with an absent key.
    if (!prices.is_object() || !prices.contains(key)) return 1;
    return static_cast<int>(
        jr::wholeNumber(toNumber(prices[std::string(key)]).value_or(1), 1, jr::range::kCount, "treasure:price"));
}

}  // namespace

RevarevsTreasureManager::RevarevsTreasureManager() : RecordedCalls("revarevsTreasureManager") {}
// Defined here, where json is a complete type: the header only forward-declares it, and unique_ptr
// needs the full type to delete what it holds.
RevarevsTreasureManager::~RevarevsTreasureManager() = default;

bool RevarevsTreasureManager::isFeatureEnabled() const { return dataManager->isFeatureEnabled(kFlag); }
bool RevarevsTreasureManager::isReady() const { return chest_ != nullptr; }

void RevarevsTreasureManager::updateData(const json& chest) {
    record("updateData");
    if (!chest.is_object()) {
        engine::log::warn("revarevsTreasureManager: a chest that is no object is ignored");
        return;
    }
    // Replaces the chest whole, without merging, so references taken earlier from chest() or
    // getTasks() dangle after this line. Prices and sequence stay as they were.
    chest_ = std::make_unique<json>(chest);
    callUpdateListener();
}

void RevarevsTreasureManager::reset() {
    record("reset");
    chest_.reset();
    prices_.reset();
    sequence_.reset();
    // While this is false, jokersSuffice lets any price through. The listeners stay registered and
    // are told next that the chest is gone.
    pricesLoaded_ = false;
    callUpdateListener();
}

// --- Queries ------------------------------------------------------------------------------

const json& RevarevsTreasureManager::chest() const { return chest_ ? *chest_ : nullJson(); }

const json& RevarevsTreasureManager::getTasks() const {
    // The result points into the stored chest, so it must not be held across an update. A missing
    // list becomes an empty one, which lets callers loop without a check.
    const auto& tasks = jr::getArray(chest(), "tasks", kTreasureChestContext);
    return tasks.is_array() ? tasks : emptyList();
}

// Returns a copy, which outlives a chest update: the first task with that sort, or null when there
// is none.
json RevarevsTreasureManager::getTaskBySort(int sort) const {
    for (const auto& task : getTasks()) {
        if (jr::getInt(task, "sort", 0, "ChestTaskRecord") == sort) return task;
    }
    return nullptr;
}

json RevarevsTreasureManager::getTask(const json& id) const {
    for (const auto& task : getTasks()) {
        // Ids are compared as JSON values, so the type counts: 7 matches 7 but not "7".
        if (task.is_object() && task.contains("id") && task["id"] == id) return task;
    }
    return nullptr;
}

int RevarevsTreasureManager::getCompletedTaskCount() const {
    int done = 0;
    // Adds each comparison as 0 or 1: states 1, 0, 1 give 2.
    for (const auto& task : getTasks()) done += jr::getInt(task, "state", 0, "ChestTaskRecord") == 1;
    return done;
}

bool RevarevsTreasureManager::isCollectable() const {
    // Asks for the raw list, because getTasks() turns a missing one into an empty list, and the
    // loop below would then find nothing open and call the chest collectable.
    if (!jr::getArray(chest(), "tasks").is_array()) return false;
    for (const auto& task : getTasks()) {
        if (jr::getInt(task, "state", 0, "ChestTaskRecord") == 0) return false;
    }
    return true;
}

std::int64_t RevarevsTreasureManager::getLockedUntilCountdown() const {
    // Seconds left by the server time: a lockedUntil of 1000 at server time 940 gives 60. The
    // result turns negative once the moment has passed; isLocked() holds only above 0.
    return jr::getInt(chest(), "lockedUntil", 0, kTreasureChestContext, jr::range::kTimeSeconds) - dataManager->getServerTime();
}

std::int64_t RevarevsTreasureManager::getChangeTaskCountDown() const {
    // At exactly 0 canChangeTask() already allows the switch.
    return jr::getInt(chest(), "canChangeTaskAfter", 0, kTreasureChestContext, jr::range::kTimeSeconds) - dataManager->getServerTime();
}

bool RevarevsTreasureManager::isUpgraded() const {
    // toNumber gives an optional, and an empty one never equals 1.0, so a flag that cannot be read
    // as a number means not upgraded.
    return chest_ && toNumber(jr::field(*chest_, "isUpgraded")) == 1.0;
}

const json& RevarevsTreasureManager::getScriptedSequence() const { return sequence_ ? *sequence_ : nullJson(); }

bool RevarevsTreasureManager::isScriptedSequenceRunning() const {
    if (!sequence_) return false;
    const auto& finished = jr::field(*sequence_, "finished");
    // A JSON number 0 does not equal false in this library, so it would read as finished here;
    // loadTasks therefore turns a sent 0 into false.
    return finished.is_null() || finished == false;
}

int RevarevsTreasureManager::getJokerTaskSwitchCost() const {
    return priceOf(prices_ ? *prices_ : nullJson(), "taskReroll");
}

// One key for the shown price and the pre-check: `claimChest`, else
// `chestClaim` when only that is sent.
int RevarevsTreasureManager::getJokerChestClaimCost() const {
    const auto& prices = prices_ ? *prices_ : nullJson();
    // With both keys sent, claimChest wins; with neither, priceOf finds no chestClaim and gives 1.
    if (prices.is_object() && !prices.contains("claimChest")) return priceOf(prices, "chestClaim");
    return priceOf(prices, "claimChest");
}

void RevarevsTreasureManager::completeChestToolTip() { dataManager->setLocalConfigValue(kChestToolTipKey, true); }
bool RevarevsTreasureManager::isChestToolTipCompleted() const {
    return dataManager->getLocalConfigValue(kChestToolTipKey) == true;
}
void RevarevsTreasureManager::completeSwitchToolTip() { dataManager->setLocalConfigValue(kSwitchToolTipKey, true); }
bool RevarevsTreasureManager::isSwitchToolTipCompleted() const {
    return dataManager->getLocalConfigValue(kSwitchToolTipKey) == true;
}

// --- Task texts -----------------------------------------------------------------------------

std::string RevarevsTreasureManager::getTaskText(const json& task) const {
    const auto type = jr::getString(task, "type", "", "ChestTaskRecord", jr::kTextLimit);
    const auto& options = jr::getObject(task, "options", "ChestTaskRecord");
    // These helpers run only in the branches that call them, so a type without a game, such as
    // level-up, looks up no game name.
    const auto game = [&] { return gameManager->getGameName(jr::getString(options, "gameSlug", "", "options", jr::kTextLimit)); };
    const auto amount = [&] { return grouped(options, "amount"); };
    const auto isOne = [&] { return toNumber(jr::field(options, "amount")) == 1.0; };
    const auto key = [](const char* name) { return std::string("revarevstreasure.") + name; };
    if (type == "make-spins") {
        const auto& minBet = jr::field(options, "minBet");
        // A null or an empty string picks the text without a minimum bet; a minBet of 0 is
        // neither, so it still picks the first text.
        if (!minBet.is_null() && minBet != "")
            return kit::S_(key("task_makespins1"),
                           {{"spinAmount", amount()}, {"minbetAmount", grouped(options, "minBet")}, {"game", game()}});
        return kit::S_(key("task_makespins2"), {{"spinAmount", amount()}, {"game", game()}});
    }
    if (type == "win-chips") {
        const bool single = jr::field(options, "singleWin") == true;
        return kit::S_(key(single ? "task_winchips1" : "task_winchips2"), {{"chipAmount", amount()}, {"game", game()}});
    }
    if (type == "verify-email") return kit::S_(key("task_email"));
    if (type == "magic-bonus-wheel") return kit::S_(key("task_collectbonus"), {{"collectAmount", amount()}});
    if (type == "level-up") return kit::S_(key("task_levelup"));
    if (type == "special-win") {
        // The kind of win is a translated text of its own, with the options' type as the end of
        // its key, so a new kind needs a new text.
        const auto kind = kit::S_(key("task_specialwin_") + jr::getString(options, "type", "", "options", jr::kTextLimit));
        return kit::S_(key("task_specialwin"),
                       {{"specialWinTypeAmount", amount()}, {"specialWinType", kind}, {"game", game()}});
    }
    if (type == "collect-symbols") {
        return kit::S_(key("task_collectsymbols"),
                       {{"symbolAmount", amount() + " x"},
                        {"symbolType", localizationManager->direct(jr::getString(options, "symbolName", "", "options", jr::kTextLimit))},
                        {"game", game()}});
    }
    if (type == "win-streak") return kit::S_(key("task_winstreak"), {{"winAmount", amount()}, {"game", game()}});
    if (type == "watch-video") return kit::S_(key("task_watchvideo"));
    if (type == "watch-videos") return kit::S_(key("task_watchvideos"), {{"watchAmount", amount()}});
    if (type == "collect-treasure-cards") return kit::S_(key("task_collecttc"), {{"cardAmount", amount()}});
    if (type == "collect-stars") {
        // Exactly one star has a text that takes no number; other amounts, 0 included, use the
        // counted one.
        if (isOne()) return kit::S_(key("task_collectstars1"));
        return kit::S_(key("task_collectstars2"), {{"starAmount", amount()}});
    }
    if (type == "collect-daily-league-bonus") {
        if (isOne()) return kit::S_(key("task_collectleague1"));
        return kit::S_(key("task_collectleague2"), {{"starAmount", amount()}});
    }
    // A type without a branch above is shown by its raw name.
    return type;
}

std::string RevarevsTreasureManager::symbolKey(const json& options) {
    std::string name = jr::getString(options, "symbolName", "", "options", jr::kTextLimit);
    // tolower is undefined for negative char values, hence the unsigned char parameter. Each space
    // becomes one hyphen, so two in a row give two. The slug is joined on as sent, without this
    // change.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return c == ' ' ? '-' : static_cast<char>(std::tolower(c)); });
    return jr::getString(options, "gameSlug", "", "options", jr::kTextLimit) + "-" + name;
}

json RevarevsTreasureManager::getInGameEventConfig() {
    if (!chest_) return nullptr;
    auto event = syntheticevent::make("_revarevs-treasure", syntheticevent::kOrder, syntheticevent::openEnd(),
                                      "gameviewteaser",
                                      {{"slug", "revarevs-treasure"},
                                       {"source", "revarevs-treasure"},
                                       {"action", "openrevarevtreasure"},
                                       {"param", ""}});
    // The listeners run before the event is returned. One that called this method again would
    // recurse without end while a chest is held.
    callUpdateListener();
    return event;
}

// --- Listeners ------------------------------------------------------------------------------

void RevarevsTreasureManager::addUpdateListener(const std::string& tag, Callback fn) { listeners_[tag] = std::move(fn); }

void RevarevsTreasureManager::removeUpdateListener(const std::string& tag) { listeners_.erase(tag); }

void RevarevsTreasureManager::callUpdateListener() {
    // A copy: a listener may remove itself or another.
    auto listeners = listeners_;
    // Walks the copy but checks the live map, so a listener removed earlier in the round is
    // skipped. One added during the round waits for the next, and one replaced under its tag still
    // runs its old function this time.
    for (auto& [tag, fn] : listeners) {
        if (listeners_.count(tag) && fn) fn();
    }
}

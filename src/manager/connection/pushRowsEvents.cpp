// The push table's first part: the live features' progress and state,
// whatever the target unless a row says otherwise.
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/manager/PJPLeaderBoardManager.h"
#include "src/view/personal-jackpots/PJPManager.h"
#include "src/manager/connection/ownerAdapters.h"
#include "src/manager/mobileToWebManager.h"
#include "src/manager/connection/pushRowKit.h"
#include "src/manager/connection/pushTable.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/firebaseManager.h"
#include "src/manager/ftueManager.h"
#include "src/manager/inventoryManager.h"
#include "src/view/jackpot-journey/jackpotJourneyManager2.h"
#include "src/manager/leagueManager.h"
#include "src/manager/piggyBankManager.h"
#include "src/view/events-v2/shop-tombola/shopTombolaManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/spinManager.h"
#include "src/manager/treasureCardManager.h"
#include "src/manager/uiManager.h"
#include "src/view/betsize/maxBetManiaManager.h"
#include "src/manager/dbcManager.h"
#include "src/view/events-v2/win-and-gain/winAndGainManager.h"
#include "src/view/jackpotwheel/jackpotWheelManager.h"
#include "src/view/events-v2/elevator-action/elevatorManager.h"
#include "src/view/revarevs-treasure/revarevsTreasureManager.h"
#include "src/manager/riskyBarManager.h"
#include "src/view/events-v2/spinrewards/spinRewardEventManager.h"

using namespace pushkit;
using nlohmann::json;
using engine::json::field;
using engine::json::has;
using Target = PushRow::Target;

namespace {

// Two seconds between taking in the new inventory and playing the sound with the magic cards.
constexpr std::int64_t kMagicCardsDelayMs = 2000;

// Condition for the first "payload" row: payload.user.fortune must be an object that has a "user"
// entry. A message without a payload, or with a fortune that is a number or text, fails the test
// instead of throwing, because each lookup falls back to null.
bool fortuneOnly(const json& message) {
    const auto& fortune = field(payloadField(message, "user"), "fortune");
    return fortune.is_object() && has(fortune, "user");
}

// The journey's task records of one node: {id, progress, status}.
json journeyTasks(const json& node, const char* status) {
    // Made an array from the start: a node without tasks then gives an empty list, where a default
    // json would give null.
    json records = json::array();
    const auto& tasks = field(node, "tasks");
    if (!tasks.is_array()) return records;
    for (const auto& task : tasks) {
        // The three pairs, each starting with a string, make nlohmann build an object here and not
        // a nested array. The id and progress go in as they arrived, null if the task lacks them.
        records.push_back({{"id", field(task, "id")}, {"progress", field(task, "progress")}, {"status", status}});
    }
    return records;
}

// Passes each node's tasks and then its stars to the journey manager, under the node's slug. The
// status comes from the event and not from the task: with "task-achieved", a node {slug: "a",
// tasks: [{id: 7, progress: 3}]} becomes updateTasks("a", [{id: 7, progress: 3, status:
// "achieved"}]). Other events change nothing.
void onJourney3(const json& message) {
    const std::string event = text(payload(message), "event");
    if (event != "task-progress" && event != "task-achieved") return;
    // Two outcomes are enough, since the line above has let only these two events through.
    const char* status = event == "task-achieved" ? "achieved" : "running";
    const auto& nodes = payloadField(message, "nodes");
    if (!nodes.is_array()) return;
    for (const auto& node : nodes) {
        jackpotJourneyManager->updateTasks(field(node, "slug"), journeyTasks(node, status));
        jackpotJourneyManager->updateStars(field(node, "slug"), field(node, "starsAchieved"));
    }
}

// Handles two kinds of message in one pass. A plain one carries at most a new count; one with
// reward set to true also brings the next bet size, count and target, and perhaps gift items for
// the overlay.
void onMaxBetMania(const json& message) {
    if (!hasPayload(message) || !maxBetMania->isFeatureEnabled()) return;
    const auto& p = payload(message);
    // A missing or non-numeric count leaves the stored one alone; using numberOr0 here would reset
    // it to 0.
    if (const auto count = number(field(p, "count")); !count.is_null()) maxBetMania->setCount(count.get<double>());
    const auto& reward = field(p, "reward");
    // Only a real boolean true goes on. A 1 or the text "true" ends the handler here.
    if (!reward.is_boolean() || !reward.get<bool>()) return;
    maxBetMania->setBetSize(numberOr0(field(p, "maxBet")));
    // Replaces the count set above: a message with count 10, current 0 and reward true leaves the
    // count at 0. In this part a missing number does become 0.
    maxBetMania->setCount(numberOr0(field(p, "current")));
    maxBetMania->setMaxCount(numberOr0(field(p, "target")));
    if (has(p, "items")) queueOverlay("src.view.betsize.giftOverlay", {{"items", field(p, "items")}});
}

// Each message with a payload updates the progress first; the messageType then decides whether the
// round also ends. "riskDone" queues the reward overlay, "riskFailed" shows the fail notification,
// and both then reset the view. Another type stops after the progress.
void onRiskyBar(const json& message) {
    if (!hasPayload(message)) return;
    const auto& p = payload(message);
    riskyBarManager->updateProgress(p);
    const std::string kind = text(p, "messageType");
    if (kind == "riskDone") {
        // The overlay's numbers are read from the message, so the reset that follows cannot change
        // what it shows. A missing number is shown as 0.
        queueOverlay("src.view.riskyBar.rewardoverlay", {{"rewardChips", numberOr0(field(p, "bookedChips"))},
                                                          {"riskLoyalty", numberOr0(field(p, "bookedLps"))},
                                                          {"riskLevel", numberOr0(field(p, "levelDone"))}});
        riskyBarManager->resetView();
    } else if (kind == "riskFailed") {
        riskyBarManager->showRiskFailNotification();
        riskyBarManager->resetView();
    }
}

// The claim and restart rows: the round's end time from the seconds left.
json withExpiry(const json& p) {
    // Works on a copy, because the message is const and the other fields must reach the manager
    // unchanged.
    json record = p;
    // Turns a time left into a point in time, so server time and secondsLeft must share one unit:
    // at server time 1000 with 90 left, expiry is 1090. Without secondsLeft the round expires at
    // the current server time.
    record["expiry"] = static_cast<double>(dataManager->getServerTime()) + numberOr0(field(p, "secondsLeft"));
    return record;
}

// Serves the three "spinrewards" rows, each of which passes its own kind. "progress" changes just
// the status; "claim" and "restart" first replace the manager's record with one that has an
// expiry. A claim also sets the wallets. Listeners are told last, when wallet, record and status
// are all in place.
void onSpinRewards(const json& message, const char* kind) {
    // The manager is made by its event; without it the message has no owner.
    if (!spinRewardEventManager.exists()) {
        return engine::log::info(std::string("a spinrewards \"") + kind + "\" before its event is dropped");
    }
    // Compared as std::string, since == on two const char* would compare addresses and not the
    // words.
    const bool claim = std::string(kind) == "claim";
    // A claim sets this player's wallets: only a message aimed at the player
    // may do that, a broadcast copy is taken here and dropped.
    if (claim && engine::json::getString(message, "target", "", "PushMessage") != "user") {
        return engine::log::warn("a spinrewards \"claim\" not aimed at this player is ignored");
    }
    const auto& p = payload(message);
    // Bound only after the exists() check at the top, which has to stay ahead of it.
    auto& manager = *spinRewardEventManager;
    if (claim) applyWallets(field(p, "wallet"));
    // Comes before setStatus, so that percentage and round are applied to the new record and not
    // to the one it replaces.
    if (std::string(kind) != "progress") manager.set(withExpiry(p));
    manager.setStatus(field(p, "percentage"), field(p, "round"));
    if (std::string(kind) == "claim") manager.showClaimNotification(field(p, "claimAmount"));
    if (std::string(kind) == "restart") manager.showRestartNotification(field(p, "reward"));
    changeNotification();
}

// Updates the spin time and the inventory at once, and holds back only the sound and the cards.
// With the feature off, the message is taken without effect or log line.
void onSpinReached(const json& message) {
    if (!dataManager->isFeatureEnabled("spins1500")) return;
    // The inventory it brings is one player's: a broadcast must not replace
    // this player's cards. It is taken here and dropped.
    if (engine::json::getString(message, "target", "", "PushMessage") != "user") {
        return engine::log::warn("a \"spin-reached\" not aimed at this player is ignored");
    }
    spinManager->setTimeUpdateNeeded();
    inventoryManager->refreshInventoryData(payloadField(message, "inventory"));
    // The callback captures nothing from the message, which need not live until it runs.
    later(kMagicCardsDelayMs, [] {
        soundManager->playSFX("normal_win");
        uiManager->showMagicCards(true);
    });
}

}  // namespace

// Appends the rows in the order written. Some types appear more than once and are told apart by a
// condition: "spinrewards" by payload.type, and "payload" by the fortune test or by payload.event.
// Handlers may run on a message without a payload, so each must either test hasPayload or cope
// with null fields.
void addEventRows(std::vector<PushRow>& rows) {
    // The content is not read; the message serves only as a signal to send a change notification
    // that is no spin update.
    rows.push_back(row(Target::User, {"payload"}, [](const json&) { changeNotification(false); }, fortuneOnly));
    // It sets the player's own calendar currency: only a push addressed to the player.
    rows.push_back(row(Target::User, {"daily-bonus-calendar"}, [](const json& m) {
        // exists() has to come first: it guards the isActive() call on the same manager.
        if (dbcManager.exists() && dbcManager->isActive()) dbcManager->updateData(payload(m));
    }));
    rows.push_back(row(Target::Any, {"league2-notifications"}, [](const json& m) { leagueManager->handleNotification(m); }));
    rows.push_back(row(Target::Any, {"journey3"}, onJourney3));
    rows.push_back(row(Target::User, {"penthouse-party"}, [](const json& m) {
        if (hasPayload(m) && elevatorManager.exists()) elevatorManager->updateData(payload(m));
    }));
    rows.push_back(row(Target::Any, {"treasureHunt"}, [](const json& m) {
        if (revarevsTreasureManager->isFeatureEnabled()) {
            revarevsTreasureManager->updateData(field(payloadField(m, "user"), "chest"));
        }
    }));
    rows.push_back(row(Target::Any, {"userbank"}, [](const json& m) {
        const auto& p = payload(m);
        // The three keys are independent. A push with only "charge" leaves state and value as they
        // are.
        if (has(p, "status")) piggyBankManager->setState(field(p, "status"));
        if (has(p, "charge")) piggyBankManager->setCharge(field(p, "charge"));
        if (has(p, "value")) piggyBankManager->setValue(field(p, "value"));
    }));
    rows.push_back(row(Target::User, {"briefcase"}, [](const json& m) {
        // Without the test for "lots", a push lacking them would hand null to the manager as the
        // new lots.
        if (shopTombolaManager.exists() && has(payload(m), "lots")) shopTombolaManager->updateLots(payloadField(m, "lots"));
    }));
    // Nothing is read from the message; the manager is asked to refresh its data instead.
    rows.push_back(row(Target::User, {"briefcase-winner"}, [](const json&) {
        if (shopTombolaManager.exists()) shopTombolaManager->refreshData();
    }));
    rows.push_back(row(Target::User, {"maxBetMania"}, onMaxBetMania));
    rows.push_back(row(Target::User, {"jackpotWheel"}, [](const json& m) {
        if (!hasPayload(m) || !jackpotWheelManager->isFeatureEnabled()) return;
        const auto& p = payload(m);
        // The jackpot data may sit under "data" or be the payload itself: {"data": {"x": 1}} and
        // {"x": 1} both pass {"x": 1} on.
        jackpotWheelManager->updateJackpotData(has(p, "data") ? field(p, "data") : p, true);
    }));
    rows.push_back(row(Target::Any, {"riskybar"}, onRiskyBar));
    rows.push_back(row(Target::Any, {"treasureCards"}, [](const json& m) {
        if (hasPayload(m) && treasureCardManager->isFeatureEnabled() && treasureCardManager->isFeatureUnlocked()) {
            treasureCardManager->updateData(payload(m), false, true);
        }
    }));
    rows.push_back(row(Target::Any, {"treasurepath"}, [](const json& m) {
        if (hasPayload(m)) ftueManager->updateTaskProgress(payload(m));
    }));
    rows.push_back(row(Target::Any, {"unlock-slot-event"}, [](const json& m) {
        queueOverlay("src.view.slotnado.overlay", {{"gameSlug", payloadField(m, "slot")}});
    }));
    // The kind handed to onSpinRewards and the type in the condition must stay the same word in
    // each of these three rows. A "spinrewards" message of another type meets none of the
    // conditions.
    rows.push_back(row(Target::Any, {"spinrewards"}, [](const json& m) { onSpinRewards(m, "progress"); },
                       payloadIs("type", "progress")));
    rows.push_back(row(Target::Any, {"spinrewards"}, [](const json& m) { onSpinRewards(m, "claim"); },
                       payloadIs("type", "claim")));
    rows.push_back(row(Target::Any, {"spinrewards"}, [](const json& m) { onSpinRewards(m, "restart"); },
                       payloadIs("type", "restart")));
    // Layers other than "mobile2web" are accepted by this row without effect.
    rows.push_back(row(Target::Any, {"info"}, [](const json& m) {
        if (text(payload(m), "layerSlug") == "mobile2web") mobileToWebManager->openMobile2WebTeaserOverlay();
    }));
    rows.push_back(row(Target::Any, {"personaljackpots"}, [](const json& m) { PJPManager->onSocketEvent(payload(m)); }));
    rows.push_back(row(Target::Any, {"league2"}, [](const json& m) {
        if (PJPLeaderBoardManager.exists()) PJPLeaderBoardManager->onSocketEvent(payload(m));
    }));
    rows.push_back(row(Target::Any, {"tc-package"}, [](const json& m) {
        if (text(payload(m), "state") == "prepare") connectionManager->makeHeartbeat();
    }));
    // An empty handler: the type has a row of its own, but the message changes nothing.
    rows.push_back(row(Target::Any, {"matchThree"}, [](const json&) {}));
    rows.push_back(row(Target::Any, {"user-inventory"}, [](const json& m) {
        inventoryManager->refreshInventoryData(payload(m));
    }));
    rows.push_back(row(Target::Any, {"winAndGain"}, [](const json& m) {
        // Made by the heartbeat that first carries the event.
        if (!hasPayload(m)) return;
        if (!winAndGainManager.exists()) return engine::log::info("a winAndGain push before its event is dropped");
        winAndGainManager->onSockUpdate(payload(m));
    }));
    rows.push_back(row(Target::Any, {"centuries"}, [](const json& m) {
        if (!hasPayload(m)) return;
        // Tracked before the overlay is queued, so the event counts the push and not the showing
        // of the layer.
        firebaseManager->trackEvent("genericlayer_be_sockjs", json{{"slug", payloadField(m, "slug")}}, "userflow");
        queueOverlay("src.view.genericlayer.overlay", payload(m));
    }));
    // This row and the next split "payload" messages by their event. Here the feature test sits in
    // the handler and not in the condition, so the row still accepts the message when the feature
    // is off.
    rows.push_back(row(Target::Any, {"payload"}, onSpinReached, payloadIs("event", "spin-reached")));
    rows.push_back(row(Target::Any, {"payload"}, [](const json& m) {
        if (!dataManager->isFeatureEnabled("spins1500")) return;
        const auto& p = payload(m);
        spinManager->updateSpins1500(field(p, "timeleft"), field(p, "amount"), field(p, "max"));
    }, payloadIs("event", "spin-update")));
}

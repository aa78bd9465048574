/*
 * Decides which service paths count as spending and keeps a register of such calls while they wait
 * for an answer. An entry is opened before the post and closed when the result arrives; in
 * between, the queries tell which calls are running and which screen started them. Entries carry
 * the login they were made under, and the queries pass over those whose login has ended. When no
 * answer came, the caller is told that the outcome is unknown and a heartbeat is requested.
 */
#include "src/manager/connectionmanager/SpendCalls.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include <nlohmann/json.hpp>

#include "src/manager/connectionManager.h"
#include "src/manager/connectionmanager/ServiceAlerts.h"
#include "src/manager/connectionmanager/ServiceWire.h"
#include "src/manager/uiManager.h"

engine::Global<SpendCalls> spendCalls;

namespace spendcalls {

// Entries are written without a leading slash, because isSpend strips it before comparing. Listing
// a path here changes how it is sent: one post, no repost after a failed transport. The views
// point at string literals, which live as long as the program.
const std::vector<std::string_view>& paths() {
    static const std::vector<std::string_view> table = {
        // Real money
        "real-money/exchange",
        // Bought or booked with chips, jokers or tickets
        "premiumshop/bookItem",
        "joker-shop/purchase",
        "boardgames/jokerAddDices",
        "playJokerJackpot",
        "journey2/buyChipsRestart",
        "journey3/journey/expire/unlock",
        "thewall/setRiskBet",
        "treasurepath/unlock",
        "treasurepath/unlockPlus",
        "treasurepath/reset",
        "treasurehunt/rerollTask",
        "treasurehunt/claimChest",
        // The calendar: doors, tickets, jokers, boosters, donations, upgrades
        "daily-bonus-calendar/openCalendarDoor",
        "daily-bonus-calendar/openPlusReward",
        "daily-bonus-calendar/bookNewRaffle",
        "daily-bonus-calendar/bookCompletionRewards",
        "daily-bonus-calendar/donate",
        "daily-bonus-calendar/exchangeJokers",
        "daily-bonus-calendar/buyBooster",
        "daily-bonus-calendar/upgradeSecondaries",
        "daily-bonus-calendar/collectSecondaries",
        "daily-bonus-calendar/collectWorldEventReward",
        "daily-bonus-calendar/participateInWorldEvent",
        // Paid prizes collected
        "prizetool/chips",
        "payment-bar/reward/collect",
        // The personal jackpot's payouts: chips, the consolation, the money
        // transfer, and the accepted loss that closes the jackpot
        "my-jackpot/payout/collectChips",
        "my-jackpot/payout/collectSolatium",
        "my-jackpot/payout/prepare",
        "my-jackpot/payout/terminateLoss",
        // Rewards, bonuses and prizes collected or claimed
        "bonus",
        "bonuses/triggerDailyShopBonus",
        "bonuses/triggerDailyWelcomeFlowBonus",
        "video/book",
        "video/bookRandom",
        "achievements/claim",
        "bingo/claim",
        "bonus-bazar/claim",
        "briefcase/claimPrize",
        "daily/collect",
        "deal-or-no-deal/claim",
        "deal-or-no-deal/takeOffer",
        "events/claimBiggestWin",
        "events/claimBiggestWin2",
        "gold-rush/claimBucket",
        "jackpot-wheel/collect",
        "journey/claimJackpot",
        "journey/collectStars",
        "journey2/collectRanking",
        "journey2/collectStarGoal",
        "journey2/collectTasks",
        "journey3/node/reward/collect",
        "journey3/node/task/collect",
        "league2/leaderboard/reward/collect",
        "league2/season/reward/collect",
        "loyalty/claimSurprise",
        "match-three/collect",
        "multiplierWheel/claim",
        "penthouse-party/collect",
        "penthouse-party/collectAfter",
        "riskybar/collectReward",
        "scrapbook/groupReward",
        "scrapbook/stageReward",
        "scrapbook2/collectReward",
        "scrapbook2/collectWin",
        "spinrewards/claim",
        "treasure-cards/cardCollect",
        "treasure-cards/collectCompilation",
        "treasurehunt/rewardIncrease",
        "treasurepath/collect",
        "userBank/crack",
        "rewards/redeem",
        "rewards/bookForPush",
        "payment/redeemCoupon",
        // Goods used, credit spent, or a win put at risk
        "boardgames/roll",
        "inventory/activate",
        "journey3/node/task/finish",
        "multiplierWheel/activate",
        "penthouse-party/playOn",
        "riskybar/triggerRisk",
        "scrapbook/runRiskgame",
        "thewall/play",
        "thewall/playRiskMode",
        "ziverid/reset",
    };
    return table;
}

// The whole path must match, not a prefix: "/bonus" and "bonus" are spending calls, while
// "bonus/x" is not unless it is listed itself. The slash is dropped because a service path may be
// written either way.
bool isSpend(std::string_view path) {
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    const auto& table = paths();
    return std::find(table.begin(), table.end(), path) != table.end();
}

}  // namespace spendcalls

// The caller must keep the returned id and pass it to end, or the entry stays in the register.
SpendCalls::Id SpendCalls::begin(std::string_view path) {
    const Id id = next_++;
    // The overlay on top, or the scene when none is.
    std::string owner;
    // The owner is fixed at the moment of posting; a later change of screen does not move the
    // call. Without a uiManager it stays empty, and inFlightOwnedBy never matches such an entry.
    if (uiManager.exists()) {
        owner = uiManager->getCurrentOverlayName().value_or("");
        if (owner.empty()) owner = uiManager->getCurrentSceneName();
    }
    if (engine::trace::enabled()) {
        engine::trace::emit("spend", {{"path", path}, {"phase", "posted"}, {"screen", owner}});
    }
    entries_[id] = Entry{std::string(path), std::move(owner), loginSession->token()};
    return id;
}

void SpendCalls::end(Id id) {
    auto it = entries_.find(id);
    // An unknown or already ended id is ignored, so ending twice does nothing.
    if (it == entries_.end()) return;
    if (engine::trace::enabled()) {
        engine::trace::emit("spend", {{"path", it->second.path}, {"phase", "answered"}});
    }
    // Erased last, since the trace above still reads the path from the entry.
    entries_.erase(it);
}

void SpendCalls::answerOutcomeUnknown(const std::string& path, const LoginSession::Token& session,
                                      const std::function<void(const nlohmann::json&)>& onError) {
    const nlohmann::json reply = servicewire::outcomeUnknownReply();
    // Cleared first, so that only a flag set while onError runs can hold back the general message
    // below. An old flag would leave the player without any notice.
    told_ = false;
    if (onError) onError(reply);
    // The caller has had its answer by now. If the login ended, before or during the callback, the
    // next player gets neither the message nor the heartbeat.
    if (!LoginSession::isLive(session)) return;
    if (!told_) servicealerts::showServerMessage(reply);
    told_ = false;
    engine::log::info("service " + path + ": outcome not known; the wallet and inventory are reloaded");
    connectionManager->makeHeartbeat();
}

bool SpendCalls::anyInFlight() const {
    // Calls of an ended login stay registered until their answer arrives, so a non-empty register
    // alone does not mean that the current player has a call running.
    return std::any_of(entries_.begin(), entries_.end(),
                       [](const auto& entry) { return LoginSession::isLive(entry.second.session); });
}

SpendCalls::Id SpendCalls::newestInFlight() const {
    // Ids grow with every begin, so walking back from the highest finds the newest. With ids 4, 5
    // and 6, where 6 belongs to an ended login, the result is 5; 0 means there is none.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (LoginSession::isLive(it->second.session)) return it->first;
    }
    return 0;
}

std::vector<std::string> SpendCalls::pathsInFlight() const {
    std::vector<std::string> out;
    for (const auto& [id, entry] : entries_) {
        // Paths are not merged: two running calls to the same path give two items.
        if (LoginSession::isLive(entry.session)) out.push_back(entry.path);
    }
    return out;
}

std::string SpendCalls::inFlightOwnedBy(const std::string& screen) const {
    // Without this an empty name would match the calls that were posted with no owner known.
    if (screen.empty()) return {};
    for (const auto& [id, entry] : entries_) {
        // The walk starts at the lowest id, so of several calls from one screen the oldest is
        // returned.
        if (entry.owner == screen && LoginSession::isLive(entry.session)) return entry.path;
    }
    return {};
}

// Only writes a warning; the entry stays open until its answer ends it. It has to be called while
// the call is still registered, and with the same overlay or scene name that begin recorded, or
// nothing is found.
void SpendCalls::reportTornDown(const std::string& screen, const std::string& what) const {
    const std::string spend = inFlightOwnedBy(screen);
    if (!spend.empty()) engine::log::warn("spend fault: " + what + " closed before the answer of " + spend);
}

/*
 * Holds the leaderboard's state and turns server replies and pushes into one ranking of players
 * and goals. loadStatus asks for a status, onStatus stores it in data and fills the avatar buffer,
 * and the users then go through updateUsers and getAvatarData to rebuild, which mixes in the
 * goals, sorts and announces the update. The refresh timer and the pushes lead back into the same
 * path. The ranking, the goals and the push handling need data to be set, and reset drops it
 * together with the timer, reward tiers and avatars.
 */
#include "src/manager/PJPLeaderBoardManager.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/json/JsonRead.h"
#include "src/manager/apiSessionCall.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/uiManager.h"
#include "src/view/personal-jackpots/PJPManager.h"

engine::Global<PJPLeaderBoardManagerClass> PJPLeaderBoardManager;

using nlohmann::json;
namespace jr = engine::json;

namespace {

constexpr const char* kStatus = "league2/leaderboard/user/get";
constexpr const char* kOverview = "league2/leaderboard/reward/overview";
constexpr const char* kCollect = "league2/leaderboard/reward/collect";
constexpr const char* kAvatars = "rivozadiravi2/getAvatarData";
constexpr const char* kContext = "pjp leaderboard";

// Reads a field as a number; when toNumber gets none from it, the fallback is used.
double number(const json& j, const char* key, double fallback = 0) {
    return jsonvalues::toNumber(jr::field(j, key)).value_or(fallback);
}

// Brings ids to one text form so they can be compared and used as keys: the number 42 and the
// string "42" both give "42". Other types give an empty string, which the callers treat as no id.
std::string idOf(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return std::to_string(value.get<std::int64_t>());
    return {};
}

std::string playerId() { return idOf(dataManager->userField("userId")); }

// Builds the win overlay's parameters in the same shape that newGoal reads, with the threshold
// nested under "goal".
json goalJson(const PJPLeaderboardGoal& goal) {
    json rewards = json::array();
    for (const auto& r : goal.rewards) rewards.push_back({{"amountText", r.amountText}, {"amount", r.amount}, {"type", r.type}});
    return {{"state", goal.state},
            {"goal", {{"amount", goal.amount}, {"amountText", goal.amountText}, {"currency", goal.currency}}},
            {"progress", goal.progress},
            {"level", goal.level},
            {"rewards", rewards}};
}

void call(const char* path, const json& fields, std::function<void(const json&)> onReply,
          std::function<void()> onError = {}) {
    apiSessionCall(path, fields, std::move(onReply), std::move(onError), "pjp leaderboard");
}

// Makes the pack ready, then runs open; nothing when it fails.
void withPack(std::function<void()> open) {
    uiManager->initFeature(
        PJPLeaderBoardManagerClass::kPack, kit::S_("pjpleaderboard.title"),
        [open = std::move(open), session = loginSession->token()](bool ok, const json&, int code) {
            if (!ok) return engine::log::warn("the pjp leaderboard pack is not there (" + std::to_string(code) + ")");
            // The pack may arrive after the login session has ended; the token taken at the
            // request keeps the overlay from opening then.
            if (LoginSession::isLive(session)) open();
        },
        "");
}

}  // namespace

PJPLeaderBoardManagerClass::PJPLeaderBoardManagerClass() = default;
PJPLeaderBoardManagerClass::~PJPLeaderBoardManagerClass() { engine::runtime().cancelTimer(refreshTimer_); }

// Loads only while no status is held, so calling it again after a successful load sends nothing.
void PJPLeaderBoardManagerClass::init() {
    if (!data) loadStatus();
}

// onComplete runs only for a reply that onStatus accepts, while onError is handed to the session
// call.
void PJPLeaderBoardManagerClass::loadStatus(std::function<void()> onComplete, std::function<void()> onError) {
    call(
        kStatus, json::object(),
        [onComplete = std::move(onComplete)](const json& reply) { PJPLeaderBoardManager->onStatus(reply, onComplete); },
        std::move(onError));
}

void PJPLeaderBoardManagerClass::onStatus(const json& reply, const std::function<void()>& onComplete) {
    const json& d = jr::getObject(reply, "data", kContext);
    // A reply without a round end is ignored as a whole: the held status and timer stay as they
    // are, and onComplete is not called.
    if (!d.is_object() || jr::field(d, "roundEnd").is_null()) {
        return engine::log::info("pjp leaderboard status without a round end: the status stays");
    }
    const std::int64_t now = dataManager->getServerTime();
    auto status = std::make_unique<PJPLeaderboardStatus>();
    // The server sends the seconds left, which become a point in server time: at 1000 with 300
    // left, 1300 is stored. The same holds for nextRefresh.
    status->roundEnd = now + jr::wholeNumber(number(d, "roundEnd"), 0, jr::range::kSeconds, "pjp leaderboard:roundEnd");
    status->nextRefresh =
        now + jr::wholeNumber(number(d, "nextRefresh"), 0, jr::range::kSeconds, "pjp leaderboard:nextRefresh");
    const json& lastRound = jr::getObject(d, "lastRound", kContext);
    // Without a readable rank the field stays unset, so no rank can be told apart from a rank of
    // 0.
    if (lastRound.is_object() && jsonvalues::toNumber(jr::field(lastRound, "rank"))) {
        status->lastRoundRank = static_cast<int>(jr::wholeNumber(number(lastRound, "rank"), 0, jr::range::kCount, "pjp leaderboard:rank"));
    }
    const json& goals = jr::getArray(d, "bookingGoals", kContext);
    if (goals.is_array()) {
        for (const json& g : goals) status->goals.push_back(newGoal(g));
    }
    // Highest level first, with equal levels in the server's order. The lookups below return the
    // first match, so they depend on this order.
    std::stable_sort(status->goals.begin(), status->goals.end(),
                     [](const PJPLeaderboardGoal& a, const PJPLeaderboardGoal& b) { return a.level > b.level; });
    // Must be in place before updateUsers, since rebuild gives up when there is no data.
    data = std::move(status);
    const json& users = jr::getArray(d, "users", kContext);
    if (users.is_array()) {
        for (const json& u : users) {
            const std::string id = idOf(jr::field(u, "id"));
            if (id.empty()) continue;
            const json& avatar = jr::getObject(u, "avatarData", kContext);
            if (!avatar.is_object()) {
                // Forgetting the id makes getAvatarData see it as unknown and ask the server for
                // it.
                avatarDataBuffer.erase(id);
                continue;
            }
            PJPAvatarRecord record{id, std::nullopt, jr::getString(avatar, "avatarUrl", "", kContext)};
            // A missing name stays unset and is not stored as empty text, because newUser shows
            // "-" for it.
            if (jr::field(avatar, "name").is_string()) record.name = jr::getString(avatar, "name");
            avatarDataBuffer[id] = record;
        }
    }
    updateUsers(users.is_array() ? users : json::array());
    startRefreshTimer();
    // The caller hears of the new status before the round win layer is requested.
    if (onComplete) onComplete();
    const json& roundReward = jr::field(d, "roundReward");
    if (!roundReward.is_null()) showRoundWinLayer(roundReward);
}

void PJPLeaderBoardManagerClass::loadRewards(std::function<void()> callback) {
    call(kOverview, json::object(), [callback = std::move(callback)](const json& reply) {
        const json& list = jr::getArray(reply, "data", kContext);
        // An empty or missing list leaves the held tiers in place, and the callback does not run.
        if (!list.is_array() || list.empty()) return engine::log::info("pjp leaderboard: no reward tiers");
        PJPLeaderBoardManager->rewards = std::make_unique<json>(list);
        if (callback) callback();
    });
}

void PJPLeaderBoardManagerClass::collectRoundReward(std::function<void()> onAnswered) {
    // Shared because both handlers need the one callback: it runs after success and after failure,
    // and success also reloads the PJPManager status.
    auto done = std::make_shared<std::function<void()>>(std::move(onAnswered));
    call(
        kCollect, json::object(),
        [done](const json&) {
            PJPManager->loadStatus();
            if (*done) (*done)();
        },
        [done] {
            if (*done) (*done)();
        });
}

// Makes sure avatars were asked for before the callback runs. With all ids buffered, or with an
// empty list, it runs at once and no request is sent.
void PJPLeaderBoardManagerClass::getAvatarData(const std::vector<std::string>& ids, std::function<void()> callback) {
    const bool allKnown = std::all_of(ids.begin(), ids.end(), [this](const std::string& id) {
        return avatarDataBuffer.count(id) > 0;
    });
    if (allKnown) {
        if (callback) callback();
        return;
    }
    std::string joined;
    // One unknown id is enough to request the whole list again, joined by spaces: "7" and "12"
    // become "7 12".
    for (const auto& id : ids) joined += (joined.empty() ? "" : " ") + id;
    call(kAvatars, json{{"userIds", joined}}, [callback = std::move(callback)](const json& reply) {
        const json& list = jr::getArray(jr::getObject(reply, "getAvatarData", kContext), "data", kContext);
        if (list.is_array()) {
            for (const json& r : list) {
                const std::string id = idOf(jr::field(r, "_id"));
                if (id.empty()) continue;
                PJPAvatarRecord record{id, std::nullopt, jr::getString(r, "avatarUrl", "", kContext)};
                if (jr::field(r, "name").is_string()) record.name = jr::getString(r, "name");
                // Ids the reply leaves out stay unknown, and newUser then gives them its default
                // name.
                PJPLeaderBoardManager->avatarDataBuffer[id] = record;
            }
        }
        if (callback) callback();
    });
}

// Missing fields get defaults: state OPEN, level 1, empty texts and zero amounts. Both the status
// reply and the achieved push are read through here.
PJPLeaderboardGoal PJPLeaderBoardManagerClass::newGoal(const json& payload) {
    PJPLeaderboardGoal goal;
    goal.state = jr::getString(payload, "state", GOAL_STATE::OPEN, kContext);
    const json& threshold = jr::getObject(payload, "goal", kContext);
    goal.amount = number(threshold, "amount");
    goal.amountText = jr::getString(threshold, "amountText", "", kContext);
    goal.currency = jr::getString(threshold, "currency", "", kContext);
    goal.progress = number(payload, "progress");
    goal.level = static_cast<int>(jr::wholeNumber(number(payload, "level", 1), 1, jr::range::kLevel, "pjp leaderboard:level"));
    const json& rewards = jr::getArray(payload, "rewards", kContext);
    if (rewards.is_array()) {
        for (const json& r : rewards) {
            goal.rewards.push_back({jr::getString(r, "amountText", "", kContext), number(r, "amount"),
                                    jr::getString(r, "type", "", kContext)});
        }
    }
    return goal;
}

// Takes name and picture from the avatar buffer, so it should run after getAvatarData. A player
// without a record is called "Player", one whose record has no name "-".
PJPLeaderboardRow PJPLeaderBoardManagerClass::newUser(const json& entry) const {
    PJPLeaderboardRow row;
    row.rank = static_cast<int>(jr::wholeNumber(number(entry, "rank"), 0, jr::range::kCount, "pjp leaderboard:rank"));
    row.amountText = jr::getString(entry, "amountText", "0", kContext);
    row.amount = number(entry, "amount");
    row.id = idOf(jr::field(entry, "id"));
    auto it = avatarDataBuffer.find(row.id);
    if (it == avatarDataBuffer.end()) {
        row.name = "Player";
    } else {
        row.name = it->second.name.value_or("-");
        row.avatarUrl = it->second.avatarUrl;
    }
    return row;
}

// Collects the ids and rebuilds once the avatars are there. The users are copied into the closure
// because the reply they came from may be gone by then.
void PJPLeaderBoardManagerClass::updateUsers(const json& users) {
    std::vector<std::string> ids;
    if (users.is_array()) {
        for (const json& u : users) {
            std::string id = idOf(jr::field(u, "id"));
            if (!id.empty()) ids.push_back(std::move(id));
        }
    }
    // The held ranking stays until the avatars are known.
    getAvatarData(ids, [users] { PJPLeaderBoardManager->rebuild(users); });
}

void PJPLeaderBoardManagerClass::rebuild(const json& users) {
    // The avatar reply can come after a reset, when there is no status left to fill.
    if (!data) return;
    const PJPLeaderboardRow* before = getPlayer();
    // The amount is copied out now, because getPlayer points into data->users and the clear below
    // ends that row's life.
    const double previous = before ? before->amount : 0;
    const std::string me = playerId();
    data->users.clear();
    if (users.is_array()) {
        for (const json& u : users) {
            if (idOf(jr::field(u, "id")).empty()) continue;
            data->users.push_back(newUser(u));
            const auto& row = data->users.back();
            // Compares with the amount held before the rebuild; without a known player id nothing
            // is sent.
            if (!me.empty() && row.id == me && row.amount != previous) dispatchEvent(EVENT::INCREASED);
        }
    }
    for (const auto& goal : data->goals) {
        PJPLeaderboardRow row;
        row.type = "goal";
        // A finished goal sorts one below its threshold: a goal of 500 is placed at 499, so a
        // player with exactly 500 stands above it. The shown text keeps the real amount.
        row.amount = goal.state == GOAL_STATE::FINISHED ? goal.amount - 1 : goal.amount;
        row.amountText = goal.amountText;
        row.goal = goal;
        data->users.push_back(std::move(row));
    }
    // Larger amounts come first and equal amounts go by the lower rank. If both match, the order
    // of insertion stays, with players before goals.
    std::stable_sort(data->users.begin(), data->users.end(), [](const PJPLeaderboardRow& a, const PJPLeaderboardRow& b) {
        if (a.amount != b.amount) return a.amount > b.amount;
        return a.rank < b.rank;
    });
    dispatchUpdate();
}

// The pointer leads into data->users and is valid only until the next rebuild, new status or
// reset, so it must not be kept.
const PJPLeaderboardRow* PJPLeaderBoardManagerClass::getPlayer() const {
    if (!data) return nullptr;
    const std::string me = playerId();
    if (me.empty()) return nullptr;
    for (const auto& row : data->users) {
        if (row.type == "user" && row.id == me) return &row;
    }
    return nullptr;
}

// The goals are sorted from the highest level down, so if several were marked current, the highest
// would be returned.
const PJPLeaderboardGoal* PJPLeaderBoardManagerClass::getCurrentGoal() const {
    if (!data) return nullptr;
    for (const auto& goal : data->goals) {
        if (goal.state == GOAL_STATE::CURRENT) return &goal;
    }
    return nullptr;
}

// Gives write access, which onSocketEvent uses to update progress in place; a new status replaces
// the goals and ends the pointer.
PJPLeaderboardGoal* PJPLeaderBoardManagerClass::getGoalByLevel(int level) {
    if (!data) return nullptr;
    for (auto& goal : data->goals) {
        if (goal.level == level) return &goal;
    }
    return nullptr;
}

// Empty both when no status is loaded and when the last round had no rank.
std::optional<int> PJPLeaderBoardManagerClass::getLastRoundRank() const {
    return data ? data->lastRoundRank : std::nullopt;
}

void PJPLeaderBoardManagerClass::onSocketEvent(const json& payload) {
    if (!data) return engine::log::debug("pjp leaderboard push before a status dropped");
    const std::string event = jr::getString(payload, "event", "", kContext);
    if (event == SOCKET_EVENT::INCREASED) {
        const json& bookingGoal = jr::getObject(payload, "bookingGoal", kContext);
        const auto level = jr::wholeNumber(number(bookingGoal, "level"), 0, jr::range::kLevel, "pjp leaderboard:level");
        // A level not in the list changes no goal, but the progress event and the user update
        // still follow.
        if (auto* goal = getGoalByLevel(static_cast<int>(level))) {
            goal->progress = number(bookingGoal, "progress");
        }
        dispatchEvent(EVENT::PROGRESS);
        const json& users = jr::getArray(payload, "users", kContext);
        updateUsers(users.is_array() ? users : json::array());
    } else if (event == SOCKET_EVENT::ACHIEVED) {
        const PJPLeaderboardGoal achieved = newGoal(jr::getObject(payload, "bookingGoal", kContext));
        // Fills the bar at once; the goal's state does not change until the delayed status reload
        // brings new goals.
        if (auto* goal = getGoalByLevel(achieved.level)) goal->progress = 100;
        dispatchEvent(EVENT::PROGRESS);
        // The goal is captured by value, since loadStatus replaces the list it belongs to. The win
        // layer is requested right after the reload is sent and does not wait for its reply.
        loginSession->later(kReloadDelayMs, [achieved] {
            PJPLeaderBoardManager->loadStatus();
            PJPLeaderBoardManager->showWinLayer(achieved);
        });
    } else if (event == SOCKET_EVENT::ROUND_WON) {
        const json& roundReward = jr::field(payload, "roundReward");
        if (roundReward.is_null()) return;
        showRoundWinLayer(roundReward, [session = loginSession->token()] {
            // The layer may be closed after the session that opened it has ended; then no reload
            // is scheduled.
            if (!LoginSession::isLive(session)) return;
            loginSession->later(kReloadDelayMs, [] { PJPLeaderBoardManager->loadStatus(); });
        });
    }
}

// Turns the stored time back into a wait: with nextRefresh at 1300 and server time 1000, the timer
// runs for 300000 ms.
void PJPLeaderBoardManagerClass::startRefreshTimer() {
    if (!data) return;
    const std::int64_t seconds = data->nextRefresh - dataManager->getServerTime();
    // Too short a wait sets no timer, so a reply with 0 seconds left cannot start a rapid chain of
    // reloads. A timer already running is left alone.
    if (seconds <= kShortestRefreshSeconds) return;
    stopRefreshTimer();
    refreshTimer_ = loginSession->later(seconds * 1000, [] { PJPLeaderBoardManager->loadStatus(); });
}

void PJPLeaderBoardManagerClass::stopRefreshTimer() {
    if (refreshTimer_) engine::runtime().cancelTimer(refreshTimer_);
    refreshTimer_ = {};
}

void PJPLeaderBoardManagerClass::showInfoLayer() {
    withPack([] { uiManager->showOverlay(kInfoOverlay, json::object()); });
}

// If the pack cannot be loaded, neither the overlay nor onClose runs. The data is copied because
// the load may outlast the caller's reply.
void PJPLeaderBoardManagerClass::showRoundWinLayer(const json& roundData, std::function<void()> onClose) {
    withPack([roundData, onClose = std::move(onClose)] { uiManager->showOverlayOrQueue(kRoundWinOverlay, roundData, onClose); });
}

void PJPLeaderBoardManagerClass::showWinLayer(const PJPLeaderboardGoal& goal, std::function<void()> onClose) {
    // The goal is turned into JSON and its chips flag read before the pack loads, so the closure
    // does not depend on the caller's reference.
    withPack([params = goalJson(goal), chips = goal.hasChipsReward(), onClose = std::move(onClose)] {
        if (chips) {
            uiManager->showOverlayOrQueue(kWinOverlay, params, onClose);
        } else if (onClose) {
            onClose();
        }
    });
}

void PJPLeaderBoardManagerClass::dispatchEvent(const std::string& name) {
    dispatcher.dispatchEvent(name, json{{"name", name}, {"target", "PJPLeaderBoardManager"}});
}

void PJPLeaderBoardManagerClass::reset() {
    // Stopped first, as a timer left running would load a new status after the reset.
    stopRefreshTimer();
    data.reset();
    rewards.reset();
    avatarDataBuffer.clear();
}

/*
 * Holds the state of the team competition and announces its changes through events_. init()
 * fetches the initial data and applyInitialData() makes the competition active; connect() then
 * opens the socket, which asks for the status once connected. Binary frames go through
 * handleFrame() to onStatus() or onGame(), which update the shared records in place. New players
 * hold GAME_UPDATE back until the avatar lookup answers or fails. Late callbacks reach the service
 * through its global, and only while alive_ has not expired.
 */
#include "src/view/events-v2/rivozadiravi2/rivozadiravi2-service.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "app_config.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/json/JsonRead.h"
#include "src/manager/apiSessionCall.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/inventoryManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/Overlay.h"
#include "src/manager/uimanager/SceneHooks.h"
#include "src/socket/SocketIOClass.h"
#include "src/socket/eventSocketAddress.h"
#include "src/view/events-v2/rivozadiravi2/competition-frames.h"
#include "src/view/events-v2/rivozadiravi2/scenario-config.h"

engine::Global<Rivozadiravi2Service> Rivozadiravi2;

using nlohmann::json;
namespace jr = engine::json;

namespace {

constexpr const char* kCompetitionContext = "competition";
constexpr const char* kWebViewScene = "src.view.webview.webView";
constexpr const char* kOverlayBase = "src.view.events-v2.rivozadiravi2.scenario.";
constexpr double kDefaultReloadDelay = 300;
constexpr std::int64_t kReloadJitterSeconds = 120;
constexpr int kEmptyDivision = 10;

// What a status frame says of the player. The status of a game frame is a separate scale and is
// compared with kFinished.
enum Status { kUnknown = 0, kMatching = 1, kRunning = 2, kPendingStatus = 3, kPaid = 4 };

double number(const std::string& text, double fallback = 0) { return jsonvalues::toNumber(text).value_or(fallback); }

// Each field of a frame is held to its range as it is read: a finite but
// huge value (1e300) would otherwise reach the whole-number conversions of
// the timers and the displays, and a start centuries ahead would count
// down at once.
constexpr double kMaxPlace = 1000;
constexpr double kMaxAmount = 1e15;               // rewards, coins, points: whole numbers a double holds exactly
constexpr double kMaxEpochMs = 4102444800000.0;   // 2100-01-01
constexpr double kMaxOffsetSeconds = 7 * 86400.0;  // an end after the game's start
constexpr double kMaxReloadDelaySeconds = 86400;
constexpr int kMaxDivision = 100;

// A place that cannot be read counts as 1. Read places are held to 1 to 1000, so "0" gives 1 and
// "5000" gives 1000.
double placeOf(const std::string& text) { return std::clamp(number(text, 1), 1.0, kMaxPlace); }
double amountOf(const std::string& text) { return std::clamp(number(text), -kMaxAmount, kMaxAmount); }
// A reward is what a place wins: never below nothing.
double rewardOf(const std::string& text) { return std::clamp(number(text), 0.0, kMaxAmount); }
double epochMsOf(const std::string& text) { return std::clamp(number(text), 0.0, kMaxEpochMs); }
double offsetSecondsOf(const std::string& text) { return std::clamp(number(text), 0.0, kMaxOffsetSeconds); }

// Null and the JSON value false count as not set. Everything else counts as set, even 0 or an
// empty string, because JSON values of different types are unequal.
bool setAndNotFalse(const json& value) { return !value.is_null() && value != false; }

// The server time comes in whole seconds, while the times of a game are in milliseconds; every
// difference between the two goes through here.
double serverMs() { return static_cast<double>(dataManager->getServerTime()) * 1000.0; }

// User ids arrive as text or as numbers; either way the same player.
std::string idText(const json& id) {
    if (id.is_string()) return id.get<std::string>();
    if (id.is_number()) return socketQueryValue(id);
    return {};
}

std::string ownId() { return idText(dataManager->userField("userId")); }

}  // namespace

Rivozadiravi2Service::Rivozadiravi2Service() : RecordedCalls("Rivozadiravi2") {
    // These handles are what emitters and listeners share. Two names differ from their fields:
    // USER_UPDATE is created as "UPDATE_USER" and USER_ADDED as "NEW_USER".
    EventType.GAME_UPDATE = events_.create("GAME_UPDATE");
    EventType.TEAM_ADDED = events_.create("TEAM_ADDED");
    EventType.USER_UPDATE = events_.create("UPDATE_USER");
    EventType.USER_ADDED = events_.create("NEW_USER");
    EventType.STATUS_QUALIFYING = events_.create("STATUS_QUALIFYING");
    EventType.STATUS_MATCHING = events_.create("STATUS_MATCHING");
    EventType.STATUS_PAID = events_.create("STATUS_PAID");
    EventType.STATUS_RUNNING = events_.create("STATUS_RUNNING");
    EventType.STATUS_PENDING = events_.create("STATUS_PENDING");
    EventType.GAME_START_COUNTDOWN = events_.create("GAME_START_COUNTDOWN");
    EventType.GAME_FINISHED = events_.create("GAME_FINISHED");
    EventType.GAME_RESET = events_.create("GAME_RESET");
}

Rivozadiravi2Service::~Rivozadiravi2Service() {
    if (socket_) socket_->close();
}

// --- Start and life -------------------------------------------------------

void Rivozadiravi2Service::init(const json& event) {
    record("init", event);
    // A visible competition has no nextInitTime_, so it is not loaded again until reset() clears
    // it. A hidden one is loaded again by the first init() that comes once the time has passed. An
    // inactive one is loaded on every call.
    if (isActive() && (!nextInitTime_ || *nextInitTime_ > dataManager->getServerTime())) return;
    const json& out = jr::field(event, "outputData");
    const json& url = jr::field(out, appConfig->isReleaseBuild ? "socket" : "socket_dev");
    socketURL_ = url.is_string() ? url.get<std::string>() : std::string();
    apiSessionCall(
        kInitialData, json::object(),
        [alive = std::weak_ptr(alive_), out](const json& reply) {
            if (!alive.expired()) Rivozadiravi2->applyInitialData(reply, out);
        },
        {}, kCompetitionContext);
}

void Rivozadiravi2Service::applyInitialData(const json& reply, const json& out) {
    json data = {{"config", jr::field(reply, "config")},
                 {"scenario", jr::field(reply, "scenario")},
                 {"visible", jr::field(reply, "visible")}};
    // The event record wins over the reply wherever it has the key, whatever the value: a
    // "visible" of false there hides a competition that the reply shows.
    if (out.is_object() && out.contains("scenario")) data["scenario"] = out["scenario"];
    if (out.is_object() && out.contains("visible")) data["visible"] = out["visible"];
    const std::string scenario = data["scenario"].is_string() ? data["scenario"].get<std::string>() : "";
    if (!competition::isKnownScenario(scenario)) {
        // Dropping the data leaves the competition inactive, so isVisible() is false, connect()
        // opens nothing and the next init() asks again.
        initialData_.reset();
        engine::log::warn("competition: the scenario \"" + scenario + "\" is unknown; the competition stays off");
        return;
    }
    initialData_ = std::make_shared<const json>(std::move(data));
    engine::trace::emit("competition", {{"event", "active"}, {"scenario", scenario}, {"visible", isVisible()}});
    if (isVisible()) {
        nextInitTime_.reset();
        return;
    }
    // Both parts are seconds. With the default of 300 and a random part of 45, the data is due
    // again 345 seconds from now. The random part spreads the reloads of many clients, and the
    // clamp keeps a given delay between nothing and one day.
    const double delay = std::clamp(jsonvalues::toNumber(jr::field(out, "reloadDelay")).value_or(kDefaultReloadDelay),
                                    0.0, kMaxReloadDelaySeconds);
    nextInitTime_ = dataManager->getServerTime() + jr::wholeNumber(delay) +
                    engine::runtime().random().integer(1, kReloadJitterSeconds);
    // Any "disableHiddenMode" other than null or false keeps the hidden mode off, a 0 included.
    if (!setAndNotFalse(jr::field(out, "disableHiddenMode"))) startHiddenMode();
}

void Rivozadiravi2Service::reset() {
    record("reset");
    initialData_.reset();
    nextInitTime_.reset();
    socketURL_.clear();
    // Comes last because it emits GAME_RESET: a listener that asks then already finds no scenario
    // and no visible competition.
    quit();
}

bool Rivozadiravi2Service::isVisible() const {
    // isActive() must be asked first, as it guards the read through initialData_.
    return isActive() && setAndNotFalse(jr::field(*initialData_, "visible"));
}

// The base address must be a secure socket on one of the build's hosts: the
// event record comes from the server, and the socket carries the player's id.
std::string Rivozadiravi2Service::socketAddress() const {
    return eventSocketAddress(socketURL_, dataManager->userField("userId"), kCompetitionContext);
}

void Rivozadiravi2Service::connect() {
    // Starts from nothing: the old socket is closed and the last status forgotten, even when no
    // new socket can be opened below. The first status after this call therefore counts as the
    // first one in onStatus().
    quit();
    if (!isActive()) return;
    const std::string address = socketAddress();
    if (address.empty()) return;
    SocketIOClass::Callbacks callbacks;
    const std::weak_ptr<int> alive = alive_;
    callbacks.onEvent = [alive](SocketIOEventType type, const json&) {
        if (alive.expired() || type != SocketIOEventType::Connected) return;
        ++Rivozadiravi2->connections_;
        Rivozadiravi2->requestStatusAsync();
    };
    // Text messages are ignored; the state comes from binary frames alone.
    callbacks.onRaw = [](const json&) {};
    callbacks.onBinary = [alive](const std::string& bytes) {
        if (!alive.expired()) Rivozadiravi2->handleFrame(bytes);
    };
    socket_ = SocketIOClass::create(address, {"hixie-75"}, std::move(callbacks));
}

void Rivozadiravi2Service::quit() {
    // Moves the socket out of the member before closing it, so code that runs during close() and
    // calls send() or quit() finds no socket any more.
    if (auto socket = std::move(socket_)) socket->close();
    currentUserStatus_.reset();
    resetCurrentGame();
}

// --- Commands ---------------------------------------------------------------

bool Rivozadiravi2Service::send(const json& command) {
    // False means that there is no socket or that the socket did not take the command. The command
    // is not kept here for a later try, so the caller must send it again.
    const bool sent = socket_ && socket_->sendMessage(command);
    if (!sent) engine::log::debug("competition: the command " + command.dump() + " was dropped: not connected");
    return sent;
}

bool Rivozadiravi2Service::requestStatusAsync() { return send({{"type", "info"}}); }

bool Rivozadiravi2Service::bet(bool betState) {
    // Both kinds are the same command; a false betState adds the data "free".
    return send(betState ? json{{"type", "bet"}} : json{{"type", "bet"}, {"data", "free"}});
}

bool Rivozadiravi2Service::cancelBet() { return send({{"type", "cancel"}}); }

bool Rivozadiravi2Service::collectReward() { return send({{"type", "collect"}}); }

// --- Game state -------------------------------------------------------------

void Rivozadiravi2Service::forceUnknownState() { events_.emit(EventType.STATUS_QUALIFYING); }

void Rivozadiravi2Service::resetCurrentGame() {
    // byPlace_ points at the users that the teams own, so the two are emptied together. Clearing
    // stepRewards_ lets the next game frame set them anew. The player's status stays, because
    // onStatus() calls this while it handles one; quit() clears the status itself.
    currentUser_.reset();
    teams_.clear();
    byPlace_.clear();
    placesStale_ = true;
    currentGame_.reset();
    stepRewards_.reset();
    events_.emit(EventType.GAME_RESET);
}

void Rivozadiravi2Service::handleFrame(const std::string& bytes) {
    auto frame = competition::decodeFrame(bytes);
    if (!frame) return;
    if (const auto* status = std::get_if<competition::StatusFrame>(&*frame)) onStatus(*status);
    else if (const auto* game = std::get_if<competition::GameFrame>(&*frame)) onGame(*game);
}

void Rivozadiravi2Service::onStatus(const competition::StatusFrame& frame) {
    engine::trace::emit("competition", {{"event", "status"}, {"status", frame.status}, {"amount", frame.amount}});
    gameAmount_ = frame.amount;
    CompetitionUserRef user;
    // A record made for this result alone, not one of those held in teams_. It goes out with
    // STATUS_PENDING and is null when the frame has no reward.
    if (frame.reward) {
        user = std::make_shared<CompetitionUser>();
        user->userId = ownId();
        user->isMe = true;
        user->place = placeOf(frame.reward->place);
        user->reward = rewardOf(frame.reward->reward);
        user->overtaken = amountOf(frame.reward->overtaken);
        user->coins = amountOf(frame.reward->coins);
        // The result's count is the latest the server told, as on a game user.
        user->ocoins = user->coins;
    }
    const auto steps = frame.stepRewards;
    // Must be read before the next line sets the status. It decides on the win overlay: a pending
    // status (3) that is the first since quit() opens it, while a 3 that follows a 2 on the same
    // connection does not.
    const bool first = !currentUserStatus_;
    currentUserStatus_ = frame.status;
    switch (frame.status) {
    case kUnknown:
        // The event goes out before the reset, so its listeners can still read the finished game.
        events_.emit(EventType.STATUS_QUALIFYING);
        if (configFlag("RESET_ON_QUALIFING")) resetCurrentGame();
        break;
    case kMatching:
        events_.emit(EventType.STATUS_MATCHING);
        resetCurrentGame();
        break;
    case kRunning:
        events_.emit(EventType.STATUS_RUNNING);
        break;
    case kPendingStatus:
        if (first && frame.reward) {
            showRewardOverlay(placeOf(frame.reward->place), amountOf(frame.reward->progress),
                              rewardOf(frame.reward->reward), steps);
        }
        events_.emit(EventType.STATUS_PENDING, user);
        break;
    case kPaid:
        events_.emit(EventType.STATUS_PAID);
        break;
    default:
        break;
    }
}

// Merges a game frame into the held records. Known teams and players are updated in place and new
// ones added; those the frame leaves out stay as they were until resetCurrentGame(). The game, its
// coins and its step rewards are set first, so listeners to the later user and team events read
// the new values.
void Rivozadiravi2Service::onGame(const competition::GameFrame& frame) {
    engine::trace::emit("competition", {{"event", "game"}, {"gameId", frame.gameId}, {"status", frame.status}});
    CompetitionGame game{frame.gameId, epochMsOf(frame.start), epochMsOf(frame.end), frame.status};
    currentGame_ = game;
    armCountdown(game.start);
    // The first frame that brings a list sets it until the next reset, and an empty list counts as
    // brought.
    if (!stepRewards_) stepRewards_ = frame.stepRewards;

    std::vector<CompetitionCoin> coins;
    // Divides the track into equal slots and puts each coin in the middle of its own: 4 coins give
    // slots of 25 and positions 12.5, 37.5, 62.5 and 87.5. Without coins the division by 0 is
    // avoided.
    const double slot = frame.coins.empty() ? 0 : 100.0 / static_cast<double>(frame.coins.size());
    for (std::size_t i = 0; i < frame.coins.size(); ++i) {
        // The wire gives seconds after the start of the game. "60" ends 60000 ms after it, while
        // "1" becomes an offset of 0.
        double offset = offsetSecondsOf(frame.coins[i].endTime) * 1000;
        if (offset == 1000) offset = 0;  // the server's mark for a slot that ends with the start
        coins.push_back({static_cast<double>(i) * slot + slot / 2, game.start + offset, frame.coins[i].userIndex});
    }
    coinStates_ = std::move(coins);

    const std::string me = ownId();
    std::string newIds;
    // Goes false as soon as one player of this frame has no avatar yet, and then holds back
    // GAME_UPDATE.
    bool allReady = true;
    for (const auto& teamFrame : frame.teams) {
        auto team = getTeam(teamFrame.teamId);
        const bool created = !team;
        if (created) {
            team = std::make_shared<CompetitionTeam>();
            team->teamId = teamFrame.teamId;
            teams_.push_back(team);
        }
        for (const auto& u : teamFrame.users) {
            const double endTime = game.start + offsetSecondsOf(u.endTime) * 1000;
            CompetitionUserRef user;
            if (auto it = team->userIds.find(u.userId); it == team->userIds.end()) {
                user = std::make_shared<CompetitionUser>();
                user->userId = u.userId;
                user->place = placeOf(u.place);
                user->progress = amountOf(u.progress);
                user->reward = rewardOf(u.reward);
                user->overtaken = amountOf(u.overtaken);
                user->coins = amountOf(u.coins);
                user->ocoins = user->coins;
                user->isMe = u.userId == me;
                user->oneRound = u.oneRound;
                user->endTime = endTime;
                user->index = u.index;
                user->frozenBy = u.frozenBy;
                user->stolenCoins = amountOf(u.stolenCoins);
                team->userIds[u.userId] = user;
                team->users.push_back(user);
                // A new player is not in byPlace_, so the next renumbering must rebuild it. Until
                // then this player keeps the place that the frame gave.
                placesStale_ = true;
                newIds += " " + u.userId;
                allReady = false;
            } else {
                user = it->second;
                // The old place is the player's position in byPlace_ and must be read before it is
                // overwritten. Progress has to be new by the time renumberPlaces() runs, as it
                // sorts by it. That call also replaces the place just taken from the frame with
                // the one computed from progress.
                const double numbered = user->place;
                user->progress = amountOf(u.progress);
                user->place = placeOf(u.place);
                user->reward = rewardOf(u.reward);
                user->ocoins = amountOf(u.coins);
                user->overtaken = amountOf(u.overtaken);
                user->oneRound = u.oneRound;
                user->endTime = endTime;
                user->frozenBy = u.frozenBy;
                user->stolenCoins = amountOf(u.stolenCoins);
                renumberPlaces(*user, numbered);
                // A player without an avatar is not announced as updated; USER_ADDED comes first,
                // when the lookup answers or fails.
                if (user->avatarData) events_.emit(EventType.USER_UPDATE, user);
                else allReady = false;
            }
            if (u.userId == me) currentUser_ = user;
        }
        // Waits until the players are in, so a listener gets a filled team.
        if (created) events_.emit(EventType.TEAM_ADDED, team);
    }
    // While an earlier lookup is still out, its players are known but without an avatar. newIds is
    // then empty, no second request is made, and GAME_UPDATE follows from the end of the lookup.
    if (allReady) events_.emit(EventType.GAME_UPDATE);
    else lookUpAvatars(newIds);

    if (game.status == kFinished) {
        events_.emit(EventType.GAME_FINISHED);
        if (configFlag("AUTO_REROUND")) afterFinish();
    }
}

// The countdown fires COUNTDOWN_DELAY before the start, carrying the time
// that was left when the frame came. One timer for the app; it ends with the
// login.
void Rivozadiravi2Service::armCountdown(double start) {
    // With the start 10000 ms away and a lead of 3000, the timer fires after 7000 ms and still
    // carries 10000. With 2000 ms left the delay would be -1000, so the event goes out at once
    // with 2000, as it does when no lead is configured. A start already past gives no event.
    const double difference = start - serverMs();
    if (difference <= 0) return;
    const double lead = configNumber("COUNTDOWN_DELAY");
    const double delay = difference - lead;
    if (lead == 0 || delay < 0) return events_.emit(EventType.GAME_START_COUNTDOWN, difference);
    // Each game frame before the start comes through here, so the timer of the frame before is
    // replaced rather than joined by another.
    engine::runtime().cancelTimer(countdownTimer_);
    countdownTimer_ = engine::runtime().performWithDelay(
        loginSession->token(), jr::wholeNumber(delay, 0, jr::range::kDelayMs, "rivozadiravi2:start"),
        [alive = std::weak_ptr(alive_), difference](const engine::TimerEvent&) {
            if (!alive.expired()) Rivozadiravi2->events_.emit(Rivozadiravi2->EventType.GAME_START_COUNTDOWN, difference);
        });
}

// The server returns the player to qualifying by itself; the heartbeat rests
// meanwhile. Both steps end with the login, so neither acts for the next one.
void Rivozadiravi2Service::afterFinish() {
    connectionManager->pauseHeartbeat();
    const auto session = loginSession->token();
    engine::runtime().performWithDelay(session, kResumeHeartbeatMs, [](const engine::TimerEvent&) {
        connectionManager->resumeHeartbeat();
        connectionManager->makeHeartbeat();
    });
    engine::runtime().performWithDelay(session, kRequalifyMs,
                                       [alive = std::weak_ptr(alive_)](const engine::TimerEvent&) {
                                           if (!alive.expired()) Rivozadiravi2->forceUnknownState();
                                       });
}

void Rivozadiravi2Service::lookUpAvatars(const std::string& ids) {
    if (ids.empty()) return;
    const std::weak_ptr<int> alive = alive_;
    // The ids go along to onAvatars(), which needs them to find players that the answer left out.
    // A failed call gives the waiting players empty avatars, so they do not hold back updates for
    // good.
    apiSessionCall(
        kGetAvatar, {{"userIds", ids}},
        [alive, ids](const json& reply) {
            if (!alive.expired()) Rivozadiravi2->onAvatars(reply, ids);
        },
        [alive] {
            if (!alive.expired()) Rivozadiravi2->giveEmptyAvatars();
        },
        kCompetitionContext);
}

void Rivozadiravi2Service::onAvatars(const json& reply, const std::string& askedIds) {
    const json& box = jr::field(reply, "getAvatarData");
    if (!box.is_object()) {
        engine::log::warn("competition: the avatar answer holds no avatar data");
        return giveEmptyAvatars();
    }
    const json& data = jr::field(box, "data");
    // Every held record of each id: a game may name a player in many teams,
    // and a record left without avatar would hold back every later update.
    std::unordered_map<std::string, std::vector<CompetitionUserRef>> records;
    for (const auto& team : teams_) {
        for (const auto& user : team->users) records[user->userId].push_back(user);
    }
    // Said once an answer: a hostile answer may name thousands of strangers.
    std::size_t unknown = 0, leftOut = 0;
    std::string firstUnknown, firstLeftOut;
    // Data that is not a list is read as an empty one; every asked player still held without an
    // avatar then gets an empty one further down.
    for (const auto& entry : data.is_array() ? data : json::array()) {
        const std::string id = idText(jr::field(entry, "_id"));
        const auto held = records.find(id);
        // This also meets players whose game was reset while the request was out: their records
        // are gone, so the entry is counted and skipped.
        if (held == records.end()) {
            if (unknown++ == 0) firstUnknown = id;
            continue;
        }
        // A division that is missing, unreadable or 0 becomes 10. Others are held to -100 to 100,
        // so 250 gives 100.
        const double division =
            jsonvalues::toNumber(jr::field(jr::field(entry, "league"), "division")).value_or(0);
        // The name stands on the rows as it came: one that breaks the rule of shown texts is left out.
        const AvatarData avatar{jr::getShownString(entry, "name", "", kCompetitionContext),
                                division == 0 ? kEmptyDivision
                                              : static_cast<int>(std::clamp<std::int64_t>(
                                                    jr::wholeNumber(division), -kMaxDivision, kMaxDivision)),
                                jr::getString(entry, "avatarUrl", "", kCompetitionContext)};
        for (const auto& user : held->second) {
            user->avatarData = avatar;
            events_.emit(EventType.USER_ADDED, user);
        }
    }
    // A player the answer leaves out would hold back every later game update.
    std::istringstream asked(askedIds);
    // Reading with >> skips blanks, so the leading space that onGame() puts before each id does no
    // harm: " 12 34" gives "12" and "34".
    for (std::string id; asked >> id;) {
        const auto held = records.find(id);
        if (held == records.end()) continue;
        for (const auto& user : held->second) {
            // Players served by the loop above already have their avatar and are not announced a
            // second time.
            if (user->avatarData) continue;
            if (leftOut++ == 0) firstLeftOut = id;
            user->avatarData = AvatarData{};
            events_.emit(EventType.USER_ADDED, user);
        }
        records.erase(held);  // an id asked again finds nothing left to give
    }
    if (unknown > 0) {
        engine::log::warn("competition: " + std::to_string(unknown) + " avatars for unknown players were skipped, the first for \"" +
                          firstUnknown + "\"");
    }
    if (leftOut > 0) {
        engine::log::warn("competition: the avatar answer left out " + std::to_string(leftOut) + " players, the first \"" +
                          firstLeftOut + "\"");
    }
    // Stands in for the update that onGame() held back, and comes after the USER_ADDED events, so
    // listeners know the players by then.
    events_.emit(EventType.GAME_UPDATE);
}

// Without an answer the players still come on, without name or picture, so
// the game goes on updating.
void Rivozadiravi2Service::giveEmptyAvatars() {
    // Covers every held player without an avatar, not just those of the failed request. Should
    // another lookup still be out, its answer replaces the empty avatars in onAvatars().
    for (const auto& team : teams_) {
        for (const auto& user : team->users) {
            if (user->avatarData) continue;
            user->avatarData = AvatarData{};
            events_.emit(EventType.USER_ADDED, user);
        }
    }
    events_.emit(EventType.GAME_UPDATE);
}

// Between two updates every held user stands at its place, the service
// alone writes progress, and only new users or a reset change the team
// lists; so the order stays sorted but for the updated user.
void Rivozadiravi2Service::renumberPlaces(const CompetitionUser& user, double numberedPlace) {
    // More progress first; equal progress keeps the team lists' order, as
    // the stable sort of getTeamUsersByPlace() does.
    const auto before = [](const Placed& a, const Placed& b) {
        // The rank is the player's position in the joined team lists, so no two entries compare
        // equal. That lets std::sort give the same order as a stable sort, and gives the binary
        // searches below exactly one slot to find.
        return a.user->progress > b.user->progress || (a.user->progress == b.user->progress && a.rank < b.rank);
    };
    const std::size_t count = byPlace_.size();
    // The old place can be trusted only if the entry at that position is this very record. The
    // range is tested first, since it keeps the index inside the list. A stale list or a place
    // that came from a frame fails here and leads to a full rebuild.
    const bool found = !placesStale_ && numberedPlace >= 1 && numberedPlace <= static_cast<double>(count) &&
                       byPlace_[static_cast<std::size_t>(numberedPlace) - 1].user == &user;
    if (!found) {
        byPlace_.clear();
        for (const auto& team : teams_) {
            // The size before the push is the entry's rank, counting on from team to team.
            for (const auto& held : team->users) byPlace_.push_back({held.get(), byPlace_.size()});
        }
        std::sort(byPlace_.begin(), byPlace_.end(), before);
        placesStale_ = false;
        // Numbers everybody, so from here on each held player's place is its position in byPlace_
        // plus one, which the quick path relies on.
        for (std::size_t i = 0; i < byPlace_.size(); ++i) byPlace_[i].user->place = static_cast<double>(i + 1);
        return;
    }
    // The users between the old and the new place shift by one towards the
    // old, each numbered on the way.
    const auto begin = byPlace_.begin();
    // A copy, because the shifting below overwrites this slot.
    const Placed moved = byPlace_[static_cast<std::size_t>(numberedPlace) - 1];
    std::size_t at = static_cast<std::size_t>(numberedPlace) - 1;
    if (at > 0 && before(moved, byPlace_[at - 1])) {
        // Moving up: with progress 50, 40, 30 the third player rises to 45. The search over the
        // first two finds index 1, the player with 40 shifts to place 3, and the riser lands on
        // place 2.
        const auto to = static_cast<std::size_t>(std::lower_bound(begin, begin + at, moved, before) - begin);
        for (; at > to; --at) {
            byPlace_[at] = byPlace_[at - 1];
            byPlace_[at].user->place = static_cast<double>(at + 1);
        }
    } else if (at + 1 < count && before(byPlace_[at + 1], moved)) {
        // Moving down: with progress 50, 40, 30 the first player falls to 35. The search behind it
        // finds index 2, and 1 is taken off because the player's own slot closes up. The player
        // with 40 shifts to place 1 and the other lands on place 2.
        const auto to = static_cast<std::size_t>(std::lower_bound(begin + at + 1, byPlace_.end(), moved, before) - begin) - 1;
        for (; at < to; ++at) {
            byPlace_[at] = byPlace_[at + 1];
            byPlace_[at].user->place = static_cast<double>(at + 1);
        }
    }
    byPlace_[at] = moved;
    // Needed even when nobody moved, because onGame() has just written the frame's place over the
    // number.
    moved.user->place = static_cast<double>(at + 1);
}

// --- Getters ----------------------------------------------------------------

std::string Rivozadiravi2Service::getScenario() const {
    if (!initialData_) return {};
    const json& s = jr::field(*initialData_, "scenario");
    return s.is_string() ? s.get<std::string>() : std::string();
}

// Builds the scenario's configuration on first use and again when the scenario has changed. The
// returned reference is good only until a call under another scenario replaces the object, so take
// values out of it rather than keep it.
const json& Rivozadiravi2Service::config() {
    const std::string scenario = getScenario();
    if (!scenarioConfig_ || configScenario_ != scenario) {
        scenarioConfig_ = std::make_shared<const json>(competition::scenarioConfig(scenario));
        configScenario_ = scenario;
    }
    return *scenarioConfig_;
}

json Rivozadiravi2Service::getScenarioConfigValue(const std::string& key) { return jr::field(config(), key); }

// Only the JSON value true counts; a 1, a "true" or a missing key gives false.
bool Rivozadiravi2Service::configFlag(const char* key) { return jr::field(config(), key) == true; }

double Rivozadiravi2Service::configNumber(const char* key) {
    // A missing or unreadable number gives 0, which armCountdown() takes as no lead.
    return jsonvalues::toNumber(jr::field(config(), key)).value_or(0);
}

std::string Rivozadiravi2Service::getScenarioAssetPath() { return jr::getString(config(), "ASSET_PACK", "", kCompetitionContext); }

double Rivozadiravi2Service::getScenarioCurrency() {
    const std::string item = jr::getString(config(), "CURRENCY_NAME", "", kCompetitionContext);
    if (item.empty()) return 0;
    return jsonvalues::toNumber(inventoryManager->getAvailableItem(item)).value_or(0);
}

json Rivozadiravi2Service::getConfig() const { return initialData_ ? jr::field(*initialData_, "config") : json(); }

double Rivozadiravi2Service::getGameAmount() const { return amountOf(gameAmount_); }

CompetitionUserRef Rivozadiravi2Service::getUser(const std::string& userId) const {
    // A player held in several teams has a record in each; the one of the first team is returned.
    for (const auto& team : teams_) {
        if (auto it = team->userIds.find(userId); it != team->userIds.end()) return it->second;
    }
    return nullptr;
}

Rivozadiravi2Service::TeamRef Rivozadiravi2Service::getTeam(const std::string& teamId) const {
    for (const auto& team : teams_) {
        if (team->teamId == teamId) return team;
    }
    return nullptr;
}

std::vector<CompetitionUserRef> Rivozadiravi2Service::getTeamUsersByPlace() const {
    std::vector<CompetitionUserRef> users;
    for (const auto& team : teams_) users.insert(users.end(), team->users.begin(), team->users.end());
    // Sorts a fresh list rather than reading byPlace_, so the order is right even while that is
    // stale. Equal progress keeps the order of the teams and of arrival.
    std::stable_sort(users.begin(), users.end(), [](const auto& a, const auto& b) { return a->progress > b->progress; });
    return users;
}

double Rivozadiravi2Service::getSecondsTillGameStart() const {
    // Turns negative once the game has started; without a game it is 0.
    return currentGame_ ? (currentGame_->start - serverMs()) / 1000 : 0;
}

double Rivozadiravi2Service::getSecondsTillGameEnd() const {
    // 0 stands both for no game and for a game whose end is not known. After a known end the value
    // turns negative.
    return currentGame_ && currentGame_->end > 0 ? (currentGame_->end - serverMs()) / 1000 : 0;
}

void Rivozadiravi2Service::setInGameVisibility(bool state) {
    inGameVisible_ = state;
    // Only the web view scene has a rectangle to fit to the new state; in other scenes the flag is
    // just stored.
    if (uiManager->getCurrentSceneName() != kWebViewScene) return;
    if (auto* scene = dynamic_cast<GameWebViewSceneHooks*>(uiManager->getCurrentScene())) scene->updateWebViewRect();
}

// --- Overlays ---------------------------------------------------------------

void Rivozadiravi2Service::showScenarioOverlay(const std::string& name) {
    recordWith("showScenarioOverlay", name);
    showScenarioOverlay(name, json::object(), {});
}

void Rivozadiravi2Service::showScenarioOverlay(const std::string& name, const json& params,
                                               std::function<void()> closeCallback) {
    const std::string scenario = getScenario();
    // Only names listed for the active scenario go on to the path below. Without a scenario the
    // call ends here.
    if (!competition::isScenarioOverlay(scenario, name)) {
        engine::log::warn("competition: the overlay \"" + name + "\" is not one of " +
                          (scenario.empty() ? std::string("an active scenario") : scenario) + "'s");
        return;
    }
    const std::string path = kOverlayBase + scenario + "." + name;
    // Holds copies of the path, the parameters and the close callback, since it may run long after
    // this call, once the pack is loaded. The queue is looked at when it runs, so two calls made
    // during one load do not open the overlay twice.
    auto open = [path, params, closeCallback = std::move(closeCallback)] {
        if (uiManager->isOverlayInQueueOrShow(path)) return;
        uiManager->showOverlayOrQueue(path, params, closeCallback, QueueOptions{false, true});
    };
    if (!configFlag("ASSET_PACK_LOADER")) return open();
    const std::string pack = getScenarioAssetPath();
    uiManager->initFeature(
        pack, kit::S_("rivozadiravi2_" + jr::getString(config(), "LOKAKEY", "", kCompetitionContext) + ".title"),
        [open = std::move(open), pack, session = loginSession->token()](bool ok, const json&, int code) {
            if (!ok) return engine::log::warn("competition: the pack " + pack + " is not there (" + std::to_string(code) + ")");
            // The load may outlast the login; the overlay then stays closed rather than appear for
            // the next one.
            if (LoginSession::isLive(session)) open();
        },
        "");
}

void Rivozadiravi2Service::showRewardOverlay(double place, double score, double reward,
                                             const std::optional<std::vector<StepReward>>& additionalRewards) {
    if (!configFlag("SHOW_PENDING_REWARD_OVERLAY")) return;
    json steps = json::array();
    for (const auto& s : additionalRewards.value_or(std::vector<StepReward>{})) {
        steps.push_back({{"progress", s.progress}, {"type", s.type}, {"subType", s.subType}, {"amount", s.amount},
                         {"value", s.value}});
    }
    json params = {{"place", place}, {"score", score}, {"reward", reward}};
    // Null says that the frame had no list, an empty array that the list was empty.
    params["additionalRewards"] = additionalRewards ? steps : json();
    showScenarioOverlay("overlays.win-overlay", params, {});
}

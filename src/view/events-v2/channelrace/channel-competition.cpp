/*
 * Leads a player from a lobbies answer into a slot game, with or without a race, and follows that
 * race over a socket. chooseRace picks the road: start at once, ask to resume, or ask for a lobby;
 * startGameCallback_ holds the waiting game until one of these roads uses it up. Service answers
 * and timers that touch the object test liveGuard first, so one that arrives after logout or
 * destruction is dropped. readChannelSettings has to run before connect, which opens the address
 * it stored. From then on the socket's intents keep currentChannel_ up to date, and a disconnect
 * quits the game and clears the race state.
 */
#include "src/view/events-v2/channelrace/channel-competition.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "app_config.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/apiManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/SceneHooks.h"
#include "src/manager/webViewManager.h"
#include "src/socket/SocketServiceClass.h"
#include "src/view/events-v2/channelrace/channel-competition-d.h"
#include "utils/kit/TextKit.h"

namespace jr = engine::json;
using nlohmann::json;

namespace channelrace {

namespace {

constexpr OverlayOptions kPastBlock{.ignoreBlock = true};

// Runs the wrapped continuation at most once.
std::function<void()> once(std::function<void()> fn) {
    // Copies of the returned function share this one slot, so a success and a failure handler that
    // both hold it still run fn once between them.
    auto held = std::make_shared<std::function<void()>>(std::move(fn));
    return [held] {
        // The slot is emptied before the call, so a continuation that calls back into itself finds
        // nothing to run.
        if (auto run = std::exchange(*held, {})) run();
    };
}

}  // namespace

ChannelCompetition::ChannelCompetition(const Setup& setup)
    : setup_(setup), sock_(std::make_unique<SocketServiceClass>(false)) {}

// Defined here because the header only forward-declares SocketServiceClass, and the unique_ptr
// needs the complete type to delete it.
ChannelCompetition::~ChannelCompetition() = default;

// The guard holds a weak reference and the token of this moment, not the object itself, so it can
// be called after the object is gone. It turns false when alive_ is renewed or destroyed, or when
// the token is no longer live. Take it when the request is made, not when the answer comes.
std::function<bool()> ChannelCompetition::liveGuard() const {
    std::weak_ptr<int> alive = alive_;
    const auto token = loginSession->token();
    return [alive, token] { return !alive.expired() && LoginSession::isLive(token); };
}

void ChannelCompetition::trace(const char* event) const {
    if (engine::trace::enabled()) engine::trace::emit("channelrace", {{"race", setup_.traceName}, {"event", event}});
}

// The id may be stored as text or as a whole number; 1234 becomes "1234". Any other kind gives an
// empty string, which callers have to read as no id.
std::string ChannelCompetition::ownId() {
    const json& id = dataManager->userField("userId");
    if (id.is_string()) return id.get<std::string>();
    if (id.is_number_integer()) return std::to_string(id.get<std::int64_t>());
    return {};
}

void ChannelCompetition::readChannelSettings(const json& config) {
    const json& settings = jr::field(config, "settings");
    socketURL_ = jr::getString(settings, appConfig->isReleaseBuild ? "socket" : "socket_dev", "", setup_.logName);
    defaultChannel_ = jr::getString(config, "sub_type", "", setup_.logName);
}

void ChannelCompetition::requestInitialData(std::function<void(const json&)> onData) {
    initRequested_ = true;
    const auto live = liveGuard();
    const std::string name = setup_.logName;
    apiManager->request(
        setup_.apiInit,
        [this, live, name, onData = std::move(onData)](const json& reply) {
            // This test comes before any member is touched, since the object may be gone. A
            // dropped answer leaves initRequested_ alone; endLogin has cleared it by itself.
            if (!live()) return;
            initRequested_ = false;
            const json& data = jr::field(reply, "initialData");
            if (!data.is_object()) {
                engine::log::warn(name + ": the initial data is missing; the race stays off");
                return;
            }
            onData(data);
        },
        [this, live, name](const json&) {
            if (!live()) return;
            initRequested_ = false;
            engine::log::warn(name + ": the initial data failed; the race stays off");
        },
        json::object());
}

void ChannelCompetition::requestLobbies(const std::string& gameSlug, std::function<void(const json&)> onLobbies,
                                        std::function<void()> onError) {
    // Only the guard and copies are captured, not the object, so the callbacks decide what they
    // touch once the guard has passed.
    const auto live = liveGuard();
    const std::string name = setup_.logName;
    apiManager->request(
        setup_.apiLobbies,
        [live, name, onLobbies, onError](const json& reply) {
            if (!live()) return;
            const json& lobbies = jr::field(reply, "lobbies");
            if (lobbies.is_object()) return onLobbies(lobbies);
            engine::log::warn(name + ": the lobbies answer holds no lobbies record");
            onError();
        },
        [live, onError](const json&) {
            if (live()) onError();
        },
        {{"gameSlug", gameSlug}});
}

void ChannelCompetition::askToResume(std::function<void(bool)> onSelect, std::function<void()> onRefused) {
    // The layer's callback and the refusal below share this slot, and whoever empties it first has
    // the answer.
    auto chosen = std::make_shared<std::function<void(bool)>>(std::move(onSelect));
    OverlayParams params;
    params.with("onSelect", std::function<void(bool)>([chosen](bool keepPlaying) {
        if (auto fn = std::exchange(*chosen, {})) fn(keepPlaying);
    }));
    if (uiManager->showOverlay(setup_.resumeLayer, std::move(params), {}, kPastBlock) != OverlayResult::Opened) {
        engine::log::warn(std::string(setup_.logName) + ": the resume question did not open; the game starts without the race");
        // A full slot means that nobody answered while the layer was opening, so the refusal
        // counts. Emptying it here also silences a later answer from the layer.
        if (std::exchange(*chosen, {})) onRefused();
    }
}

// Unlike askToResume this has no refusal callback: a layer that does not open answers with
// nullopt, the same as no lobby chosen. That answer goes through the one-shot slot too, so a lobby
// picked during the opening wins.
void ChannelCompetition::askForLobby(OverlayParams params, std::function<void(std::optional<std::string>)> onSelect) {
    auto chosen = std::make_shared<std::function<void(std::optional<std::string>)>>(std::move(onSelect));
    const auto answer = [chosen](std::optional<std::string> lobbyId) {
        if (auto fn = std::exchange(*chosen, {})) fn(std::move(lobbyId));
    };
    params.with("onSelectLobby", std::function<void(std::optional<std::string>)>(answer));
    if (uiManager->showOverlay(setup_.lobbyLayer, std::move(params), {}, kPastBlock) != OverlayResult::Opened) {
        engine::log::warn(std::string(setup_.logName) + ": the lobby choice did not open; the game starts without the race");
        answer(std::nullopt);
    }
}

void ChannelCompetition::chooseRace(const LobbiesAnswer& answer, const std::string& gameSlug,
                                    OverlayParams lobbyChoice, const json& resumeBody, bool quitWhenUnasked) {
    if (answer.status == false) {
        if (answer.redirect != true) return callStartGame();
        // The channel is copied because answer is only a reference and may be gone by the time the
        // player decides.
        const auto resume = [this, gameSlug, resumeBody, channel = answer.channel, live = liveGuard()](bool keep) {
            if (live()) resumeOrQuit(keep, gameSlug, channel, resumeBody);
        };
        // The refusal runs inside askToResume, before this method returns, so it needs no guard of
        // its own.
        askToResume(resume, [this, resume, quitWhenUnasked] {
            if (quitWhenUnasked) return resume(false);
            callStartGame();
        });
        return;
    }
    // An id goes on to the subclass's setLobby, which then has to see to the start of the game; no
    // id closes the socket and starts the game alone.
    askForLobby(std::move(lobbyChoice), [this, gameSlug, live = liveGuard()](std::optional<std::string> lobbyId) {
        if (!live()) return;
        if (lobbyId) return setLobby(gameSlug, *lobbyId);
        playWithoutRace();
    });
}

void ChannelCompetition::resumeOrQuit(bool keepPlaying, const std::string& gameSlug, const std::string& channel,
                                      const json& body) {
    // The bare this is fine here, since quitGame tests its guard before it runs the continuation.
    if (!keepPlaying) return quitGame(gameSlug, [this] { playWithoutRace(); });
    lobbySelected_ = true;
    // Set before the request, so that onConnect finds the channel to subscribe to once carryOn has
    // opened the socket.
    currentChannel_ = channel;
    const auto carryOn = [this, live = liveGuard()](const json&) {
        if (!live()) return;
        connect();
        callStartGame();
    };
    // The same handler serves success and failure: a failed resume request still connects and
    // starts the game, so the player is not left waiting.
    apiManager->request(setup_.apiResume, carryOn, carryOn, body);
}

void ChannelCompetition::playWithoutRace() {
    lobbySelected_ = false;
    sock_->closeSocket();
    callStartGame();
}

void ChannelCompetition::quitGame(const std::string& gameSlug, std::function<void()> onQuit) {
    // Both handlers are copies of done and share the slot made by once, so onQuit cannot run twice
    // even if both are called.
    const auto done = [live = liveGuard(), onQuit = once(std::move(onQuit))](const json&) {
        if (live()) onQuit();
    };
    apiManager->request(setup_.apiQuit, done, done, {{"gameSlug", gameSlug}});
}

void ChannelCompetition::callStartGame() {
    // The callback is moved out before it runs, so a second call does nothing, and a new callback
    // set during the start is not wiped afterwards.
    if (auto start = std::exchange(startGameCallback_, {})) start();
}

void ChannelCompetition::lookUpAvatars(const std::vector<std::string>& userIds,
                                       std::function<void(const std::map<std::string, json>&)> onFound) {
    std::string ids;
    // The ids travel as one text parted by single spaces: "a" and "b" become "a b".
    for (const auto& id : userIds) ids += (ids.empty() ? "" : " ") + id;
    const auto live = liveGuard();
    const std::string name = setup_.logName;
    apiManager->request(
        setup_.apiAvatar,
        [live, name, onFound = std::move(onFound)](const json& reply) {
            if (!live()) return;
            const json& lookup = jr::field(reply, "getAvatarData");
            if (!lookup.is_object()) {
                engine::log::info(name + ": the avatar lookup answered without players; the race waits for the next init");
                return;
            }
            std::map<std::string, json> byId;
            const json& list = jr::field(lookup, "data");
            // A lookup record without a data list still calls onFound, with an empty map; only a
            // missing record or a failed request leaves it uncalled.
            if (list.is_array()) {
                for (const auto& entry : list) {
                    const std::string id = jr::getString(entry, "_id", "", name.c_str());
                    // Entries without an id are left out, and of two with the same id the later
                    // one stays.
                    if (!id.empty()) byId[id] = entry;
                }
            }
            onFound(byId);
        },
        [name](const json&) { engine::log::info(name + ": the avatar lookup failed; the race waits for the next init"); },
        {{"userIds", ids}});
}

// The handler keeps the intent pointer and not a copy of the text, so pass a string literal or
// other text that lives as long as the socket's table.
void ChannelCompetition::addIntent(const char* intent, std::function<void(const json&)> handler) {
    sock_->setIntent(intent, [this, intent, handler = std::move(handler)](const json& p) {
        trace(intent);
        handler(p);
    });
}

void ChannelCompetition::connect() {
    // The call through a member pointer is still virtual, so onSync, onInit, onStats and onFinish
    // reach the subclass.
    const auto on = [this](const char* intent, void (ChannelCompetition::*handler)(const json&)) {
        addIntent(intent, [this, handler](const json& p) { (this->*handler)(p); });
    };
    on("connect", &ChannelCompetition::onConnect);
    on("join", &ChannelCompetition::onJoin);
    on("leave", &ChannelCompetition::onLeave);
    on("sync", &ChannelCompetition::onSync);
    on("init", &ChannelCompetition::onInit);
    on("stats", &ChannelCompetition::onStats);
    on("finish", &ChannelCompetition::onFinish);
    on("disconnect", &ChannelCompetition::onDisconnect);
    addOwnIntents();
    // Last, so that shared and own intents are all in place before the first message can arrive.
    sock_->connect(socketURL_, kEntryPoint);
}

void ChannelCompetition::onConnect(const json&) {
    if (!defaultChannel_.empty()) sock_->addSubscription(defaultChannel_, true);
    if (currentChannel_ && !currentChannel_->empty()) sock_->addSubscription(*currentChannel_, true);
}

void ChannelCompetition::onJoin(const json& p) {
    const ChannelMessage message = records::newChannelMessage(p, setup_.logName);
    // The hook runs before the assignment below and can still read the previous channel. It also
    // sees a message without a channel, which changes nothing else.
    onJoined(message);
    if (message.channel.empty()) return;
    currentChannel_ = message.channel;
    sock_->addSubscription(message.channel, false);
}

void ChannelCompetition::onLeave(const json& p) {
    const ChannelMessage message = records::newChannelMessage(p, setup_.logName);
    // Leaving some other channel keeps the current one; an unset current channel never matches.
    if (currentChannel_ == message.channel) currentChannel_.reset();
    sock_->removeSubscription(message.channel);
}

void ChannelCompetition::onDisconnect(const json& p) {
    gameInited_ = false;
    onDisconnectStarts();
    // Copied before the quit request, because finished_ may have changed when the answer comes; a
    // change made by onDisconnectStarts still counts.
    const bool wasFinished = finished_;
    const std::string reason = jr::getString(p, "reason", "", setup_.logName);
    quitGame(currentGameSlug_, [this, wasFinished, reason] {
        lobbySelected_ = false;
        stopGame();
        if (!wasFinished) reloadSlot();
        // The delay counts from the quit's answer, not from the disconnect, and the timer takes a
        // fresh guard because the login can end while it waits.
        loginSession->later(kBannerDelayMs, [this, reason, live = liveGuard()] {
            if (live()) showDisconnectBanner(reason);
        });
    });
}

std::string ChannelCompetition::disconnectText(const std::string& reason, const std::string& fallbackKey) {
    const std::string own = "competitonevent.disconnect_" + reason;
    // An empty reason would ask for a key ending in "_", so it goes straight to the fallback. A
    // reason "idle" looks for "competitonevent.disconnect_idle".
    const bool hasOwn = !reason.empty() && localizationManager->hasLocaSlug(own);
    return kit::S_(hasOwn ? own : fallbackKey);
}

void ChannelCompetition::relayoutSlot() const {
    if (!uiManager->isGameWebViewOnTop()) return;
    // A scene without the web view hooks, or no scene at all, gives null here and is skipped.
    if (auto* scene = dynamic_cast<GameWebViewSceneHooks*>(uiManager->getCurrentScene())) scene->updateWebViewRect();
}

void ChannelCompetition::reloadSlot() const {
    if (uiManager->isGameWebViewOnTop()) webViewManager->reloadFullScene();
}

void ChannelCompetition::endLogin() {
    sock_->disconnect();
    stopGame();
    initRequested_ = false;
    lobbySelected_ = false;
    startGameCallback_ = {};
    // Replacing the token expires each guard taken before this line, while guards taken later
    // work, so the same object can serve the next login.
    alive_ = std::make_shared<int>(0);
}

}  // namespace channelrace

#include "src/view/events-v2/gold-rush/gold-rush-service.h"

#include <utility>

#include "app_config.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/apiManager.h"
#include "src/manager/bannerQueueLink.h"
#include "src/manager/dataManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/BarLinks.h"
#include "src/manager/uimanager/SceneHooks.h"
#include "src/manager/webViewManager.h"
#include "src/socket/SocketServiceClass.h"
#include "utils/kit/TextKit.h"

namespace jr = engine::json;
using nlohmann::json;

namespace channelrace::gold {

namespace {

constexpr const char* kContext = "gold rush";

std::string ownId() {
    const json& id = dataManager->userField("userId");
    if (id.is_string()) return id.get<std::string>();
    if (id.is_number_integer()) return std::to_string(id.get<std::int64_t>());
    return {};
}

void trace(const char* event) {
    if (engine::trace::enabled()) engine::trace::emit("channelrace", {{"race", "gold-rush"}, {"event", event}});
}

constexpr OverlayOptions kPastBlock{.ignoreBlock = true};

}  // namespace

GoldRushService* linkedGoldRushService() {
    return goldrush.exists() ? dynamic_cast<GoldRushService*>(goldrush->work()) : nullptr;
}

GoldRushService::GoldRushService() : sock_(std::make_unique<SocketServiceClass>(false)) {}

GoldRushService::~GoldRushService() {
    if (auto frame = std::move(topFrame_)) frame->destroy();
}

std::function<bool()> GoldRushService::liveGuard() const {
    std::weak_ptr<int> alive = alive_;
    const auto token = loginSession->token();
    return [alive, token] { return !alive.expired() && LoginSession::isLive(token); };
}

void GoldRushService::init(const json& config) {
    if (isActive() || initRequested_) return;
    const json& settings = jr::field(config, "settings");
    socketURL_ = jr::getString(settings, appConfig->isReleaseBuild ? "socket" : "socket_dev", "", kContext);
    defaultChannel_ = jr::getString(config, "sub_type", "", kContext);
    currentChannel_.reset();
    currentChannelType_.reset();
    currentGameSlug_.clear();
    startGameCallback_ = {};
    lobbySelected_ = false;
    initRequested_ = true;
    const auto live = liveGuard();
    apiManager->request(
        API_INIT,
        [this, live](const json& reply) {
            if (!live()) return;
            initRequested_ = false;
            const json& data = jr::field(reply, "initialData");
            if (!data.is_object()) {
                engine::log::warn("gold rush: the initial data is missing; the race stays off");
                return;
            }
            globalConfig_ = newGlobalData(data);
        },
        [this, live](const json&) {
            if (!live()) return;
            initRequested_ = false;
            engine::log::warn("gold rush: the initial data failed; the race stays off");
        },
        json::object());
}

void GoldRushService::startGame(const std::string& gameSlug, std::function<void()> onContinue) {
    startGameCallback_ = std::move(onContinue);
    uiManager->initFeature(
        kPack, "Gold Rush",
        [this, gameSlug, live = liveGuard()](bool ok, const json&, int) {
            if (!live()) return;
            if (!ok) {
                engine::log::info("gold rush: the race pack is not ready; the game starts without a race");
                return callStartGame();
            }
            requestLobbies(gameSlug);
        },
        "");
}

void GoldRushService::requestLobbies(const std::string& gameSlug) {
    const auto live = liveGuard();
    apiManager->request(
        API_LOBBIES,
        [this, live, gameSlug](const json& reply) {
            if (!live()) return;
            const json& lobbies = jr::field(reply, "lobbies");
            if (lobbies.is_object()) return onLobbiesData(lobbies, gameSlug);
            engine::log::warn("gold rush: the lobbies answer holds no lobbies record");
            callStartGame();
        },
        [this, live](const json&) {
            if (live()) callStartGame();
        },
        {{"gameSlug", gameSlug}});
}

void GoldRushService::callStartGame() {
    if (auto start = std::exchange(startGameCallback_, {})) start();
}

void GoldRushService::onLobbiesData(const json& data, const std::string& gameSlug) {
    trace("lobbies");
    currentGameSlug_ = gameSlug;
    sock_->closeSocket();
    const LobbiesResponse answer = newLobbiesResponse(data);
    if (answer.status == false) {
        if (answer.redirect == true) return showResumeLayer(gameSlug, answer.channel);
        return callStartGame();
    }
    showLobbySelect(answer.lobbies.value_or(Lobbies{}));
}

void GoldRushService::showResumeLayer(const std::string& gameSlug, const std::string& channel) {
    const auto live = liveGuard();
    auto chosen = std::make_shared<std::function<void(bool)>>([this, live, gameSlug, channel](bool keepDigging) {
        if (!live()) return;
        if (!keepDigging) {
            return quitGame(gameSlug, [this] {
                lobbySelected_ = false;
                callStartGame();
            });
        }
        lobbySelected_ = true;
        const auto carryOn = [this, live, channel](const json&) {
            if (!live()) return;
            currentChannel_ = channel;
            connect();
            callStartGame();
        };
        apiManager->request(API_RESUMEGAME, carryOn, carryOn, json::object());
    });
    // Once only: a layer that answers while it opens has answered already
    // when the opening reports that it did not stay.
    const auto answer = [chosen](bool keepDigging) {
        if (auto fn = std::exchange(*chosen, {})) fn(keepDigging);
    };
    OverlayParams params;
    params.with("onSelect", std::function<void(bool)>(answer));
    if (uiManager->showOverlay(kResumeGame, std::move(params), {}, kPastBlock) != OverlayResult::Opened) {
        engine::log::warn("gold rush: the resume question did not open; the game starts without the race");
        if (*chosen) {
            *chosen = {};
            callStartGame();
        }
    }
}

void GoldRushService::showLobbySelect(const Lobbies& lobbies) {
    const auto live = liveGuard();
    auto chosen = std::make_shared<std::function<void(std::optional<std::string>)>>(
        [this, live, gameSlug = currentGameSlug_](std::optional<std::string> lobbyId) {
            if (!live()) return;
            if (lobbyId) return setLobby(gameSlug, *lobbyId);
            lobbySelected_ = false;
            callStartGame();
        });
    const auto answer = [chosen](std::optional<std::string> lobbyId) {
        if (auto fn = std::exchange(*chosen, {})) fn(std::move(lobbyId));
    };
    OverlayParams params;
    params.with("lobbies", lobbies).with("onSelectLobby", std::function<void(std::optional<std::string>)>(answer));
    if (uiManager->showOverlay(kLobbySelect, std::move(params), {}, kPastBlock) != OverlayResult::Opened) {
        engine::log::warn("gold rush: the mine choice did not open; the game starts without the race");
        answer(std::nullopt);
    }
}

void GoldRushService::setLobby(const std::string& gameSlug, const std::string& lobbyId) {
    const auto live = liveGuard();
    apiManager->request(
        API_SETLOBBY,
        [this, live](const json& reply) {
            if (!live()) return;
            const json& data = jr::field(reply, "setLobby");
            const LobbyStatus taken = newLobbyStatusData(data);
            if (data.is_object() && taken.status) {
                lobbySelected_ = true;
                updateTopFrame();
                showPrepareGameNotification(false);
                currentChannel_ = taken.channel;
                connect();
            } else {
                engine::log::info("gold rush: the mine was not taken; the game starts without the race");
            }
            callStartGame();
        },
        [this, live](const json&) {
            if (live()) callStartGame();
        },
        {{"gameSlug", gameSlug}, {"lobby", lobbyId}});
}

void GoldRushService::quitGame(const std::string& gameSlug, std::function<void()> onQuit) {
    auto held = std::make_shared<std::function<void()>>(std::move(onQuit));
    const auto done = [live = liveGuard(), held](const json&) {
        if (!live()) return;
        if (auto fn = std::exchange(*held, {})) fn();
    };
    apiManager->request(API_QUIT, done, done, {{"gameSlug", gameSlug}});
}

void GoldRushService::connect() {
    const auto on = [this](const char* intent, void (GoldRushService::*handler)(const json&)) {
        sock_->setIntent(intent, [this, intent, handler](const json& p) {
            trace(intent);
            (this->*handler)(p);
        });
    };
    on("connect", &GoldRushService::onConnect);
    on("join", &GoldRushService::onJoin);
    on("leave", &GoldRushService::onLeave);
    on("init", &GoldRushService::onInit);
    on("stats", &GoldRushService::onStats);
    on("sync", &GoldRushService::onSync);
    on("finish", &GoldRushService::onFinish);
    on("chat-message", &GoldRushService::onChatMessage);
    on("disconnect", &GoldRushService::onDisconnect);
    on("command-disconnect", &GoldRushService::onDisconnect);
    sock_->connect(socketURL_, kEntryPoint);
}

void GoldRushService::onConnect(const json&) {
    if (!defaultChannel_.empty()) sock_->addSubscription(defaultChannel_, true);
    if (currentChannel_ && !currentChannel_->empty()) sock_->addSubscription(*currentChannel_, true);
}

void GoldRushService::onJoin(const json& p) {
    const ChannelMessage message = newJoinMessagePayload(p);
    currentChannelType_ = message.type;
    if (message.channel.empty()) return;
    currentChannel_ = message.channel;
    sock_->addSubscription(message.channel, false);
}

void GoldRushService::onLeave(const json& p) {
    const ChannelMessage message = newLeaveMessagePayload(p);
    if (currentChannel_ == message.channel) currentChannel_.reset();
    sock_->removeSubscription(message.channel);
}

void GoldRushService::onInit(const json& p) {
    reset();
    auto state = newGameStatePayload(p);
    if (!state) return;
    waitingForInit_ = true;
    requestAvatarData(*state);
}

void GoldRushService::requestAvatarData(const GameState& state) {
    std::string ids;
    for (const auto& [teamId, team] : state.teams) {
        for (const auto& [userId, stat] : team.stats) ids += (ids.empty() ? "" : " ") + userId;
    }
    const auto live = liveGuard();
    apiManager->request(
        API_AVATAR,
        [this, live, state](const json& reply) {
            if (!live()) return;
            const json& lookup = jr::field(reply, "getAvatarData");
            if (!lookup.is_object()) {
                engine::log::info("gold rush: the avatar lookup answered without players; the game waits for the next init");
                return;
            }
            std::map<std::string, AvatarData> players;
            const json& list = jr::field(lookup, "data");
            if (list.is_array()) {
                for (const auto& entry : list) {
                    const std::string id = jr::getString(entry, "_id", "", kContext);
                    if (id.empty()) continue;
                    players[id] = newAvatarData({{"name", jr::field(entry, "name")},
                                                 {"url", jr::field(entry, "avatarUrl")},
                                                 {"division", jr::field(jr::field(entry, "league"), "division")}});
                }
            }
            avatarData_ = std::move(players);
            if (!waitingForInit_) return;
            waitingForInit_ = false;
            updateGameState(state);
            gameInited_ = true;
            openMatchMakingLayer((state.startTime - state.ts) / 1000);
        },
        [](const json&) { engine::log::info("gold rush: the avatar lookup failed; the game waits for the next init"); },
        {{"userIds", ids}});
}

void GoldRushService::openMatchMakingLayer(double secondsToGameStart) {
    if (secondsToGameStart <= 1) {
        updateTopFrame();
        bannerQueueLink->hideCurrent();
        return callStartGame();
    }
    if (!getTeams().first) {
        bannerQueueLink->hideCurrent();
        return callStartGame();
    }
    updateTopFrame();
    const auto open = [this, secondsToGameStart] {
        bannerQueueLink->hideCurrent();
        const auto [left, right] = getTeams();
        if (!currentGameState_ || !left) return;
        OverlayParams params;
        params.with("teamLeft", *left).with("timeLeft", secondsToGameStart - 2);
        if (right) params.with("teamRight", *right);
        if (uiManager->showOverlay(kMatchMaking, std::move(params), {}, kPastBlock) != OverlayResult::Opened) {
            engine::log::info("gold rush: the match-making layer did not open");
        }
    };
    if (webViewOffsetX_) return open();
    loginSession->later(kMatchMakingDelayMs, [open, live = liveGuard()] {
        if (live()) open();
    });
}

void GoldRushService::updateGameState(GameState state) {
    currentGameState_ = std::move(state);
    const std::string me = ownId();
    if (!currentTeamId_) {
        for (const auto& [teamId, team] : currentGameState_->teams) {
            if (team.stats.count(me)) currentTeamId_ = teamId;
        }
    }
    currentProgress_.reset();
    for (auto& [teamId, team] : currentGameState_->teams) {
        team.buckets = 0;
        for (auto& [userId, stat] : team.stats) {
            if (avatarData_) {
                const auto it = avatarData_->find(userId);
                if (it == avatarData_->end()) {
                    stat.avatarData.reset();
                } else {
                    stat.avatarData = it->second;
                }
            }
            team.buckets += stat.total;
            if (userId == me) currentProgress_ = stat;
        }
    }
    listeners_.notifyProtected("gold rush");
    updateSideBarPosition();
}

void GoldRushService::onStats(const json& p) {
    auto state = newGameStatePayload(p);
    if (!state) return;
    updateGameState(std::move(*state));
    updateTopFrame();
    checkNewBooster();
}

void GoldRushService::onSync(const json& p) {
    if (!gameInited_ || !jr::field(p, "stats").is_object()) return;
    auto state = newGameStatePayload(jr::field(p, "stats"));
    if (!state) return;
    updateGameState(std::move(*state));
    updateTopFrame();
    if (webViewOffsetX_ && uiManager->isGameWebViewOnTop() && eventManager->getEventParam(kAutoResizing) == json(true)) {
        relayoutSlot();
        updateSideBarPosition();
    }
}

void GoldRushService::checkNewBooster() {
    if (!topFrame_ || !uiManager->isGameWebViewOnTop() || !currentGameState_) return;
    const bool ownBoost = currentTeamId_ && currentGameState_->boosts.count(*currentTeamId_) > 0;
    if (!ownBoost) {
        boosterDeactivated_ = true;
        return;
    }
    const std::int64_t now = dataManager->getServerTime();
    if (!boosterDeactivated_ || lastBoosterDisplayTimeout_ > now) return;
    boosterDeactivated_ = false;
    lastBoosterDisplayTimeout_ = now + kBoostIntervalSeconds;
    if (!uiManager->isOverlayInQueueOrShow(kBoost)) uiManager->showOverlayOrQueue(kBoost);
}

void GoldRushService::onChatMessage(const json& p) {
    if (!topFrame_) return;
    const ChatMessagePayload message = newChatMessagePayload(p);
    const auto texts = getChatMessages();
    const std::string text = message.messageIndex >= 1 && message.messageIndex <= static_cast<int>(texts.size())
                                 ? texts[message.messageIndex - 1]
                                 : std::string();
    std::optional<AvatarData> sender;
    if (const TeamDef* own = getTeams().first) {
        const auto it = own->stats.find(message.sender);
        if (it != own->stats.end()) sender = it->second.avatarData;
    }
    topFrame_->onChatMessage(text, sender);
}

void GoldRushService::onFinish(const json& p) {
    auto state = newFinishMessagePayload(p);
    if (!state) return;
    updateGameState(std::move(*state));
    uiManager->deleteFromQueue(kBoost);
    finished_ = true;
    const GameState& finish = *currentGameState_;
    const double winLose = finish.gameWinLoseTimeout, nextRound = finish.gameNextRoundTimeout;
    const std::string character = getCharacterNameFromIndex(getCurrentTeamIndex());
    const auto live = liveGuard();
    const auto nextOrReload = [this, live](double timeout) {
        if (!live()) return;
        if (lobbySelected_) {
            showNewGameLayer(timeout);
            reset();
        } else {
            reloadSlot();
        }
    };
    if (!finish.winningTeam || finish.winningTeam == currentTeamId_) {
        const TeamDef* own = getTeams().first;
        OverlayParams params;
        params.with("winner", character).with("chips", finish.jackpot).with("time", winLose)
            .with("winners", own ? own->stats : TeamStats{});
        if (uiManager->showOverlay(kWinLayer, std::move(params), {}, kPastBlock) != OverlayResult::Opened) {
            engine::log::info("gold rush: the win layer did not open");
        }
        loginSession->later(static_cast<std::int64_t>(winLose * 1000) + kWinExtraMs,
                            [nextOrReload, nextRound] { nextOrReload(nextRound); });
        return;
    }
    auto hidden = std::make_shared<bool>(false);
    const auto onHide = [nextOrReload, hidden, timeout = nextRound + winLose] {
        if (std::exchange(*hidden, true)) return;
        nextOrReload(timeout);
    };
    const OverlayResult shown =
        uiManager->showOverlay(kLoseLayer, OverlayParams().with("looser", character), [onHide] { onHide(); }, kPastBlock);
    // A lose layer that cannot show still leads to the next round.
    if (shown == OverlayResult::Refused) {
        engine::log::info("gold rush: the lose layer did not open");
        onHide();
    }
}

void GoldRushService::showNewGameLayer(double timeoutSeconds) {
    auto chosen = std::make_shared<bool>(false);
    const auto answer = [this, chosen, live = liveGuard()](int choice) {
        if (!live() || std::exchange(*chosen, true)) return;
        onNewGameChoice(choice);
    };
    OverlayParams params;
    params.with("time", timeoutSeconds).with("onSelect", std::function<void(int)>(answer));
    if (uiManager->showOverlay(kNewGame, std::move(params), {}, kPastBlock) != OverlayResult::Opened) {
        // As when its clock runs out: the same team digs on.
        engine::log::info("gold rush: the new-game question did not open; the team digs on");
        answer(1);
    }
}

void GoldRushService::onNewGameChoice(int choice) {
    if (choice == 1) {
        updateTopFrame();
        showPrepareGameNotification(true);
    } else if (choice == 2) {
        showPrepareGameNotification(false);
        apiManager->request(API_NEWGAME, [](const json&) {}, [](const json&) {},
                            {{"gameChannel", currentChannel_.value_or("")}, {"sameTeam", false}});
    } else if (choice == 3) {
        quitGame(currentGameSlug_, [this] {
            lobbySelected_ = false;
            stopGame();
            reloadSlot();
        });
    }
}

void GoldRushService::onDisconnect(const json& p) {
    gameInited_ = false;
    if (uiManager->getCurrentOverlayName() == std::optional<std::string>(kMatchMaking)) uiManager->hideOverlay();
    const bool wasFinished = finished_;
    const std::string reason = jr::getString(p, "reason", "", kContext);
    quitGame(currentGameSlug_, [this, wasFinished, reason] {
        lobbySelected_ = false;
        stopGame();
        if (!wasFinished) reloadSlot();
        loginSession->later(kBannerDelayMs, [this, reason, live = liveGuard()] {
            if (live()) showDisconnectBanner(reason);
        });
    });
}

void GoldRushService::showDisconnectBanner(const std::string& reason) {
    const std::string own = "competitonevent.disconnect_" + reason;
    const bool hasOwn = !reason.empty() && localizationManager->hasLocaSlug(own);
    goldrush->showNotification("fox", kit::S_(hasOwn ? own : std::string("goldrushevent.darm_axe_broken")), kBannerMs,
                               false);
}

void GoldRushService::showPrepareGameNotification(bool reopen) {
    goldrush->showNotification("fox", kit::S_("goldrushevent.preparing_next_game"), -1, reopen);
}

std::pair<const TeamDef*, const TeamDef*> GoldRushService::getTeams() const {
    if (!currentGameState_) return {nullptr, nullptr};
    const TeamDef *left = nullptr, *right = nullptr;
    for (const auto& [teamId, team] : currentGameState_->teams) {
        if (teamId == currentTeamId_) {
            left = &team;
        } else if (!right) {
            right = &team;
        }
    }
    return {left, right};
}

int GoldRushService::getCurrentTeamIndex() const {
    const TeamDef* own = getTeams().first;
    return own ? own->index : 0;
}

std::vector<std::string> GoldRushService::getChatMessages() const {
    return globalConfig_ ? globalConfig_->chatMessages : std::vector<std::string>{};
}

void GoldRushService::showTeam() {
    if (!getTeams().first) return;
    uiManager->showOverlay(kTeamStatus, {}, {}, kPastBlock);
}

void GoldRushService::claimBucket(std::function<void(bool)> onDone) {
    auto held = std::make_shared<std::function<void(bool)>>(std::move(onDone));
    const auto live = liveGuard();
    const auto answer = [held, live](bool ok) {
        if (!live()) return;
        if (auto fn = std::exchange(*held, {})) fn(ok);
    };
    apiManager->request(API_CLAIMBUCKET, [answer](const json&) { answer(true); },
                        [answer](const json&) { answer(false); }, json::object());
}

void GoldRushService::sendChatMessage(int messageIndex, const std::optional<std::string>& userId) {
    json body{{"messageIndex", messageIndex}};
    if (userId) body["userId"] = *userId;
    apiManager->request(API_SENDCHATMESSAGE, [](const json&) {}, [](const json&) {}, body);
}

void GoldRushService::updateTopFrame() {
    const TopBarLink* bar = barLinks->initedMainBar();
    topFrameTarget_ = bar ? bar->getTopBarGroup() : nullptr;
    if (!topFrame_) {
        if (!frameMaker_) return;
        auto frame = frameMaker_();
        if (!frame) return;
        auto view = frame->create();
        if (!view) return;
        topFrame_ = std::move(frame);
        if (topFrameTarget_ && !topFrameTarget_->isRemoved()) topFrameTarget_->insert(view);
        // The slot makes room for the frame, and its report places the side menu.
        relayoutSlot();
    }
    topFrame_->update();
}

void GoldRushService::updateSideBarPosition() {
    if (webViewOffsetX_ && topFrame_) topFrame_->setSideBarPosition(*webViewOffsetX_);
}

void GoldRushService::onSlotStarted(double, double, double w, double) {
    // The scene reports every layout here, so only a new width asks for
    // another one (else the two would call each other for ever).
    const bool changed = webViewOffsetX_ != w * 0.5;
    webViewOffsetX_ = w * 0.5;
    updateSideBarPosition();
    if (changed) relayoutSlot();
}

void GoldRushService::relayoutSlot() const {
    if (!uiManager->isGameWebViewOnTop()) return;
    if (auto* scene = dynamic_cast<GameWebViewSceneHooks*>(uiManager->getCurrentScene())) scene->updateWebViewRect();
}

void GoldRushService::reloadSlot() const {
    if (uiManager->isGameWebViewOnTop()) webViewManager->reloadFullScene();
}

void GoldRushService::reset() {
    finished_ = waitingForInit_ = gameInited_ = false;
    webViewOffsetX_.reset();
    currentGameState_.reset();
    currentTeamId_.reset();
    currentProgress_.reset();
    listeners_.clear();
    topFrameTarget_.reset();
    if (auto frame = std::move(topFrame_)) frame->destroy();
    lastBoosterDisplayTimeout_ = 0;
    boosterDeactivated_ = true;
    relayoutSlot();
}

void GoldRushService::stopGame() {
    uiManager->deleteFromQueue(kBoost);
    bannerQueueLink->hideCurrent();
    sock_->closeSocket();
    reset();
}

void GoldRushService::disconnect() {
    sock_->disconnect();
    stopGame();
    // The next login loads the race afresh; answers and timers of this one
    // find nothing.
    globalConfig_.reset();
    avatarData_.reset();
    initRequested_ = false;
    lobbySelected_ = false;
    startGameCallback_ = {};
    alive_ = std::make_shared<int>(0);
}

}  // namespace channelrace::gold

void linkGoldRushService() { goldrush->link(std::make_unique<channelrace::gold::GoldRushService>()); }

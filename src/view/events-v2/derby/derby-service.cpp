#include "src/view/events-v2/derby/derby-service.h"

#include <algorithm>
#include <utility>

#include "app_config.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/apiManager.h"
#include "src/manager/bannerQueueLink.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/BarLinks.h"
#include "src/manager/uimanager/SceneHooks.h"
#include "src/manager/webViewManager.h"
#include "src/socket/SocketServiceClass.h"
#include "utils/kit/AssetPath.h"
#include "utils/kit/TextKit.h"

namespace jr = engine::json;
using nlohmann::json;

namespace channelrace::horse {

namespace {

constexpr const char* kContext = "derby";

std::string ownId() {
    const json& id = dataManager->userField("userId");
    if (id.is_string()) return id.get<std::string>();
    if (id.is_number_integer()) return std::to_string(id.get<std::int64_t>());
    return {};
}

void trace(const char* event) {
    if (engine::trace::enabled()) engine::trace::emit("channelrace", {{"race", "horse-race"}, {"event", event}});
}

// Runs the wrapped continuation at most once.
std::function<void()> once(std::function<void()> fn) {
    auto held = std::make_shared<std::function<void()>>(std::move(fn));
    return [held] {
        if (!*held) return;
        auto run = std::move(*held);
        *held = {};
        run();
    };
}

}  // namespace

DerbyService* linkedDerbyService() { return derby.exists() ? dynamic_cast<DerbyService*>(derby->work()) : nullptr; }

std::string packPicture(const std::string& name) { return derby->packPicture(name); }

DerbyService::DerbyService() : sock_(std::make_unique<SocketServiceClass>(false)) {}

DerbyService::~DerbyService() { clearTopFrame(); }

std::function<bool()> DerbyService::liveGuard() const {
    std::weak_ptr<int> alive = alive_;
    const auto token = loginSession->token();
    return [alive, token] { return !alive.expired() && LoginSession::isLive(token); };
}

void DerbyService::init(const json& config) {
    if (isActive() || initRequested_) return;
    const json& outputData = jr::field(config, "outputData");
    const std::string theme = jr::getString(outputData, "theme", "", kContext);
    // The theme names the pack and every picture in it.
    themeRefused_ = !theme.empty() && !kit::isSafeAssetPath(std::string(kPack) + theme);
    if (themeRefused_) engine::log::warn("derby: the theme \"" + theme + "\" names no usable pack");
    theme_ = themeRefused_ ? std::string() : theme;
    finished_ = lobbySelected_ = false;
    currentGameSlug_.clear();
    achievements_.reset();
    listeners_.clear();
    globalConfig_.reset();
    currentChannel_.reset();
    currentGameState_.reset();
    topFrameTarget_.reset();
    enabledXmasBoxReward_ = jr::getBool(outputData, "displayXmasBox", false, kContext);
    const json& settings = jr::field(config, "settings");
    socketURL_ = jr::getString(settings, appConfig->isReleaseBuild ? "socket" : "socket_dev", "", kContext);
    defaultChannel_ = jr::getString(config, "sub_type", "", kContext);
    initRequested_ = true;
    const auto live = liveGuard();
    apiManager->request(
        API_INIT,
        [this, live](const json& reply) {
            if (!live()) return;
            initRequested_ = false;
            const json& data = jr::field(reply, "initialData");
            if (!data.is_object()) {
                engine::log::warn("derby: the initial data is missing; the race stays off");
                return;
            }
            globalConfig_ = newGlobalData(data);
        },
        [this, live](const json&) {
            if (!live()) return;
            initRequested_ = false;
            engine::log::warn("derby: the initial data failed; the race stays off");
        },
        json::object());
    apiManager->request(
        API_ACHIEVEMENTS,
        [this, live](const json& reply) {
            if (!live()) return;
            const json& data = jr::field(reply, "achievements");
            if (data.is_object()) achievements_ = newAchievementsData(data);
        },
        [](const json&) { engine::log::info("derby: the achievements failed; they stay hidden"); }, json::object());
}

void DerbyService::startGame(const std::string& gameSlug, std::function<void()> onContinue) {
    startGameCallback_ = std::move(onContinue);
    const auto goOn = [this, live = liveGuard()] {
        if (live()) callStartGame();
    };
    if (themeRefused_) return goOn();
    uiManager->initFeature(
        std::string(kPack) + theme_, kit::S_("derbyevent.derby_eventname"),
        [this, gameSlug, goOn, live = liveGuard()](bool ok, const json&, int) {
            if (!live()) return;
            if (!ok) {
                engine::log::info("derby: the race pack is not ready; the game starts without a race");
                return goOn();
            }
            requestLobbies(gameSlug, goOn);
        },
        "");
}

void DerbyService::requestLobbies(const std::string& gameSlug, std::function<void()> onError) {
    const auto live = liveGuard();
    apiManager->request(
        API_LOBBIES,
        [this, live, gameSlug, onError](const json& reply) {
            if (!live()) return;
            const json& lobbies = jr::field(reply, "lobbies");
            if (lobbies.is_object()) return onLobbiesData(lobbies, gameSlug);
            engine::log::warn("derby: the lobbies answer holds no lobbies record");
            onError();
        },
        [live, onError](const json&) {
            if (live()) onError();
        },
        {{"gameSlug", gameSlug}});
}

void DerbyService::onLobbiesData(const json& data, const std::string& gameSlug) {
    trace("lobbies");
    currentGameSlug_ = gameSlug;
    const LobbiesResponse answer = newLobbiesResponse(data);
    if (answer.status == false) {
        if (answer.redirect != true) return callStartGame();
        const std::string channel = answer.channel;
        showResumeLayer([this, gameSlug, channel, live = liveGuard()](bool keepRacing) {
            if (!live()) return;
            if (!keepRacing) return quitGame(gameSlug, [this] { playWithoutRace(); });
            lobbySelected_ = true;
            currentChannel_ = channel;
            const auto carryOn = [this, live](const json&) {
                if (!live()) return;
                connect();
                callStartGame();
            };
            apiManager->request(API_RESUMEGAME, carryOn, carryOn, {{"gameSlug", gameSlug}});
        });
        return;
    }
    showLobbySelect(answer.lobbies.value_or(Lobbies{}),
                    [this, gameSlug, live = liveGuard()](std::optional<std::string> lobbyId) {
                        if (!live()) return;
                        if (lobbyId) return setLobby(gameSlug, *lobbyId);
                        playWithoutRace();
                    });
}

void DerbyService::playWithoutRace() {
    lobbySelected_ = false;
    sock_->closeSocket();
    callStartGame();
}

void DerbyService::showResumeLayer(std::function<void(bool)> onSelect) {
    auto chosen = std::make_shared<std::function<void(bool)>>(
        [onSelect = std::move(onSelect), answered = false](bool keepRacing) mutable {
            if (answered) return;
            answered = true;
            onSelect(keepRacing);
        });
    OverlayParams params;
    params.with("onSelect", std::function<void(bool)>([chosen](bool keepRacing) { (*chosen)(keepRacing); }));
    if (uiManager->showOverlay(kResumeGame, std::move(params), {}, OverlayOptions{.ignoreBlock = true}) !=
        OverlayResult::Opened) {
        engine::log::warn("derby: the resume layer did not open; the game starts without the race");
        (*chosen)(false);
    }
}

void DerbyService::showLobbySelect(const Lobbies& lobbies,
                                   std::function<void(std::optional<std::string>)> onSelectLobby) {
    // Once only: a layer that answers while it opens has answered already
    // when the opening reports that it did not stay.
    auto chosen = std::make_shared<std::function<void(std::optional<std::string>)>>(
        [onSelectLobby = std::move(onSelectLobby), answered = false](std::optional<std::string> lobby) mutable {
            if (answered) return;
            answered = true;
            onSelectLobby(std::move(lobby));
        });
    OverlayParams params;
    params.with("lobbies", lobbies)
        .with("onSelectLobby", std::function<void(std::optional<std::string>)>(
                                   [chosen](std::optional<std::string> lobby) { (*chosen)(std::move(lobby)); }));
    if (uiManager->showOverlay(kLobbySelect, std::move(params), {}, OverlayOptions{.ignoreBlock = true}) !=
        OverlayResult::Opened) {
        engine::log::warn("derby: the lobby choice did not open; the game starts without the race");
        (*chosen)(std::nullopt);
    }
}

void DerbyService::setLobby(const std::string& gameSlug, const std::string& lobbyId) {
    const auto live = liveGuard();
    apiManager->request(
        API_SETLOBBY,
        [this, live, lobbyId](const json& reply) {
            if (!live()) return;
            const json& data = jr::field(reply, "setLobby");
            if (!data.is_object() || !newLobbyStatusData(data).status) {
                engine::log::info("derby: the lobby was not taken; the game starts without the race");
                return callStartGame();
            }
            const LobbyStatus taken = newLobbyStatusData(data);
            lobbySelected_ = true;
            showTopFrame();
            currentChannel_ = taken.channel;
            if (lobbyId != lastSelectedLobby_ && uiManager->isGameWebViewOnTop()) webViewManager->reloadFullScene();
            lastSelectedLobby_ = lobbyId;
            if (sock_->isConnected()) {
                sock_->addSubscription(taken.channel, true);
            } else {
                connect();
            }
            // A game waiting for this choice starts; inside the running slot
            // nothing is pending and nothing happens.
            callStartGame();
        },
        [this, live](const json&) {
            if (live()) callStartGame();
        },
        {{"gameSlug", gameSlug}, {"lobby", lobbyId}});
}

void DerbyService::quitGame(const std::string& gameSlug, std::function<void()> onQuit) {
    const auto done = [live = liveGuard(), onQuit = once(std::move(onQuit))](const json&) {
        if (live()) onQuit();
    };
    apiManager->request(API_QUIT, done, done, {{"gameSlug", gameSlug}});
}

void DerbyService::callStartGame() {
    if (uiManager->isGameWebViewOnTop() && !lobbySelected_) {
        webViewManager->reloadFullScene();
        return;
    }
    if (auto start = std::exchange(startGameCallback_, {})) start();
}

void DerbyService::connect() {
    const auto on = [this](const char* intent, void (DerbyService::*handler)(const json&)) {
        sock_->setIntent(intent, [this, intent, handler](const json& p) {
            trace(intent);
            (this->*handler)(p);
        });
    };
    on("connect", &DerbyService::onConnect);
    on("join", &DerbyService::onJoin);
    on("leave", &DerbyService::onLeave);
    on("sync", &DerbyService::onSync);
    on("init", &DerbyService::onInit);
    on("stats", &DerbyService::onStats);
    on("finish", &DerbyService::onFinish);
    on("disconnect", &DerbyService::onDisconnect);
    sock_->connect(socketURL_, kEntryPoint);
}

void DerbyService::onConnect(const json&) {
    if (!defaultChannel_.empty()) sock_->addSubscription(defaultChannel_, true);
    if (currentChannel_ && !currentChannel_->empty()) sock_->addSubscription(*currentChannel_, true);
}

void DerbyService::onJoin(const json& p) {
    const ChannelMessage message = newJoinMessagePayload(p);
    if (message.channel.empty()) return;
    currentChannel_ = message.channel;
    sock_->addSubscription(message.channel, false);
}

void DerbyService::onLeave(const json& p) {
    const ChannelMessage message = newLeaveMessagePayload(p);
    if (currentChannel_ == message.channel) currentChannel_.reset();
    sock_->removeSubscription(message.channel);
}

void DerbyService::onSync(const json& p) {
    const json& stats = jr::field(p, "stats");
    const bool hasStats = stats.is_object();
    if (gameInited_ && hasStats) {
        setGameState(newGameStatePayload(stats));
        showTopFrame();
    }
    const json& gameChannel = jr::field(p, "gameChannel");
    const std::string lobby = jr::getString(p, "lobby", "", kContext);
    if (!gameChannel.is_string()) return;
    const std::string channel = gameChannel.get<std::string>();
    if (!channel.empty()) {
        if (hasStats && !sock_->hasSubscription(channel)) {
            sock_->removeSubscription(lobby);
            sock_->addSubscription(channel, true);
        }
        return;
    }
    if (jr::field(p, "inQueue") != json(true) && !lobby.empty() && !sock_->hasSubscription(lobby)) {
        sock_->addSubscription(lobby, true);
    }
}

void DerbyService::onInit(const json& p) {
    reset(false);
    waitingForInit_ = true;
    requestAvatarData(newGameStatePayload(p));
}

void DerbyService::requestAvatarData(const GameState& state) {
    std::string ids;
    if (state.teams) {
        for (const auto& [teamId, team] : *state.teams) {
            for (const auto& [userId, stat] : team.stats) ids += (ids.empty() ? "" : " ") + userId;
        }
    }
    const auto live = liveGuard();
    apiManager->request(
        API_AVATAR,
        [this, live, state](const json& reply) {
            if (!live()) return;
            const json& lookup = jr::field(reply, "getAvatarData");
            if (!lookup.is_object()) {
                engine::log::info("derby: the avatar lookup answered without riders; the match waits for the next init");
                return;
            }
            std::map<std::string, AvatarData> riders;
            const json& list = jr::field(lookup, "data");
            if (list.is_array()) {
                for (const auto& entry : list) {
                    const std::string id = jr::getString(entry, "_id", "", kContext);
                    if (!id.empty()) riders[id] = newAvatarData(entry);
                }
            }
            avatarData_ = std::move(riders);
            if (!waitingForInit_) return;
            waitingForInit_ = false;
            setGameState(state);
            gameInited_ = true;
            const double seconds = (state.startTime.value_or(0) - state.ts.value_or(0)) / 1000;
            startMatch(seconds);
        },
        [](const json&) { engine::log::info("derby: the avatar lookup failed; the match waits for the next init"); },
        {{"userIds", ids}});
}

void DerbyService::startMatch(double secondsToGameStart) {
    bannerQueueLink->hideCurrent();
    if (!getTeam()) {
        engine::log::warn("derby: the match has no team; the race stops");
        return stopGame();
    }
    showTopFrame();
    if (!topFrame_) return;
    if (secondsToGameStart <= kInstantStartSeconds) {
        topFrame_->addPlayersInstant();
    } else {
        topFrame_->startMatch(secondsToGameStart);
    }
}

void DerbyService::onStats(const json& p) {
    if (!gameInited_) return;
    setGameState(newGameStatePayload(p));
    showTopFrame();
}

void DerbyService::onFinish(const json& p) {
    setGameState(newFinishMessagePayload(p));
    showTopFrame();
    finished_ = true;
    const auto colours = topFrame_ ? topFrame_->getUIDColors() : std::map<std::string, std::string>{};
    std::optional<Team> team;
    if (currentGameState_ && currentGameState_->teams && !currentGameState_->teams->empty()) {
        Team& held = currentGameState_->teams->begin()->second;
        for (auto& [userId, stat] : held.stats) {
            const auto it = colours.find(userId);
            stat.color = it == colours.end() ? std::string("yellow") : it->second;
        }
        team = held;
    }
    const auto live = liveGuard();
    loginSession->later(kResultDelayMs, [this, live, team] {
        if (!live()) return;
        const UserStat* winner = nullptr;
        if (team) {
            for (const auto& [userId, stat] : team->stats) {
                if (stat.place == 1) winner = &stat;
            }
        }
        const auto onHide = [this, live] {
            if (!live()) return;
            requestLobbies(currentGameSlug_, [] {
                if (uiManager->isGameWebViewOnTop()) webViewManager->reloadFullScene();
            });
        };
        OverlayResult shown;
        if (winner && winner->id == ownId()) {
            shown = uiManager->showOverlayOrQueue(kWinLayer, json{{"winAmount", winner->reward.value_or(0)}}, onHide);
        } else {
            shown = uiManager->showOverlayOrQueue(kLoseLayer, OverlayParams().with("team", team.value_or(Team{})),
                                                  onHide);
        }
        // A result that cannot show still leads to the next lobby choice.
        if (shown != OverlayResult::Opened && shown != OverlayResult::Queued) {
            engine::log::warn("derby: the result layer did not open");
            onHide();
        }
        stopMatch();
    });
}

void DerbyService::onDisconnect(const json& p) {
    gameInited_ = false;
    const bool wasFinished = finished_;
    const std::string reason = jr::getString(p, "reason", "", kContext);
    const auto live = liveGuard();
    quitGame(currentGameSlug_, [this, live, wasFinished, reason] {
        lobbySelected_ = false;
        stopGame();
        if (uiManager->isGameWebViewOnTop() && !wasFinished) webViewManager->reloadFullScene();
        loginSession->later(kBannerDelayMs, [this, live, reason] {
            if (!live()) return;
            // The reason's own text when there is one.
            const bool hasOwn = !reason.empty() && localizationManager->hasLocaSlug("competitonevent.disconnect_" + reason);
            showNotification(hasOwn ? kit::S_("competitonevent.disconnect_" + reason) : kit::S_("derbyevent.inactivity"),
                             kBannerMs);
        });
    });
}

void DerbyService::setGameState(GameState state) {
    currentGameState_ = std::move(state);
    if (avatarData_ && currentGameState_->teams) {
        for (auto& [teamId, team] : *currentGameState_->teams) {
            for (auto& [userId, stat] : team.stats) {
                const auto it = avatarData_->find(userId);
                if (it == avatarData_->end()) {
                    stat.avatarData.reset();
                } else {
                    stat.avatarData = it->second;
                }
            }
        }
    }
    listeners_.notifyProtected("derby");
}

const Team* DerbyService::getTeam() const {
    if (!currentGameState_ || !currentGameState_->teams || currentGameState_->teams->empty()) return nullptr;
    return &currentGameState_->teams->begin()->second;
}

void DerbyService::showTopFrame() {
    const TopBarLink* bar = barLinks->initedMainBar();
    topFrameTarget_ = bar ? bar->getTopBarGroup() : nullptr;
    if (!topFrame_) {
        if (!frameMaker_) return;
        auto frame = frameMaker_();
        if (!frame) return;
        auto view = frame->create();
        topFrame_ = std::move(frame);
        if (view && topFrameTarget_ && !topFrameTarget_->isRemoved()) topFrameTarget_->insert(view);
        updateSlotRect();
    }
    topFrame_->update();
}

void DerbyService::clearTopFrame() {
    if (auto frame = std::move(topFrame_)) frame->destroy();
    topFrameTarget_.reset();
}

void DerbyService::updateSlotRect() const {
    if (!uiManager->isGameWebViewOnTop()) return;
    if (auto* scene = dynamic_cast<GameWebViewSceneHooks*>(uiManager->getCurrentScene())) scene->updateWebViewRect();
}

void DerbyService::onSlotStarted(double x, double y, double w, double h) { slotRect_ = {x, y, w, h}; }

void DerbyService::reset(bool removeTopFrame) {
    finished_ = waitingForInit_ = gameInited_ = false;
    currentGameState_.reset();
    if (removeTopFrame) clearTopFrame();
    listeners_.clear();
    updateSlotRect();
}

void DerbyService::stopMatch() {
    bannerQueueLink->hideCurrent();
    reset(true);
}

void DerbyService::stopGame() {
    bannerQueueLink->hideCurrent();
    sock_->closeSocket();
    reset(true);
}

void DerbyService::disconnect() {
    sock_->disconnect();
    stopGame();
    // The next login loads the race afresh; answers of this one find nothing.
    globalConfig_.reset();
    initRequested_ = false;
    lobbySelected_ = false;
    startGameCallback_ = {};
    alive_ = std::make_shared<int>(0);
}

void DerbyService::showNotification(const std::string& text, std::int64_t timeMs) {
    if (bannerQueueLink->visibleType() == kNotification) return;
    bannerQueueLink->showForced(
        notificationDataVO::newCustomWithPath(kNotification, json{{"message", text}, {"showTime", timeMs}}), false);
}

namespace {

// The stage of a progress or push entry (0 for the first) as the achievement's
// current stage, kept within the three an achievement can have.
int stageOf(const json& entry) {
    const double stage = jsonvalues::toNumber(jr::field(entry, "stage")).value_or(0);
    return static_cast<int>(std::clamp(stage + 1, 1.0, 3.0));
}

}  // namespace

void DerbyService::showAchievements() {
    if (!achievements_) return;
    const auto live = liveGuard();
    apiManager->request(
        API_ACHIEVEMENT_PROGRESS,
        [this, live](const json& reply) {
            if (!live() || !achievements_) return;
            const json& data = jr::field(reply, "achievements");
            if (!data.is_object()) {
                engine::log::warn("derby: the achievement progress answer holds no achievements");
                return;
            }
            onAchievementProgress(data);
            uiManager->showOverlay(kAchievementList);
        },
        [](const json&) { engine::log::info("derby: the achievement progress failed; the list stays closed"); },
        json::object());
}

void DerbyService::onAchievementProgress(const json& progress) {
    if (!achievements_) return;
    const json& list = jr::field(progress, "progress");
    if (!list.is_array()) return;
    for (const auto& entry : list) {
        const auto it = achievements_->achievements.find(jr::getString(entry, "achievement", "", kContext));
        if (it == achievements_->achievements.end()) continue;
        it->second.currentProgress = jsonvalues::toNumber(jr::field(entry, "progress")).value_or(0);
        it->second.currentStage = stageOf(entry);
    }
}

void DerbyService::showAchievementWon(const json& payload) {
    if (!achievements_ || !payload.is_array()) return;
    for (const auto& entry : payload) {
        if (jr::getString(entry, "scenario", "", kContext) != SENARIO_SLUG) continue;
        const auto it = achievements_->achievements.find(jr::getString(entry, "achievement", "", kContext));
        if (it == achievements_->achievements.end()) continue;
        it->second.currentStage = stageOf(entry);
        uiManager->showOverlayOrQueue(kAchievementWon, OverlayParams().with("achievement", it->second));
    }
}

void DerbyService::showMetaAchievementWon(const json& payload) {
    if (!achievements_ || !payload.is_array()) return;
    for (const auto& entry : payload) {
        const std::string slug = jr::getString(entry, "achievement", "", kContext);
        if (slug != kMetaSlug || jr::getString(entry, "scenario", "", kContext) != SENARIO_SLUG) continue;
        const auto it = achievements_->meta.find(slug);
        if (it == achievements_->meta.end()) continue;
        it->second.currentStage = stageOf(entry);
        uiManager->showOverlayOrQueue(kAchievementAllWon, OverlayParams().with("achievement", it->second));
    }
}

void DerbyService::showPrepareGameNotification() { showNotification(kit::S_("derbyevent.gettingready"), -1); }

}  // namespace channelrace::horse

void linkDerbyService() { derby->link(std::make_unique<channelrace::horse::DerbyService>()); }

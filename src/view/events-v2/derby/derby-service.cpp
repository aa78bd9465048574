/*
 * Runs a horse race beside a slot game: it offers the lobbies before the game starts, turns the
 * channel's messages into a match state, and drives the frame over the slot and the result layers.
 * init comes first and loads the definitions; startGame then leads through the lobbies to
 * setLobby, which subscribes or connects to the race channel. From there onInit opens a match,
 * onStats and onSync replace its state, and onFinish shows the result and asks for lobbies again.
 * Each new state passes through setGameState, which attaches the avatars and notifies the
 * listeners. Most failed requests end in callStartGame, so the slot game starts even without a
 * race.
 */
#include "src/view/events-v2/derby/derby-service.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/apiManager.h"
#include "src/manager/bannerQueueLink.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/BarLinks.h"
#include "src/manager/webViewManager.h"
#include "src/socket/SocketServiceClass.h"
#include "utils/kit/AssetPath.h"
#include "utils/kit/TextKit.h"

namespace jr = engine::json;
using nlohmann::json;

namespace channelrace::horse {

namespace {

constexpr const char* kDerbyServiceContext = "derby";

// Covers the requests and layers of the steps the base class runs. The lobby choice and the
// achievements are absent because this class sends those requests itself.
const ChannelCompetition::Setup kSetup{.logName = "derby",
                                      .traceName = "horse-race",
                                      .apiInit = API_INIT,
                                      .apiLobbies = API_LOBBIES,
                                      .apiQuit = API_QUIT,
                                      .apiAvatar = API_AVATAR,
                                      .apiResume = API_RESUMEGAME,
                                      .resumeLayer = DerbyService::kResumeGame,
                                      .lobbyLayer = DerbyService::kLobbySelect};

}  // namespace

// The cast yields null as well when the linked work is of another type, so callers have one null
// check for both cases.
DerbyService* linkedDerbyService() { return derby.exists() ? dynamic_cast<DerbyService*>(derby->work()) : nullptr; }

std::string packPicture(const std::string& name) { return derby->packPicture(name); }

DerbyService::DerbyService() : ChannelCompetition(kSetup) {}

// The frame is shared through topFrame(), so dropping the pointer here might not end it; destroy
// is therefore called explicitly.
DerbyService::~DerbyService() { clearTopFrame(); }

void DerbyService::init(const json& config) {
    // A second call while the race is active or its first request is pending changes nothing, so a
    // running match keeps its state.
    if (isActive() || initRequested_) return;
    const json& outputData = jr::field(config, "outputData");
    const std::string theme = jr::getString(outputData, "theme", "", kDerbyServiceContext);
    // The theme names the pack and every picture in it.
    themeRefused_ = !theme.empty() && !kit::isSafeAssetPath(std::string(kPack) + theme);
    if (themeRefused_) engine::log::warn("derby: the theme \"" + theme + "\" names no usable pack");
    // A refused theme is stored as empty, but themeRefused_ keeps it apart from a theme that was
    // empty from the start: the empty one still loads the plain "derbyevent" pack, the refused one
    // makes startGame skip the race.
    theme_ = themeRefused_ ? std::string() : theme;
    finished_ = lobbySelected_ = false;
    currentGameSlug_.clear();
    achievements_.reset();
    listeners_.clear();
    globalConfig_.reset();
    currentChannel_.reset();
    currentGameState_.reset();
    topFrameTarget_.reset();
    enabledXmasBoxReward_ = jr::getBool(outputData, "displayXmasBox", false, kDerbyServiceContext);
    readChannelSettings(config);
    // The stored config is what makes isActive true, so the service counts as active from this
    // answer on, not from the call to init.
    requestInitialData([this](const json& data) { globalConfig_ = newGlobalData(data); });
    const auto live = liveGuard();
    // Independent of the initial data: without these definitions the race still runs, and the
    // achievement methods return early.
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
    // Stored before any branch, because each way out of this method, at once or after a request,
    // ends in callStartGame, which needs the pending callback.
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

// The caller picks the way out of a failure: a game start goes on without a race, while the return
// from a result layer reloads the slot.
void DerbyService::requestLobbies(const std::string& gameSlug, std::function<void()> onError) {
    ChannelCompetition::requestLobbies(
        gameSlug, [this, gameSlug](const json& lobbies) { onLobbiesData(lobbies, gameSlug); }, std::move(onError));
}

void DerbyService::onLobbiesData(const json& data, const std::string& gameSlug) {
    trace("lobbies");
    currentGameSlug_ = gameSlug;
    const LobbiesResponse answer = newLobbiesResponse(data);
    // An answer without lobbies hands the layer an empty map, so the layer finds its "lobbies"
    // parameter in either case.
    chooseRace(answer, gameSlug, OverlayParams().with("lobbies", answer.lobbies.value_or(Lobbies{})),
               {{"gameSlug", gameSlug}}, true);
}

void DerbyService::setLobby(const std::string& gameSlug, const std::string& lobbyId) {
    const auto live = liveGuard();
    apiManager->request(
        API_SETLOBBY,
        [this, live, lobbyId](const json& reply) {
            if (!live()) return;
            const json& data = jr::field(reply, "setLobby");
            // An answer that is no object or carries no positive status counts as a refusal:
            // lobbySelected_ stays as it was and no channel is joined.
            if (!data.is_object() || !newLobbyStatusData(data).status) {
                engine::log::info("derby: the lobby was not taken; the game starts without the race");
                return callStartGame();
            }
            const LobbyStatus taken = newLobbyStatusData(data);
            // Must be set before callStartGame below, which would otherwise reload a slot that is
            // already on top.
            lobbySelected_ = true;
            showTopFrame();
            currentChannel_ = taken.channel;
            // Compares with the previous choice, so it has to run before lastSelectedLobby_ is
            // overwritten. Choosing the same lobby again for the next race leaves the running slot
            // as it is.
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

void DerbyService::callStartGame() {
    if (uiManager->isGameWebViewOnTop() && !lobbySelected_) {
        webViewManager->reloadFullScene();
        return;
    }
    ChannelCompetition::callStartGame();
}

// Brings the subscriptions in line with what the server reports. Its stats are applied only once
// onInit has completed, as before that there is no match for them to update.
void DerbyService::onSync(const json& p) {
    const json& stats = jr::field(p, "stats");
    const bool hasStats = stats.is_object();
    if (gameInited_ && hasStats) {
        setGameState(newGameStatePayload(stats));
        showTopFrame();
    }
    const json& gameChannel = jr::field(p, "gameChannel");
    const std::string lobby = jr::getString(p, "lobby", "", kDerbyServiceContext);
    // A missing gameChannel ends the handling here, while an empty string goes on to the lobby
    // check at the end.
    if (!gameChannel.is_string()) return;
    const std::string channel = gameChannel.get<std::string>();
    if (!channel.empty()) {
        // The match has begun on its own channel, so the lobby channel is exchanged for it. With
        // the subscription already in place nothing is sent, which lets repeated syncs pass
        // without effect.
        if (hasStats && !sock_->hasSubscription(channel)) {
            sock_->removeSubscription(lobby);
            sock_->addSubscription(channel, true);
        }
        return;
    }
    // No match channel yet: the lobby channel is joined unless the player is still queued. A
    // missing inQueue counts as not queued.
    if (jr::field(p, "inQueue") != json(true) && !lobby.empty() && !sock_->hasSubscription(lobby)) {
        sock_->addSubscription(lobby, true);
    }
}

void DerbyService::onInit(const json& p) {
    // The order matters: reset clears waitingForInit_, so the flag can only be raised after it.
    // The frame is kept, so the next match reuses it.
    reset(false);
    waitingForInit_ = true;
    requestAvatarData(newGameStatePayload(p));
}

void DerbyService::requestAvatarData(const GameState& state) {
    std::vector<std::string> ids;
    if (state.teams) {
        for (const auto& [teamId, team] : *state.teams) {
            for (const auto& [userId, stat] : team.stats) ids.push_back(userId);
        }
    }
    // The state travels by copy through the lookup and becomes current only in the answer.
    lookUpAvatars(ids, [this, state](const std::map<std::string, json>& byId) {
        std::map<std::string, AvatarData> riders;
        for (const auto& [id, entry] : byId) riders[id] = newAvatarData(entry);
        // Stored before setGameState, which copies the avatars from here into the riders.
        avatarData_ = std::move(riders);
        // A reset during the lookup clears the flag. The late answer then still stores the avatars
        // but starts no match.
        if (!waitingForInit_) return;
        waitingForInit_ = false;
        setGameState(state);
        gameInited_ = true;
        // Both times are the server's, so the device clock plays no part. A startTime of 20000 and
        // a ts of 12000 give 8 seconds and a countdown; 14000 and 12000 give 2, within
        // kInstantStartSeconds, and the riders appear at once. With both missing the result is 0,
        // also instant.
        const double seconds = (state.startTime.value_or(0) - state.ts.value_or(0)) / 1000;
        startMatch(seconds);
    });
}

void DerbyService::startMatch(double secondsToGameStart) {
    bannerQueueLink->hideCurrent();
    if (!getTeam()) {
        engine::log::warn("derby: the match has no team; the race stops");
        return stopGame();
    }
    showTopFrame();
    // Without a registered maker there is still no frame here; the match state is kept and simply
    // not drawn.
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
    // Read now, while the frame exists: stopMatch destroys it after the delay. Without a frame the
    // map is empty and each rider falls back to yellow.
    const auto colours = topFrame_ ? topFrame_->getUIDColors() : std::map<std::string, std::string>{};
    std::optional<Team> team;
    if (currentGameState_ && currentGameState_->teams && !currentGameState_->teams->empty()) {
        Team& held = currentGameState_->teams->begin()->second;
        for (auto& [userId, stat] : held.stats) {
            const auto it = colours.find(userId);
            stat.color = it == colours.end() ? std::string("yellow") : it->second;
        }
        // A copy for the delayed callback, taken after the colours are written, so a reset or a
        // new match within the delay cannot change the result shown.
        team = held;
    }
    const auto live = liveGuard();
    loginSession->later(kResultDelayMs, [this, live, team] {
        if (!live()) return;
        // Points into the captured team and stays null when no rider has place 1; the lose layer
        // is then shown.
        const UserStat* winner = nullptr;
        if (team) {
            for (const auto& [userId, stat] : team->stats) {
                if (stat.place == 1) winner = &stat;
            }
        }
        const auto onHide = [this, live] {
            if (!live()) return;
            // currentGameSlug_ is still set at this point because reset leaves it alone.
            requestLobbies(currentGameSlug_, [this] { reloadSlot(); });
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
        // Clears the match and the frame but leaves the socket open, unlike stopGame, so the
        // channel can bring the next race.
        stopMatch();
    });
}

void DerbyService::showDisconnectBanner(const std::string& reason) {
    showNotification(disconnectText(reason, "derbyevent.inactivity"), kBannerMs);
}

// Replaces the whole state, so values missing from the new message do not survive from the old
// one. The avatars come from the separate lookup and must be attached again each time. Listeners
// are told last and see the finished state.
void DerbyService::setGameState(GameState state) {
    currentGameState_ = std::move(state);
    if (avatarData_ && currentGameState_->teams) {
        for (auto& [teamId, team] : *currentGameState_->teams) {
            for (auto& [userId, stat] : team.stats) {
                const auto it = avatarData_->find(userId);
                if (it == avatarData_->end()) {
                    // A rider the lookup did not return ends up without an avatar.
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
    // The map is ordered by team id, so with several teams this is the one with the lowest id.
    return &currentGameState_->teams->begin()->second;
}

// Builds the frame on first use and only updates it afterwards, so message handlers can call it
// freely.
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
        // Runs after topFrame_ is set, so isRunning already answers true during the new layout.
        relayoutSlot();
    }
    topFrame_->update();
}

void DerbyService::clearTopFrame() {
    // The pointer is moved out first, so topFrame_ is null while destroy runs and a second call
    // finds nothing to do.
    if (auto frame = std::move(topFrame_)) frame->destroy();
    topFrameTarget_.reset();
}

void DerbyService::onSlotStarted(double x, double y, double w, double h) { slotRect_ = {x, y, w, h}; }

void DerbyService::reset(bool removeTopFrame) {
    // Clearing these flags also closes the gate for late messages: onStats and the stats of onSync
    // are ignored until the next onInit completes.
    finished_ = waitingForInit_ = gameInited_ = false;
    currentGameState_.reset();
    if (removeTopFrame) clearTopFrame();
    listeners_.clear();
    relayoutSlot();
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
    endLogin();
    // The next login loads the race afresh.
    globalConfig_.reset();
}

void DerbyService::showNotification(const std::string& text, std::int64_t timeMs) {
    // A banner of this kind that is already visible stays and the new text is dropped. startMatch,
    // stopMatch and stopGame therefore hide the current banner first.
    if (bannerQueueLink->visibleType() == kNotification) return;
    bannerQueueLink->showForced(
        notificationDataVO::newCustomWithPath(kNotification, json{{"message", text}, {"showTime", timeMs}}), false);
}

namespace {

// The stage of a progress or push entry (0 for the first) as the achievement's
// current stage, kept within the three an achievement can have.
int stageOf(const json& entry) {
    const double stage = jsonvalues::toNumber(jr::field(entry, "stage")).value_or(0);
    // The server counts from 0, the views from 1: 0 becomes 1, 2 becomes 3, and 5 is held at 3.
    // Clamping before the cast keeps a huge number from overflowing the int.
    return static_cast<int>(std::clamp(stage + 1, 1.0, 3.0));
}

}  // namespace

void DerbyService::showAchievements() {
    if (!achievements_) return;
    const auto live = liveGuard();
    apiManager->request(
        API_ACHIEVEMENT_PROGRESS,
        [this, live](const json& reply) {
            // The definitions are checked again because init can drop them while the request is
            // under way.
            if (!live() || !achievements_) return;
            const json& data = jr::field(reply, "achievements");
            if (!data.is_object()) {
                engine::log::warn("derby: the achievement progress answer holds no achievements");
                return;
            }
            // Applied before the list opens, so the list starts from the new values.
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
        const auto it = achievements_->achievements.find(jr::getString(entry, "achievement", "", kDerbyServiceContext));
        // Entries without a matching definition are skipped. Achievements the answer does not list
        // keep their earlier progress, and for a repeated one the last entry counts.
        if (it == achievements_->achievements.end()) continue;
        // A percentage of the stage: held to its ends, so the bar stays in its frame.
        const double progress = jsonvalues::toNumber(jr::field(entry, "progress")).value_or(0);
        it->second.currentProgress = jr::numberInRange(progress, jr::range::kProgress, "derby:achievement progress").value_or(0);
        it->second.currentStage = stageOf(entry);
    }
}

void DerbyService::showAchievementWon(const json& payload) {
    if (!achievements_ || !payload.is_array()) return;
    for (const auto& entry : payload) {
        if (jr::getString(entry, "scenario", "", kDerbyServiceContext) != SENARIO_SLUG) continue;
        const auto it = achievements_->achievements.find(jr::getString(entry, "achievement", "", kDerbyServiceContext));
        if (it == achievements_->achievements.end()) continue;
        // Set before the layer is requested, so the layer receives the new stage. currentProgress
        // stays as the last progress answer left it.
        it->second.currentStage = stageOf(entry);
        uiManager->showOverlayOrQueue(kAchievementWon, OverlayParams().with("achievement", it->second));
    }
}

void DerbyService::showMetaAchievementWon(const json& payload) {
    if (!achievements_ || !payload.is_array()) return;
    for (const auto& entry : payload) {
        const std::string slug = jr::getString(entry, "achievement", "", kDerbyServiceContext);
        // Both the slug and the scenario must match, since a push can also list single
        // achievements or another scenario. The lookup then goes to the separate meta map.
        if (slug != kMetaSlug || jr::getString(entry, "scenario", "", kDerbyServiceContext) != SENARIO_SLUG) continue;
        const auto it = achievements_->meta.find(slug);
        if (it == achievements_->meta.end()) continue;
        it->second.currentStage = stageOf(entry);
        uiManager->showOverlayOrQueue(kAchievementAllWon, OverlayParams().with("achievement", it->second));
    }
}

void DerbyService::showPrepareGameNotification() { showNotification(kit::S_("derbyevent.gettingready"), -1); }

}  // namespace channelrace::horse

// Hands ownership to the manager; from here on linkedDerbyService finds the service.
void linkDerbyService() { derby->link(std::make_unique<channelrace::horse::DerbyService>()); }

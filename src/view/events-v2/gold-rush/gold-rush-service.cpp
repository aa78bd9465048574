/*
 * Runs the gold rush race beside a slot game, on top of the shared channel competition. Starting a
 * game leads through the lobby request to a chosen race, and setLobby then opens the channel. An
 * init message clears the last round, fetches avatars and opens match-making; stats and sync
 * messages replace the whole game state through updateGameState, and a finish leads to the win or
 * lose layer and the next round. Callbacks that may outlive the service test a live guard before
 * they touch it. Pointers into the game state last only until the next message replaces it.
 */
#include "src/view/events-v2/gold-rush/gold-rush-service.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "engine/scene/DisplayMetrics.h"
#include "src/manager/apiManager.h"
#include "src/manager/bannerQueueLink.h"
#include "src/manager/dataManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/BarLinks.h"
#include "src/socket/SocketServiceClass.h"
#include "utils/kit/TextKit.h"

namespace jr = engine::json;
using nlohmann::json;

namespace channelrace::gold {

namespace {

constexpr const char* kGoldRushServiceContext = "gold rush";

// Passed with the layers shown directly here; the boost goes through the queue without it.
constexpr OverlayOptions kPastBlock{.ignoreBlock = true};

const ChannelCompetition::Setup kSetup{.logName = "gold rush",
                                      .traceName = "gold-rush",
                                      .apiInit = API_INIT,
                                      .apiLobbies = API_LOBBIES,
                                      .apiQuit = API_QUIT,
                                      .apiAvatar = API_AVATAR,
                                      .apiResume = API_RESUMEGAME,
                                      .resumeLayer = GoldRushService::kResumeGame,
                                      .lobbyLayer = GoldRushService::kLobbySelect};

}  // namespace

// Null when the global does not exist, holds no work or holds work of another type, so callers
// must test the result.
GoldRushService* linkedGoldRushService() {
    return goldrush.exists() ? dynamic_cast<GoldRushService*>(goldrush->work()) : nullptr;
}

GoldRushService::GoldRushService() : ChannelCompetition(kSetup) {}

GoldRushService::~GoldRushService() {
    // The member is emptied before destroy runs, so nothing called from there can reach the frame
    // through the service again.
    if (auto frame = std::move(topFrame_)) frame->destroy();
}

void GoldRushService::init(const json& config) {
    // A second call changes nothing while a race is active or the first request is still out;
    // otherwise it would wipe the channel and the start callback under it.
    if (isActive() || initRequested_) return;
    readChannelSettings(config);
    currentChannel_.reset();
    currentChannelType_.reset();
    currentGameSlug_.clear();
    startGameCallback_ = {};
    lobbySelected_ = false;
    requestInitialData([this](const json& data) { globalConfig_ = newGlobalData(data); });
}

// The callback is stored for callStartGame. A pack that does not load or a failed lobby request
// ends there too, so trouble with the race still lets the slot game start.
void GoldRushService::startGame(const std::string& gameSlug, std::function<void()> onContinue) {
    startGameCallback_ = std::move(onContinue);
    uiManager->initFeature(
        kPack, "Gold Rush",
        [this, gameSlug, live = liveGuard()](bool ok, const json&, int) {
            // The pack may finish loading after the service is gone, so the guard comes before any
            // use of a member.
            if (!live()) return;
            if (!ok) {
                engine::log::info("gold rush: the race pack is not ready; the game starts without a race");
                return callStartGame();
            }
            requestLobbies(
                gameSlug, [this, gameSlug](const json& lobbies) { onLobbiesData(lobbies, gameSlug); },
                [this] { callStartGame(); });
        },
        "");
}

void GoldRushService::onLobbiesData(const json& data, const std::string& gameSlug) {
    trace("lobbies");
    currentGameSlug_ = gameSlug;
    // The previous race's connection is closed before the new choice; setLobby connects again once
    // a lobby is taken.
    sock_->closeSocket();
    const LobbiesResponse answer = newLobbiesResponse(data);
    // A resume question that cannot open starts the game; the running one is not quit.
    chooseRace(answer, gameSlug, OverlayParams().with("lobbies", answer.lobbies.value_or(Lobbies{})),
               json::object(), false);
}

// Takes a place in the lobby and then starts the game. A refusal and a failed request start it as
// well, just without a channel.
void GoldRushService::setLobby(const std::string& gameSlug, const std::string& lobbyId) {
    const auto live = liveGuard();
    apiManager->request(
        API_SETLOBBY,
        [this, live](const json& reply) {
            if (!live()) return;
            const json& data = jr::field(reply, "setLobby");
            const LobbyStatus taken = newLobbyStatusData(data);
            if (data.is_object() && taken.status) {
                // onFinish reads this flag to choose between the new-game question and a plain
                // reload of the slot. reset() leaves it alone, so it holds over several rounds.
                lobbySelected_ = true;
                updateTopFrame();
                showPrepareGameNotification(false);
                // The channel is stored before connect(), which is given no argument.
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

void GoldRushService::addOwnIntents() {
    addIntent("chat-message", [this](const json& p) { onChatMessage(p); });
    addIntent("command-disconnect", [this](const json& p) { onDisconnect(p); });
}

void GoldRushService::onInit(const json& p) {
    // The old round is cleared even if the new state turns out to be unusable.
    reset();
    auto state = newGameStatePayload(p);
    if (!state) return;
    // Must follow reset(), which clears the flag. gameInited_ stays false until the avatars are
    // in, so sync messages are ignored meanwhile.
    waitingForInit_ = true;
    requestAvatarData(*state);
}

void GoldRushService::requestAvatarData(const GameState& state) {
    std::vector<std::string> ids;
    for (const auto& [teamId, team] : state.teams) {
        for (const auto& [userId, stat] : team.stats) ids.push_back(userId);
    }
    // The state is captured by value, since the caller's copy may be gone when the lookup answers.
    lookUpAvatars(ids, [this, state](const std::map<std::string, json>& byId) {
        std::map<std::string, AvatarData> players;
        for (const auto& [id, entry] : byId) {
            // Reshapes the entry for newAvatarData: avatarUrl becomes url, and the division is
            // lifted out of the nested league.
            players[id] = newAvatarData({{"name", jr::field(entry, "name")},
                                         {"url", jr::field(entry, "avatarUrl")},
                                         {"division", jr::field(jr::field(entry, "league"), "division")}});
        }
        avatarData_ = std::move(players);
        // If a reset came in between, the avatars are kept but the outdated state is not applied
        // and no layer opens.
        if (!waitingForInit_) return;
        waitingForInit_ = false;
        updateGameState(state);
        gameInited_ = true;
        // Both times are in ms: a start of 60000 and a ts of 45000 leave 15 s.
        openMatchMakingLayer((state.startTime - state.ts) / 1000);
    });
}

// Starts the game directly when at most one second is left or the player is in no team. On the
// path that shows the layer, callStartGame is not called here.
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
        // The teams are read again here, not captured, because the delay leaves time for a message
        // to replace or clear the state they point into.
        const auto [left, right] = getTeams();
        if (!currentGameState_ || !left) return;
        OverlayParams params;
        // The layer counts two seconds less than the real wait: 15 s shows as 13.
        params.with("teamLeft", *left).with("timeLeft", secondsToGameStart - 2);
        if (right) params.with("teamRight", *right);
        if (uiManager->showOverlay(kMatchMaking, std::move(params), {}, kPastBlock) != OverlayResult::Opened) {
            engine::log::info("gold rush: the match-making layer did not open");
        }
    };
    // A known offset means the slot has already reported its layout, so the layer opens at once;
    // otherwise it waits for kMatchMakingDelayMs.
    if (webViewOffsetX_) return open();
    loginSession->later(kMatchMakingDelayMs, [open, live = liveGuard()] {
        if (live()) open();
    });
}

// The one place where a new state is taken in. It fills what the server does not send, the team
// sums and avatars, and finds the player's own team and stat.
void GoldRushService::updateGameState(GameState state) {
    currentGameState_ = std::move(state);
    const std::string me = ownId();
    // Once found, the team is kept until reset(), even if a later state no longer lists the
    // player.
    if (!currentTeamId_) {
        for (const auto& [teamId, team] : currentGameState_->teams) {
            if (team.stats.count(me)) currentTeamId_ = teamId;
        }
    }
    // Cleared first, so a state without the player leaves no progress from the one before.
    currentProgress_.reset();
    for (auto& [teamId, team] : currentGameState_->teams) {
        team.buckets = 0;
        for (auto& [userId, stat] : team.stats) {
            // Until the first lookup has answered, avatars are left as they are. After it, a
            // player without an entry has none.
            if (avatarData_) {
                const auto it = avatarData_->find(userId);
                if (it == avatarData_->end()) {
                    stat.avatarData.reset();
                } else {
                    stat.avatarData = it->second;
                }
            }
            // Members with totals of 3, 5 and 4 give the team 12 buckets.
            team.buckets += stat.total;
            // Taken after the avatar was attached, so the own progress carries it too.
            if (userId == me) currentProgress_ = stat;
        }
    }
    // Listeners are told last, when the sums, avatars and own progress all belong to the new
    // state.
    listeners_.notifyProtected("gold rush");
    updateSideBarPosition();
}

void GoldRushService::onStats(const json& p) {
    auto state = newGameStatePayload(p);
    if (!state) return;
    updateGameState(std::move(*state));
    // Comes before the boost check, which does nothing without a top frame; this call can create
    // it.
    updateTopFrame();
    checkNewBooster();
}

void GoldRushService::onSync(const json& p) {
    // Unlike onStats, a sync is ignored until the init with its avatars is complete.
    if (!gameInited_ || !jr::field(p, "stats").is_object()) return;
    auto state = newGameStatePayload(jr::field(p, "stats"));
    if (!state) return;
    updateGameState(std::move(*state));
    updateTopFrame();
    // A missing or non-boolean parameter does not equal true, so it counts as no resizing.
    if (webViewOffsetX_ && uiManager->isGameWebViewOnTop() && eventManager->getEventParam(kAutoResizing) == json(true)) {
        relayoutSlot();
        updateSideBarPosition();
    }
}

// Shows the boost layer once per boost of the own team. The flag is set again when a state arrives
// without that boost, and a minimum interval lies between two layers.
void GoldRushService::checkNewBooster() {
    if (!topFrame_ || !uiManager->isGameWebViewOnTop() || !currentGameState_) return;
    const bool ownBoost = currentTeamId_ && currentGameState_->boosts.count(*currentTeamId_) > 0;
    if (!ownBoost) {
        boosterDeactivated_ = true;
        return;
    }
    const std::int64_t now = dataManager->getServerTime();
    // A boost that begins within the interval is not lost: the flag stays set, so a later stats
    // message can still show it if the boost is then running. At exactly the stored time it may
    // show.
    if (!boosterDeactivated_ || lastBoosterDisplayTimeout_ > now) return;
    boosterDeactivated_ = false;
    lastBoosterDisplayTimeout_ = now + kBoostIntervalSeconds;
    if (!uiManager->isOverlayInQueueOrShow(kBoost)) uiManager->showOverlayOrQueue(kBoost);
}

void GoldRushService::onChatMessage(const json& p) {
    if (!topFrame_) return;
    const ChatMessagePayload message = newChatMessagePayload(p);
    const auto texts = getChatMessages();
    // Positions count from 1, so message 1 reads texts[0]. With five texts, 0 and 6 give an empty
    // string, which is still passed to the frame.
    const std::string text = message.messageIndex >= 1 && message.messageIndex <= static_cast<int>(texts.size())
                                 ? texts[message.messageIndex - 1]
                                 : std::string();
    std::optional<AvatarData> sender;
    // The sender is looked up in the own team alone; anyone else appears without avatar data.
    if (const TeamDef* own = getTeams().first) {
        const auto it = own->stats.find(message.sender);
        if (it != own->stats.end()) sender = it->second.avatarData;
    }
    topFrame_->onChatMessage(text, sender);
}

void GoldRushService::onFinish(const json& p) {
    auto state = newFinishMessagePayload(p);
    if (!state) return;
    // Comes before everything that asks for the own team, its index or its members, so that these
    // describe the final state.
    updateGameState(std::move(*state));
    uiManager->deleteFromQueue(kBoost);
    finished_ = true;
    const GameState& finish = *currentGameState_;
    // Copied out because the callbacks below run later, when reset() may have cleared the state
    // that finish refers to.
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
    // A round without a named winner is shown as won. A player without a team does not match a
    // named winner and gets the lose layer.
    if (!finish.winningTeam || finish.winningTeam == currentTeamId_) {
        const TeamDef* own = getTeams().first;
        OverlayParams params;
        params.with("winner", character).with("chips", finish.jackpot).with("time", winLose)
            .with("winners", own ? own->stats : TeamStats{});
        if (uiManager->showOverlay(kWinLayer, std::move(params), {}, kPastBlock) != OverlayResult::Opened) {
            engine::log::info("gold rush: the win layer did not open");
        }
        // A winLose of 5 gives 5000 ms plus kWinExtraMs. The timer is set whether or not the layer
        // opened, so the next round does not depend on it.
        loginSession->later(engine::json::wholeNumber(winLose * 1000, 0, engine::json::range::kDelayMs, "gold rush:gameWinLoseTimeout") + kWinExtraMs,
                            [nextOrReload, nextRound] { nextOrReload(nextRound); });
        return;
    }
    // Shared by all copies of onHide, so the next step runs once even if the layer reports its
    // hiding more than once.
    auto hidden = std::make_shared<bool>(false);
    // Losers get both times together, 10 + 5 = 15 s by default, because this path starts no timer
    // of its own, while the win path has already waited before it passes on nextRound.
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

// Asks how to go on. Copies of the answer share one flag, so the first choice counts and later
// ones are ignored.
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

// 1 stays with the team and sends nothing, 2 asks the server for another team, 3 quits the race.
// Any other number does nothing.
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
            // Cleared by hand since reset(), called through stopGame, does not touch it.
            lobbySelected_ = false;
            stopGame();
            reloadSlot();
        });
    }
}

void GoldRushService::onDisconnectStarts() {
    // Closes the overlay only if it is match-making; a different current layer stays open.
    if (uiManager->getCurrentOverlayName() == std::optional<std::string>(kMatchMaking)) uiManager->hideOverlay();
}

void GoldRushService::showDisconnectBanner(const std::string& reason) {
    goldrush->showNotification("fox", disconnectText(reason, "goldrushevent.darm_axe_broken"), kBannerMs, false);
}

void GoldRushService::showPrepareGameNotification(bool reopen) {
    goldrush->showNotification("fox", kit::S_("goldrushevent.preparing_next_game"), -1, reopen);
}

// The own team is left; right is the first other team in key order. With the own team b among a, b
// and c, this gives b and a. Without a known own team, left is null. Both pointers die with the
// present state.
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
    // 0 also stands for no team, so it cannot be told from a team whose index is 0.
    return own ? own->index : 0;
}

std::vector<std::string> GoldRushService::getChatMessages() const {
    return globalConfig_ ? globalConfig_->chatMessages : std::vector<std::string>{};
}

void GoldRushService::showTeam() {
    if (!getTeams().first) return;
    uiManager->showOverlay(kTeamStatus, {}, {}, kPastBlock);
}

// Reports whether the request succeeded, not what the reply says. The callback runs at most once,
// and not at all if the service is gone.
void GoldRushService::claimBucket(std::function<void(bool)> onDone) {
    auto held = std::make_shared<std::function<void(bool)>>(std::move(onDone));
    const auto live = liveGuard();
    const auto answer = [held, live](bool ok) {
        if (!live()) return;
        // The holder is emptied before the call, so a second answer finds nothing to run.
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
    // Looked up anew on each call, because the main bar may be missing at first or have changed
    // since.
    topFrameTarget_ = bar ? bar->getTopBarGroup() : nullptr;
    if (!topFrame_) {
        if (!frameMaker_) return;
        auto frame = frameMaker_();
        if (!frame) return;
        // The frame is kept only when it produced a view; otherwise the next call tries again from
        // the start.
        auto view = frame->create();
        if (!view) return;
        // Must be stored before relayoutSlot(), since the side menu is placed only when a frame is
        // held.
        topFrame_ = std::move(frame);
        if (topFrameTarget_ && !topFrameTarget_->isRemoved()) topFrameTarget_->insert(view);
        // The slot makes room for the frame, and its report places the side menu.
        relayoutSlot();
    }
    topFrame_->update();
}

void GoldRushService::updateSideBarPosition() {
    // The slot's report and the frame can come in either order, so both sides call this and it
    // acts once both are there.
    if (webViewOffsetX_ && topFrame_) topFrame_->setSideBarPosition(sideMenuX_);
}

void GoldRushService::onSlotStarted(double x, double, double w, double) {
    // The scene reports every layout here, so only a new width asks for
    // another one (else the two would call each other for ever).
    const bool changed = webViewOffsetX_ != w * 0.5;
    // After a reset the offset is empty and differs from any number, so the first report asks for
    // one more layout; the next report with the same width does not.
    webViewOffsetX_ = w * 0.5;
    // Half the width puts the menu beside a page centred on the screen; the
    // page stands right of the side bar, so the menu follows its right edge.
    const auto& m = engine::displayMetrics();
    // For x 200, w 800, origin 0 and a content width of 1200, the right edge at 1000 lies 400
    // right of the centre, exactly half the page. With x 300 it becomes 500.
    sideMenuX_ = x + w - (m.screenOriginX + m.actualContentWidth / 2);
    updateSideBarPosition();
    if (changed) relayoutSlot();
}

// Clears one round. The global data, avatars, channel, slug and lobbySelected_ remain for the next
// one, while listeners are dropped and have to register again.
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
    // Comes after the frame is gone, so the slot can take back the room made for it.
    relayoutSlot();
}

void GoldRushService::stopGame() {
    uiManager->deleteFromQueue(kBoost);
    bannerQueueLink->hideCurrent();
    // The socket is closed before the state is cleared, so no channel should be feeding a race
    // that has just been reset.
    sock_->closeSocket();
    reset();
}

void GoldRushService::disconnect() {
    endLogin();
    // The next login loads the race afresh.
    globalConfig_.reset();
    // Without avatars, updateGameState leaves the stats' avatar fields untouched until a new
    // lookup has answered.
    avatarData_.reset();
}

}  // namespace channelrace::gold

// Hands ownership of a new service to goldrush, where linkedGoldRushService() finds it.
void linkGoldRushService() { goldrush->link(std::make_unique<channelrace::gold::GoldRushService>()); }

#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/display/Forward.h"
#include "src/manager/taggedListeners.h"
#include "src/view/events-v2/gold-rush/gold-rush-d.h"
#include "src/view/goldrush/goldrushManager.h"

class SocketServiceClass;

namespace channelrace::gold {

// The two-team race frame over the running slot, as the service drives it.
class TopFrame {
public:
    virtual ~TopFrame() = default;
    // The frame's view, or none while no teams are known (nor were before).
    virtual std::shared_ptr<engine::DisplayObject> create() = 0;
    virtual void update() = 0;
    virtual void destroy() = 0;
    // Moves the side menu to x and shows it.
    virtual void setSideBarPosition(double x) = 0;
    virtual void onChatMessage(const std::string& text, const std::optional<AvatarData>& sender) = 0;
};
using TopFrameMaker = std::function<std::shared_ptr<TopFrame>()>;

// The gold rush: before a slot game the player picks a mine (or resumes a
// running game); the server then forms two teams of four on
// "ruzuvoraveda.ri", reports the buckets each player fills while spinning
// and names the winning team, after which the player digs on or stops.
class GoldRushService : public GoldrushManager::Work {
public:
    static constexpr const char* kEntryPoint = "ruzuvoraveda.ri";
    static constexpr const char* kPack = "goldrushevent";
    static constexpr const char* kBanner = "goldRushInfoEvent";
    static constexpr const char* kAutoResizing = "goldrush_webview_auto_resizing";
    static constexpr const char* kLobbySelect = "src.view.events-v2.gold-rush.lobby-select-layer";
    static constexpr const char* kResumeGame = "src.view.events-v2.gold-rush.resume-game-layer";
    static constexpr const char* kMatchMaking = "src.view.events-v2.gold-rush.match-making-layer";
    static constexpr const char* kNewGame = "src.view.events-v2.gold-rush.new-game-layer";
    static constexpr const char* kTeamStatus = "src.view.events-v2.gold-rush.team-status-layer";
    static constexpr const char* kBoost = "src.view.events-v2.gold-rush.boost-layer";
    static constexpr const char* kWinLayer = "src.view.events-v2.gold-rush.win-layer";
    static constexpr const char* kLoseLayer = "src.view.events-v2.gold-rush.loose-layer";
    static constexpr std::int64_t kMatchMakingDelayMs = 2000, kWinExtraMs = 100, kBannerDelayMs = 1000,
                                  kBannerMs = 3000;
    static constexpr std::int64_t kBoostIntervalSeconds = 60;

    GoldRushService();
    ~GoldRushService() override;

    // GoldrushManager::Work
    void init(const nlohmann::json& config) override;
    bool isActive() const override { return globalConfig_.has_value(); }
    void startGame(const std::string& gameSlug, std::function<void()> onContinue) override;
    bool hasLobbySelected() const override { return lobbySelected_; }
    void disconnect() override;
    bool isRunning() const override { return topFrame_ != nullptr; }
    double getOffsetTop() const override { return offsetTop; }
    void onSlotStarted(double x, double y, double w, double h) override;

    // The race frame's maker, registered by the frame at start-up; without
    // one no frame is drawn.
    void setTopFrameMaker(TopFrameMaker maker) { frameMaker_ = std::move(maker); }

    // The steps of a game start and of a game.
    void onLobbiesData(const nlohmann::json& data, const std::string& gameSlug);
    void setLobby(const std::string& gameSlug, const std::string& lobbyId);
    void callStartGame();
    void connect();
    void openMatchMakingLayer(double secondsToGameStart);
    void showNewGameLayer(double timeoutSeconds);
    void quitGame(const std::string& gameSlug, std::function<void()> onQuit);
    void stopGame();
    void reset();
    // The waiting banner; reopen: it cannot be dismissed.
    void showPrepareGameNotification(bool reopen);

    // For the views.
    // The player's team (left) and the other one (right); none without a state.
    std::pair<const TeamDef*, const TeamDef*> getTeams() const;
    int getCurrentTeamIndex() const;
    double getProgress() const { return currentGameState_ ? currentGameState_->progress / 100 : 0; }
    const Boosters* getTeamBooster() const { return currentGameState_ ? &currentGameState_->boosts : nullptr; }
    double getJackpotAmount() const { return currentGameState_ ? currentGameState_->jackpot : 0; }
    double getEndTime() const { return currentGameState_ ? currentGameState_->endTime : 0; }
    const std::optional<UserStat>& getCurrentProgress() const { return currentProgress_; }
    std::vector<std::string> getChatMessages() const;
    const std::optional<GameState>& getGameState() const { return currentGameState_; }
    bool isInGame() const { return currentGameState_.has_value(); }
    void showTeam();
    // onDone(true) once the server took the claim, false when it failed.
    void claimBucket(std::function<void(bool)> onDone = {});
    void sendChatMessage(int messageIndex, const std::optional<std::string>& userId = std::nullopt);
    void addGameStateChangeListener(const std::string& tag, std::function<void()> fn) { listeners_.add(tag, std::move(fn)); }
    void removeGameStateChangeListener(const std::string& tag) { listeners_.remove(tag); }
    static std::string getCharacterNameFromIndex(int index) { return index == 0 ? "fox" : "billy"; }

    SocketServiceClass& socketService() { return *sock_; }
    const std::string& socketURL() const { return socketURL_; }
    const std::optional<std::string>& currentChannel() const { return currentChannel_; }
    const std::optional<std::string>& currentTeamId() const { return currentTeamId_; }
    const std::string& currentGameSlug() const { return currentGameSlug_; }
    bool isGameInited() const { return gameInited_; }
    bool isWaitingForInit() const { return waitingForInit_; }
    bool isFinished() const { return finished_; }
    bool hasPendingStart() const { return startGameCallback_ != nullptr; }
    std::optional<double> webViewOffsetX() const { return webViewOffsetX_; }
    const std::shared_ptr<TopFrame>& topFrame() const { return topFrame_; }

    // The intents of the race channel.
    void onConnect(const nlohmann::json& p);
    void onJoin(const nlohmann::json& p);
    void onLeave(const nlohmann::json& p);
    void onInit(const nlohmann::json& p);
    void onStats(const nlohmann::json& p);
    void onSync(const nlohmann::json& p);
    void onChatMessage(const nlohmann::json& p);
    void onFinish(const nlohmann::json& p);
    void onDisconnect(const nlohmann::json& p);

private:
    void requestLobbies(const std::string& gameSlug);
    void showLobbySelect(const Lobbies& lobbies);
    void showResumeLayer(const std::string& gameSlug, const std::string& channel);
    void requestAvatarData(const GameState& state);
    void updateGameState(GameState state);
    void updateTopFrame();
    void updateSideBarPosition();
    void checkNewBooster();
    void onNewGameChoice(int choice);
    void reloadSlot() const;
    void relayoutSlot() const;
    void showDisconnectBanner(const std::string& reason);
    // Guards a late answer or timer: the service and the login still live.
    std::function<bool()> liveGuard() const;

    std::unique_ptr<SocketServiceClass> sock_;
    std::string socketURL_, defaultChannel_, currentGameSlug_;
    bool initRequested_ = false;
    std::optional<GlobalData> globalConfig_;
    std::optional<std::string> currentChannel_, currentChannelType_, currentTeamId_;
    bool lobbySelected_ = false, waitingForInit_ = false, gameInited_ = false, finished_ = false;
    std::function<void()> startGameCallback_;
    std::optional<GameState> currentGameState_;
    std::optional<UserStat> currentProgress_;
    std::optional<std::map<std::string, AvatarData>> avatarData_;
    TaggedListeners<> listeners_;
    TopFrameMaker frameMaker_;
    std::shared_ptr<TopFrame> topFrame_;
    std::shared_ptr<engine::Group> topFrameTarget_;
    std::optional<double> webViewOffsetX_;
    std::int64_t lastBoosterDisplayTimeout_ = 0;
    bool boosterDeactivated_ = true;
    // Ends with the service; disconnect renews it, so answers of the old
    // login find nothing.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// The linked race service, or null before linkGoldRushService.
GoldRushService* linkedGoldRushService();

}  // namespace channelrace::gold

// Links the race service into the manager its callers reach.
void linkGoldRushService();

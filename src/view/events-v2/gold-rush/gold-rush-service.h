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
#include "src/view/events-v2/channelrace/channel-competition.h"
#include "src/view/events-v2/gold-rush/gold-rush-d.h"
#include "src/view/goldrush/goldrushManager.h"

namespace channelrace::gold {

// The two-team race frame over the running slot, as the service drives it.
class TopFrame {
public:
    virtual ~TopFrame() = default;
    // The frame's view, or none while no teams are known (nor were before).
    virtual std::shared_ptr<engine::DisplayObject> create() = 0;
    virtual void update() = 0;
    virtual void destroy() = 0;
    // Moves the side menu to x (its left edge, from the frame's centre) and
    // shows it.
    virtual void setSideBarPosition(double x) = 0;
    // How wide the side menu is, shown or not.
    virtual double sideMenuWidth() const = 0;
    virtual void onChatMessage(const std::string& text, const std::optional<AvatarData>& sender) = 0;
};
using TopFrameMaker = std::function<std::shared_ptr<TopFrame>()>;

// The gold rush: before a slot game the player picks a mine (or resumes a
// running game); the server then forms two teams of four on
// "ruzuvoraveda.ri", reports the buckets each player fills while spinning
// and names the winning team, after which the player digs on or stops.
class GoldRushService : public GoldrushManager::Work, public ChannelCompetition {
public:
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
    static constexpr std::int64_t kMatchMakingDelayMs = 2000, kWinExtraMs = 100, kBannerMs = 3000;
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
    // The side menu's room right of the slot, while the frame is up.
    double getOffsetRight() const override { return topFrame_ ? topFrame_->sideMenuWidth() : 0; }
    void onSlotStarted(double x, double y, double w, double h) override;

    // The race frame's maker, registered by the frame at start-up; without
    // one no frame is drawn.
    void setTopFrameMaker(TopFrameMaker maker) { frameMaker_ = std::move(maker); }

    // The steps of a game start and of a game.
    void onLobbiesData(const nlohmann::json& data, const std::string& gameSlug);
    void setLobby(const std::string& gameSlug, const std::string& lobbyId) override;
    void openMatchMakingLayer(double secondsToGameStart);
    void showNewGameLayer(double timeoutSeconds);
    void stopGame() override;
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
    static std::string getCharacterNameFromIndex(int index) { return index == 0 ? "fox" : "billy"; }

    const std::optional<std::string>& currentTeamId() const { return currentTeamId_; }
    std::optional<double> webViewOffsetX() const { return webViewOffsetX_; }
    const std::shared_ptr<TopFrame>& topFrame() const { return topFrame_; }

    // The intents of the race channel.
    void onInit(const nlohmann::json& p) override;
    void onStats(const nlohmann::json& p) override;
    void onSync(const nlohmann::json& p) override;
    void onChatMessage(const nlohmann::json& p);
    void onFinish(const nlohmann::json& p) override;

private:
    void addOwnIntents() override;
    void onJoined(const ChannelMessage& message) override { currentChannelType_ = message.type; }
    void onDisconnectStarts() override;
    void showDisconnectBanner(const std::string& reason) override;
    void requestAvatarData(const GameState& state);
    void updateGameState(GameState state);
    void updateTopFrame();
    void updateSideBarPosition();
    void checkNewBooster();
    void onNewGameChoice(int choice);

    std::optional<GlobalData> globalConfig_;
    std::optional<std::string> currentChannelType_, currentTeamId_;
    std::optional<GameState> currentGameState_;
    std::optional<UserStat> currentProgress_;
    std::optional<std::map<std::string, AvatarData>> avatarData_;
    TopFrameMaker frameMaker_;
    std::shared_ptr<TopFrame> topFrame_;
    std::optional<double> webViewOffsetX_;
    // The slot's right edge from the visible screen's centre, where the
    // frame stands: the side menu goes right beside it.
    double sideMenuX_ = 0;
    std::int64_t lastBoosterDisplayTimeout_ = 0;
    bool boosterDeactivated_ = true;
};

// The linked race service, or null before linkGoldRushService.
GoldRushService* linkedGoldRushService();

}  // namespace channelrace::gold

// Links the race service into the manager its callers reach.
void linkGoldRushService();

#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/display/Forward.h"
#include "src/manager/taggedListeners.h"
#include "src/view/derby/derbyManager.h"
#include "src/view/events-v2/derby/derby-d.h"

class SocketServiceClass;

namespace channelrace::horse {

// The race frame over the running slot, as the service drives it.
class TopFrame {
public:
    virtual ~TopFrame() = default;
    // Builds a fresh view (an old one goes first) and hands it over.
    virtual std::shared_ptr<engine::DisplayObject> create() = 0;
    virtual void update() = 0;
    // Lets the riders arrive and counts down to the start in `seconds`.
    virtual void startMatch(double seconds) = 0;
    virtual void addPlayersInstant() = 0;
    // The lane colour of each rider, by user id.
    virtual std::map<std::string, std::string> getUIDColors() const = 0;
    virtual void destroy() = 0;
};
using TopFrameMaker = std::function<std::shared_ptr<TopFrame>()>;

// The horse race: before a slot game the player picks a race lobby by bet
// (or resumes a running race); the server's channel messages on
// "ruzuvoraveda.ri" then bring the riders, their progress and the finish,
// which the frame over the slot shows and the win or lose layer ends.
class DerbyService : public DerbyManager::Work {
public:
    static constexpr const char* kEntryPoint = "ruzuvoraveda.ri";
    static constexpr const char* kPack = "derbyevent";
    static constexpr const char* kLobbySelect = "src.view.events-v2.derby.lobby-select-layer";
    static constexpr const char* kResumeGame = "src.view.events-v2.derby.resume-game-layer";
    static constexpr const char* kWinLayer = "src.view.events-v2.derby.win-layer";
    static constexpr const char* kLoseLayer = "src.view.events-v2.derby.loose-layer";
    static constexpr const char* kNotification = "src.view.events-v2.derby.notification";
    static constexpr const char* kAchievementList = "src.view.events-v2.derby.achievement-layer";
    static constexpr const char* kAchievementWon = "src.view.events-v2.derby.achievement-won-layer";
    static constexpr const char* kAchievementAllWon = "src.view.events-v2.derby.achievement-allwon-layer";
    static constexpr const char* kMetaSlug = "ALL";
    static constexpr std::int64_t kResultDelayMs = 2000, kBannerDelayMs = 1000, kBannerMs = 3000;
    static constexpr double kInstantStartSeconds = 3;

    DerbyService();
    ~DerbyService() override;

    // DerbyManager::Work
    void init(const nlohmann::json& config) override;
    bool isActive() const override { return globalConfig_.has_value(); }
    void startGame(const std::string& gameSlug, std::function<void()> onContinue) override;
    bool hasLobbySelected() const override { return lobbySelected_; }
    void disconnect() override;
    // A stage push: each listed entry of this race's scenario sets its
    // achievement's stage and shows or queues the won layer (the meta "ALL"
    // the all-won layer); nothing without definitions.
    void showAchievementWon(const nlohmann::json& payload) override;
    void showMetaAchievementWon(const nlohmann::json& payload) override;
    bool isRunning() const override { return topFrame_ != nullptr; }
    double getOffsetTop() const override { return offsetTop; }
    void onSlotStarted(double x, double y, double w, double h) override;

    // The race frame's maker, registered by the frame at start-up; without
    // one no frame is drawn.
    void setTopFrameMaker(TopFrameMaker maker) { frameMaker_ = std::move(maker); }
    // The slot's web view rectangle of the latest layout (x, y, w, h).
    const std::optional<std::array<double, 4>>& slotRect() const { return slotRect_; }

    // The steps of a game start.
    void onLobbiesData(const nlohmann::json& data, const std::string& gameSlug);
    void setLobby(const std::string& gameSlug, const std::string& lobbyId);
    void callStartGame();
    void connect();
    void startMatch(double secondsToGameStart);
    void stopMatch();
    void stopGame();
    void reset(bool removeTopFrame = false);
    void showNotification(const std::string& text, std::int64_t timeMs);
    // The banner "getting ready", until tapped or replaced.
    void showPrepareGameNotification();
    // The player's progress, then the list; nothing without definitions or
    // when the progress fails.
    void showAchievements();
    void onAchievementProgress(const nlohmann::json& progress);

    const std::string& getTheme() const override { return theme_; }
    bool hasXmasBoxReward() const { return enabledXmasBoxReward_; }
    // The match's one team; none without a state.
    const Team* getTeam() const;
    double getJackpotAmount() const { return currentGameState_ ? currentGameState_->jackpot : 0; }
    bool isInGame() const { return currentGameState_.has_value(); }
    const std::optional<GameState>& getGameState() const { return currentGameState_; }
    void addGameStateChangeListener(const std::string& tag, std::function<void()> fn) { listeners_.add(tag, std::move(fn)); }
    void removeGameStateChangeListener(const std::string& tag) { listeners_.remove(tag); }
    const std::optional<AchievementsData>& getAchievementData() const { return achievements_; }

    SocketServiceClass& socketService() { return *sock_; }
    const std::string& socketURL() const { return socketURL_; }
    const std::optional<std::string>& currentChannel() const { return currentChannel_; }
    const std::string& currentGameSlug() const { return currentGameSlug_; }
    bool isInitPending() const { return initRequested_; }
    bool isGameInited() const { return gameInited_; }
    bool isWaitingForInit() const { return waitingForInit_; }
    bool isFinished() const { return finished_; }
    bool hasPendingStart() const { return startGameCallback_ != nullptr; }
    const std::shared_ptr<TopFrame>& topFrame() const { return topFrame_; }

    // The intents of the race channel.
    void onConnect(const nlohmann::json& p);
    void onJoin(const nlohmann::json& p);
    void onLeave(const nlohmann::json& p);
    void onSync(const nlohmann::json& p);
    void onInit(const nlohmann::json& p);
    void onStats(const nlohmann::json& p);
    void onFinish(const nlohmann::json& p);
    void onDisconnect(const nlohmann::json& p);

private:
    void showLobbySelect(const Lobbies& lobbies, std::function<void(std::optional<std::string>)> onSelectLobby);
    void showResumeLayer(std::function<void(bool)> onSelect);
    void requestLobbies(const std::string& gameSlug, std::function<void()> onError);
    void quitGame(const std::string& gameSlug, std::function<void()> onQuit);
    void playWithoutRace();
    void requestAvatarData(const GameState& state);
    void setGameState(GameState state);
    void showTopFrame();
    void clearTopFrame();
    void showResult();
    void updateSlotRect() const;
    // Guards a late answer or timer: the service and the login still live.
    std::function<bool()> liveGuard() const;

    std::unique_ptr<SocketServiceClass> sock_;
    std::string theme_, socketURL_, defaultChannel_, currentGameSlug_, lastSelectedLobby_;
    bool themeRefused_ = false, initRequested_ = false, enabledXmasBoxReward_ = false;
    std::optional<GlobalData> globalConfig_;
    std::optional<AchievementsData> achievements_;
    std::optional<std::string> currentChannel_;
    bool lobbySelected_ = false, waitingForInit_ = false, gameInited_ = false, finished_ = false;
    std::function<void()> startGameCallback_;
    std::optional<GameState> currentGameState_;
    std::optional<std::map<std::string, AvatarData>> avatarData_;
    TaggedListeners<> listeners_;
    TopFrameMaker frameMaker_;
    std::shared_ptr<TopFrame> topFrame_;
    std::shared_ptr<engine::Group> topFrameTarget_;
    std::optional<std::array<double, 4>> slotRect_;
    // Ends with the service; disconnect renews it, so answers of the old
    // login find nothing.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// The linked race service, or null before linkDerbyService.
DerbyService* linkedDerbyService();
// A picture of the race's pack: "derbyevent" + theme + "/" + name.
std::string packPicture(const std::string& name);

}  // namespace channelrace::horse

// Links the race service into the manager its callers reach.
void linkDerbyService();

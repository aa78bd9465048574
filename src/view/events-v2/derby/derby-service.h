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
#include "src/view/derby/derbyManager.h"
#include "src/view/events-v2/channelrace/channel-competition.h"
#include "src/view/events-v2/derby/derby-d.h"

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
class DerbyService : public DerbyManager::Work, public ChannelCompetition {
public:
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
    static constexpr std::int64_t kResultDelayMs = 2000, kBannerMs = 3000;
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
    void setLobby(const std::string& gameSlug, const std::string& lobbyId) override;
    // Inside the running slot without a lobby the slot reloads instead.
    void callStartGame() override;
    void startMatch(double secondsToGameStart);
    void stopMatch();
    void stopGame() override;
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
    const std::optional<AchievementsData>& getAchievementData() const { return achievements_; }

    const std::shared_ptr<TopFrame>& topFrame() const { return topFrame_; }

    // The intents of the race channel.
    void onSync(const nlohmann::json& p) override;
    void onInit(const nlohmann::json& p) override;
    void onStats(const nlohmann::json& p) override;
    void onFinish(const nlohmann::json& p) override;

private:
    void showDisconnectBanner(const std::string& reason) override;
    void requestLobbies(const std::string& gameSlug, std::function<void()> onError);
    void requestAvatarData(const GameState& state);
    void setGameState(GameState state);
    void showTopFrame();
    void clearTopFrame();
    void showResult();

    std::string theme_, lastSelectedLobby_;
    bool themeRefused_ = false, enabledXmasBoxReward_ = false;
    std::optional<GlobalData> globalConfig_;
    std::optional<AchievementsData> achievements_;
    std::optional<GameState> currentGameState_;
    std::optional<std::map<std::string, AvatarData>> avatarData_;
    TopFrameMaker frameMaker_;
    std::shared_ptr<TopFrame> topFrame_;
    std::optional<std::array<double, 4>> slotRect_;
};

// The linked race service, or null before linkDerbyService.
DerbyService* linkedDerbyService();
// A picture of the race's pack: "derbyevent" + theme + "/" + name.
std::string packPicture(const std::string& name);

}  // namespace channelrace::horse

// Links the race service into the manager its callers reach.
void linkDerbyService();

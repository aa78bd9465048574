#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "engine/core/Handle.h"
#include "src/manager/recordedCalls.h"
#include "src/view/events-v2/rivozadiravi2/competition-records.h"
#include "utils/events.h"

class SocketIOClass;
class OverlayParams;

namespace competition {
struct StatusFrame;
struct GameFrame;
}  // namespace competition

// The one object behind the team competitions: it learns the scenario from
// the server, keeps the competition socket, turns its frames into the
// current game and tells the scenario displays through its events. The
// calls from outside (init, reset, the overlay action) are also kept in
// `calls` for the registry's tests.
class Rivozadiravi2Service : public RecordedCalls {
public:
    using EventId = EventEmitter::EventId;
    using TeamRef = std::shared_ptr<CompetitionTeam>;

    // The event kinds, created in this order.
    struct EventTypes {
        EventId GAME_UPDATE, TEAM_ADDED, USER_UPDATE, USER_ADDED, STATUS_QUALIFYING, STATUS_MATCHING, STATUS_PAID,
            STATUS_RUNNING, STATUS_PENDING, GAME_START_COUNTDOWN, GAME_FINISHED, GAME_RESET;
    };
    static constexpr const char* kInitialData = "rivozadiravi2/initial";
    static constexpr const char* kGetAvatar = "rivozadiravi2/getAvatarData";
    static constexpr int kPending = 3;
    static constexpr int kFinished = 3;
    static constexpr std::int64_t kResumeHeartbeatMs = 2800;
    static constexpr std::int64_t kRequalifyMs = 12000;

    Rivozadiravi2Service();
    ~Rivozadiravi2Service();

    // The live event record, on every rebuild of the event list.
    void init(const nlohmann::json& event);
    // Applies an answer of "rivozadiravi2/initial" for that record.
    void applyInitialData(const nlohmann::json& reply, const nlohmann::json& outputData);
    void reset();
    bool isActive() const { return initialData_ != nullptr; }
    bool isVisible() const;
    void startHiddenMode() { connect(); }
    void connect();
    void quit();

    // Each answers whether the command went out (false while not connected).
    bool requestStatusAsync();
    bool bet(bool betState);
    bool cancelBet();
    bool collectReward();

    EventTypes EventType{};
    engine::Handle addEventListener(EventId id, EventEmitter::Observer fn) { return events_.observe(id, std::move(fn)); }
    void removeEventListener(engine::Handle handle) { events_.unobserve(handle); }
    const EventEmitter& events() const { return events_; }

    void forceUnknownState();
    void resetCurrentGame();

    std::string getScenario() const;
    nlohmann::json getScenarioConfigValue(const std::string& key);
    std::string getScenarioAssetPath();
    double getScenarioCurrency();
    nlohmann::json getConfig() const;
    std::optional<int> getCurrentUserStatus() const { return currentUserStatus_; }
    const std::optional<CompetitionGame>& getCurrentGame() const { return currentGame_; }
    CompetitionUserRef getCurrentGameUser() const { return currentUser_; }
    const std::optional<std::vector<CompetitionCoin>>& getCurrentCoinStates() const { return coinStates_; }
    double getGameAmount() const;
    const std::optional<std::vector<StepReward>>& getGameStepRewards() const { return stepRewards_; }
    CompetitionUserRef getUser(const std::string& userId) const;
    TeamRef getTeam(const std::string& teamId) const;
    const std::vector<TeamRef>& teams() const { return teams_; }
    std::vector<CompetitionUserRef> getTeamUsersByPlace() const;
    double getSecondsTillGameStart() const;
    double getSecondsTillGameEnd() const;
    bool isGameStarted() const { return getSecondsTillGameStart() <= 0; }
    bool isInGameVisible() const { return inGameVisible_; }
    void setInGameVisibility(bool state);
    const std::string& socketURL() const { return socketURL_; }
    std::optional<std::int64_t> nextInitTime() const { return nextInitTime_; }
    bool hasSocket() const { return socket_ != nullptr; }
    // How many times the socket told it was connected; a view that greyed its
    // buttons for a command learns from a change that the command may be lost.
    std::uint64_t connections() const { return connections_; }

    // The overlay by its name inside the scenario's folder, once the
    // scenario's pack is there; names the scenario does not open are refused.
    void showScenarioOverlay(const std::string& name);
    void showScenarioOverlay(const std::string& name, const nlohmann::json& params,
                             std::function<void()> closeCallback);
    void showRewardOverlay(double place, double score, double reward,
                           const std::optional<std::vector<StepReward>>& additionalRewards);

    // One binary frame of the socket, its first byte included.
    void handleFrame(const std::string& bytes);

private:
    EventEmitter events_;
    std::string socketURL_;
    std::shared_ptr<SocketIOClass> socket_;
    std::shared_ptr<const nlohmann::json> initialData_;
    std::optional<std::int64_t> nextInitTime_;
    std::string configScenario_;
    std::shared_ptr<const nlohmann::json> scenarioConfig_;
    std::optional<int> currentUserStatus_;
    CompetitionUserRef currentUser_;
    std::optional<CompetitionGame> currentGame_;
    std::optional<std::vector<StepReward>> stepRewards_;
    std::optional<std::vector<CompetitionCoin>> coinStates_;
    std::string gameAmount_;
    std::vector<TeamRef> teams_;
    // Every held user in place order, each with its rank in the team lists
    // (teams in order, then arrival), which breaks ties of progress. Built
    // again when users came since; emptied with the teams, which hold the
    // records.
    struct Placed {
        CompetitionUser* user = nullptr;
        std::size_t rank = 0;
    };
    std::vector<Placed> byPlace_;
    bool placesStale_ = true;
    bool inGameVisible_ = false;
    std::uint64_t connections_ = 0;
    engine::Handle countdownTimer_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);

    const nlohmann::json& config();
    bool configFlag(const char* key);
    double configNumber(const char* key);
    std::string socketAddress() const;
    bool send(const nlohmann::json& command);
    void onStatus(const competition::StatusFrame& frame);
    void onGame(const competition::GameFrame& frame);
    void armCountdown(double start);
    void afterFinish();
    void lookUpAvatars(const std::string& ids);
    // askedIds: the space-separated players of the request.
    void onAvatars(const nlohmann::json& reply, const std::string& askedIds);
    void giveEmptyAvatars();
    // After an update of user, whose place was numberedPlace before the
    // frame: places 1, 2, 3 ... in the order of getTeamUsersByPlace(). Only
    // that user moves, so a frame of many users costs no sort for each.
    void renumberPlaces(const CompetitionUser& user, double numberedPlace);
};

extern engine::Global<Rivozadiravi2Service> Rivozadiravi2;

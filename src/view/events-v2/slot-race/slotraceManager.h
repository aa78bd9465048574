#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Handle.h"
#include "engine/display/Forward.h"
#include "src/manager/slotRaceManager.h"
#include "src/manager/taggedListeners.h"
#include "src/view/events-v2/rivozadiravi2/competition-records.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/slotRaceSetup.h"

class SocketServiceClass;

namespace channelrace::slot {

class Player;

// The slot race: before a slot game the player picks a race lobby (or
// resumes a running race), then the race runs on the race channel socket
// ("ruzuvoraveda.ri"): the server's places and progress move the racers'
// markers, a join simulation counts the racers in before the countdown, and
// a finish brings the result, the clearing and the next wait. The flag
// count and ladder follow the initial data and the pushes.
class SlotRace : public SlotRaceManager::Work {
public:
    static constexpr const char* INIT = "slot-race/initialData";
    static constexpr const char* LOBBIES = "slot-race/lobbies";
    static constexpr const char* SETLOBBY = "slot-race/setLobby";
    static constexpr const char* QUIT = "slot-race/quitGame";
    static constexpr const char* AVATAR = "slot-race/getAvatarData";
    static constexpr const char* RESUMEGAME = "slot-race/continueGame";
    static constexpr const char* kEntryPoint = "ruzuvoraveda.ri";
    static constexpr const char* kLobbySelect = "src.view.events-v2.slot-race.lobby-select-layer";
    static constexpr const char* kResumeGame = "src.view.events-v2.slot-race.resume-game-layer";
    static constexpr const char* kStatusLayer = "src.view.events-v2.slot-race.status-layer";
    static constexpr const char* kResultBanner = "src.view.events-v2.slot-race.raceResultNotification";
    static constexpr const char* kWaitingBanner = "src.view.events-v2.slot-race.waitingForPlayersNotification";
    static constexpr const char* kCountDownBanner = "src.view.events-v2.slot-race.raceCountDownNotification";
    static constexpr std::int64_t LOBBY_WAIT = 5000, kJoinTickMs = 500, kCountDownDelayMs = 200;
    // A racer's place on the track from its stats record, 0 to 100.
    static double raceProgressOf(const nlohmann::json& racer);
    static constexpr double kJoinChance = 0.3;

    SlotRace();
    ~SlotRace() override;

    // SlotRaceManager::Work
    void init(const nlohmann::json& config) override;
    bool isActive() const override { return active_; }
    bool isInRace() const override { return currentChannel_.has_value(); }
    void prepareRace(const std::string& gameSlug, std::function<void()> onContinue) override;
    void showStatus() override;
    void setFlags(const nlohmann::json& flags, const nlohmann::json& steps) override;
    void stopRace() override;
    void reset() override;
    std::shared_ptr<RaceFrame> createTrack(engine::Group& parent) override;
    // Fits the track around the slot's rectangle.
    void onSlotStarted(double x, double y, double w, double h) override;

    // The preparation's steps.
    void loadAssetsFromServer(std::function<void()> callback, std::function<void()> errorCallback = {});
    void startRaceLobby(const std::string& gameSlug, std::function<void()> onContinue);
    void showResumeGame(std::function<void(bool)> callback);
    void showLobbySelect(const nlohmann::json& offers, std::function<void(std::optional<std::string>)> callback);
    void setLobby(const std::string& gameSlug, const std::string& lobby, std::function<void()> onContinue);
    void quitGame(const std::string& gameSlug, std::function<void()> onQuit);
    void startSocketService();

    // The race.
    void setTrackDisplay(const std::shared_ptr<engine::Group>& displayGroup,
                         const std::shared_ptr<engine::DisplayObject>& track);
    void startGameTimer();
    void showRaceResult(const nlohmann::json& result);
    void showWaitingForPlayers();
    void showCountDown();

    const std::string& getTheme() const override { return theme_; }
    double getFlagCount() const { return flagCount_; }
    const nlohmann::json& getFlagList() const { return flagList_; }
    void addUpdateListener(const std::string& tag, std::function<void()> fn) { updateListeners_.add(tag, std::move(fn)); }
    void removeUpdateListener(const std::string& tag) { updateListeners_.remove(tag); }
    bool hasUpdateListener(const std::string& tag) const { return updateListeners_.has(tag); }
    void setPlayerJoinListener(std::function<void(int, int)> fn) override { joinListener_ = std::move(fn); }
    void removePlayerJoinListener() override { joinListener_ = {}; }

    std::shared_ptr<Player> getUserStatus(const std::string& userId) const;
    // The marker table; userStatuses is the same operation under its other name.
    const std::map<std::string, std::shared_ptr<Player>>& getPlayers() const { return racers_; }
    const std::map<std::string, std::shared_ptr<Player>>& userStatuses() const { return getPlayers(); }
    int totalConnectedPlayerCount() const { return totalCount_; }
    int connectedPlayerCount() const { return joinedCount_; }
    bool isConnected() const { return connected_; }
    void clear() { active_ = false; }
    void cleanupOldUsers(const nlohmann::json& userIds);

    SocketServiceClass& socketService() { return *socketService_; }
    const std::optional<std::string>& currentChannel() const { return currentChannel_; }
    std::optional<bool> inLobby() const { return inLobby_; }
    const std::string& socketHost() const { return socketHost_; }
    std::optional<std::int64_t> startTime() const { return startTime_; }
    const std::shared_ptr<engine::DisplayObject>& trackView() const { return trackView_; }

    // The intents of the race channel.
    void onConnect();
    void onJoin(const nlohmann::json& p);
    void onLeave(const nlohmann::json& p);
    void onInit(const nlohmann::json& p);
    void onStats(const nlohmann::json& p);
    void onFinish(const nlohmann::json& p);
    void onSync(const nlohmann::json& p);

private:
    enum class Places { Provisional, AsSent };
    void notifyUpdate();
    void forgetConnection();
    void clearRacers();
    void updateRacers(const nlohmann::json& teams, bool skipAvatarLoading, Places places, bool forceRank);
    void sortDrawOrder();
    void putOnTrack(const std::shared_ptr<Player>& marker);
    void joinAll();
    void requestAvatars();
    void stopJoinTimer();
    std::int64_t serverNowMs() const;
    // A banner shown forced after the current one goes.
    void showBanner(const char* path, const nlohmann::json& data);

    bool active_ = false, initRequested_ = false, themeRefused_ = false;
    std::string theme_, socketHost_, defaultChannel_;
    double flagCount_ = 0;
    nlohmann::json flagList_ = nlohmann::json::array();
    bool connected_ = false;
    std::optional<std::string> currentChannel_;
    std::optional<bool> inLobby_;
    std::map<std::string, std::shared_ptr<Player>> racers_;
    int totalCount_ = 0, joinedCount_ = 0;
    std::optional<std::int64_t> startTime_, joinTime_;
    engine::Handle joinTimer_;
    int joinTick_ = 0, joinSteps_ = 0;
    std::shared_ptr<engine::Group> trackGroup_;
    std::shared_ptr<engine::DisplayObject> trackView_;
    TaggedListeners<> updateListeners_;
    std::function<void(int, int)> joinListener_;
    std::unique_ptr<SocketServiceClass> socketService_;
    // Ends with the manager; the login's own token guards each timer too.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// The linked slot race, or null before linkSlotRaceManager.
SlotRace* linkedSlotRace();
// The pack the slot race's views draw from: "eventslotrace" + theme.
SlotRaceSetup packSetup();
// The entries of a "slot-race/getAvatarData" answer by user id.
std::map<std::string, AvatarData> avatarEntries(const nlohmann::json& reply);

}  // namespace channelrace::slot

// Links the slot race into the manager its callers reach.
void linkSlotRaceManager();

#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "engine/core/Handle.h"
#include "src/manager/recordedCalls.h"
#include "src/manager/taggedListeners.h"
#include "src/view/jackpot-journey/journeyRecords.h"

// The jackpot journey: the map records built from the pack's map file and
// merged from the seven "journey3/..." services and the pushes, the running
// journey's countdown (tied to the login) with its refetch, the event bus of
// the journey views, the slot start and the feature's overlays. Calls from
// the start-up, the heartbeat's rows and the teasers are also recorded in
// `calls`.
class JackpotJourneyManager : public RecordedCalls {
public:
    using Callback = std::function<void()>;
    using Listener = std::function<void(const std::string& event, const nlohmann::json& data)>;
    using TasksCallback = std::function<void(const std::vector<journey::TaskVO>& tasks)>;

    static constexpr const char* kMapFile = "jackpotjourney/maps/mapConfigs.json";
    static constexpr const char* kPack = "jackpot-journey";
    static constexpr const char* kMapSelection = "src.view.jackpot-journey.layers.map-selection";
    static constexpr const char* kHelp = "src.view.jackpot-journey.layers.help.overlayStart";
    static constexpr const char* kEndJourney = "src.view.jackpot-journey.layers.end-journey";
    static constexpr std::int64_t kTickMs = 1000, kRefetchSpreadMs = 2500;

    JackpotJourneyManager();
    ~JackpotJourneyManager();

    bool isFeatureEnabled() const;
    // The player's level reaches `jackpotjourney.minLevel`.
    bool hasLevelReached() const;
    // Its game-view event, made anew at each call.
    nlohmann::json getInGameEventConfig() const;

    // Reads the map file (the fallback names without it), then fetches the journey.
    void init(Callback onDone = {}, Callback onError = {});
    // One player's journey: the records, the names and the countdown go.
    void reset();

    // --- Services (all but the get silent before the first journey) --------
    void serverJourneyGet() { serverJourneyGet({}, {}); }
    void serverJourneyGet(Callback onDone, Callback onError);
    // onError: the request failed (after the bail-out, when jokers lacked).
    void serverJourneyStart(Callback onDone = {}, Callback onError = {});
    void serverJourneyExpireUnlock(Callback onDone = {}, Callback onError = {});
    void serverJourneyNodeTasksGet(const nlohmann::json& nodeSlug, TasksCallback onDone = {});
    // onError (of these three): the request failed or its reply held no data.
    void serverJourneyNodeTaskCollect(const nlohmann::json& nodeSlug, const std::string& taskId, Callback onDone = {},
                                      Callback onError = {});
    void serverJourneyNodeTaskFinish(const nlohmann::json& nodeSlug, const std::string& taskId,
                                     Callback onError = {});
    void serverJourneyNodeRewardCollect(const nlohmann::json& nodeSlug, Callback onDone = {}, Callback onError = {});

    // --- Merges ---------------------------------------------------------------
    void updateJourneyFromServer(const nlohmann::json& data);
    void createJourneyFromConfig(const nlohmann::json& maps);
    void updateTasks(const nlohmann::json& nodeSlug, const nlohmann::json& updates);
    void updateStars(const nlohmann::json& nodeSlug, const nlohmann::json& starsAchieved);

    // --- The current map --------------------------------------------------------
    std::string getMapStatus() const;
    double getStarsCollected() const;
    double getStarsTotal() const;
    std::size_t getNodeTotal() const;
    const journey::MapVO* getCurrentMapVO() const;
    const journey::MapVO* getMapVOByName(const std::string& name) const;
    const std::string& getActiveMapName() const { return activeMapName_; }
    const std::vector<std::string>& getMapNames() const { return mapNames_; }
    const journey::NodeVO* getNodeBySlug(const nlohmann::json& nodeSlug) const;
    const std::vector<journey::TaskVO>* getTasksByNodeSlug(const nlohmann::json& nodeSlug) const;
    const journey::TaskVO* getTaskByNodeSlugAndTaskId(const nlohmann::json& nodeSlug, const std::string& taskId) const;
    const journey::NodeVO* getRunningNodeByGameSlug(const std::string& gameSlug) const;
    const journey::NodeVO* getFirstRunningNode() const;
    double getPriceToFinishTask() const;
    double getPriceToUnlockMap() const;
    // Seconds left of the running journey (0 or less when none is left).
    double getExpireIn() const { return eventTimer_; }
    bool isFeatureLoaded() const { return hasData_; }
    bool isCountingDown() const { return static_cast<bool>(tick_); }

    void setGameVisible(bool state);
    bool isInGameAndVisible() const { return gameVisible_; }
    // Fetches the journey, then starts the running game node with the fewest collected stars.
    void autoStartGame();
    void startSlot(const std::string& gameSlug);

    void showMapSelectionOverlay();
    void showInfoLayer();
    void showEndJourneyOverlay();

    // --- The views' event bus -------------------------------------------------
    // A key to remove the listener with.
    int addListenerCallback(Listener fn);
    void removeListenerCallback(int key);
    void removeAllListenerCallback() { listeners_.clear(); }
    void updateListenerCallBack(const std::string& event, const nlohmann::json& data);

private:
    journey::MapVO* currentMap();
    journey::NodeVO* nodeOf(const nlohmann::json& nodeSlug);
    void request(const char* service, const nlohmann::json& body, std::function<void(const nlohmann::json&)> onReply,
                 std::function<void(const nlohmann::json&)> onFailure);
    // A refused spend or start: a lack of jokers gives way to the joker bail-out,
    // any other refusal shows the generic server error.
    static void answerRefusal(const nlohmann::json& reply, Callback onClosed = {});
    static std::function<void(const nlohmann::json&)> merging(const char* event, Callback onDone,
                                                              bool needsData = false);
    void startCountdown();
    void stopCountdown();
    void tick();
    void openAfterPack(const char* overlay, Callback before = {});

    std::map<std::string, journey::MapVO> maps_;
    std::vector<std::string> mapNames_;
    std::string activeMapName_;
    bool hasData_ = false;
    double eventTimer_ = 0;
    engine::Handle tick_, refetch_;
    TaggedListeners<const std::string&, const nlohmann::json&> listeners_;
    int nextListener_ = 0;
    bool gameVisible_ = false;
};

extern engine::Global<JackpotJourneyManager> jackpotJourneyManager;

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"
#include "utils/JsonBox.h"

// The second-generation road to vegas: the one owner of the player's journey
// state (`journeyData` of the "journey2/" services), its queries, the
// services that replace or merge it, the progress push, the paid restart and
// the feature's entry. Stage numbers and task ids arrive as map keys (text)
// and as values (numbers); every lookup compares their numbers. A task number
// counts from 1 within its stage. Queries hand out the held records
// themselves, and answer their "none" value when the state or a field is
// missing. The entry, the loads and the push are also recorded in `calls`.
class RoadToVegasManager : public RecordedCalls {
public:
    using Callback = std::function<void()>;
    // Ranking rows, or null for none (a failure, or a reply without data).
    using RowsCallback = std::function<void(const nlohmann::json& rows)>;

    static constexpr const char* kIndexService = "journey2/index";
    static constexpr const char* kLockScreen = "src.view.roadtovegasv2.lockscreen";
    static constexpr const char* kSplash = "src.view.roadtovegasv2.splash";
    static constexpr const char* kMapOverlay = "src.view.roadtovegasv2.overlay";
    static constexpr const char* kSplashSetting = "zado2vizovv2_splash_enabled";

    static constexpr int TASK_STATUS_HOLD = 0, TASK_STATUS_RUN = 1, TASK_STATUS_COMPLETED = 2,
                         TASK_STATUS_COLLECTED = 3;
    static constexpr int kCompleted = TASK_STATUS_COMPLETED, kCollected = TASK_STATUS_COLLECTED;
    static constexpr int GOAL_HOLD = 0, GOAL_COMPLETED = 1, GOAL_COLLECTED = 2;
    static constexpr const char* FILTER_NONE = "none";
    static constexpr const char* FILTER_LEADER_BOARD = "leaderboard";
    static constexpr const char* FILTER_TOP_PLAYER = "topplayer";
    static constexpr const char* FILTER_ID_SEASON = "season";
    static constexpr const char* FILTER_ID_CLUSTER = "clusters";
    static constexpr const char* FILTER_ID_STAR = "starData";
    // A restart that was paid for is not given up after one failing reset.
    static constexpr int kPaidResetAttempts = 4;
    static constexpr std::int64_t kPaidResetRetryMs = 3000;

    RoadToVegasManager() : RecordedCalls("roadToVegasManager") {}

    // --- Switches and settings -----------------------------------------------
    // The edition's flag: "journeyV2EventTolvane", "journeyV2EventPennacor"
    // (also the Zentrix edition), else "journeyV2Event".
    bool isFeatureEnabled() const;
    // `roadtovegas.minLevel`, 8 without it.
    double getMinLevel() const;
    bool userHasLevel() const;
    bool getSplashEnabled() const;
    void setSplashEnabled(bool value);
    // The theme's pack suffix, kept once found; "" in most editions.
    std::string featurePrefix();

    // --- Presence and the running task -------------------------------------------
    bool hasData() const;
    // A state is held and its `journey` is not false: the player has a run.
    bool isJourneyEnabled() const;
    bool isGameRestartState() const { return isJourneyEnabled(); }
    // Both `activeTask` and `progress` are records.
    bool hasActiveTask() const;
    // The active task record; null without one.
    const nlohmann::json* getActiveTask() const;
    const nlohmann::json* getTaskProgress() const;
    // The running task's completion, 4 decimals, within 0..1.
    double getTaskProgressPercent() const;
    std::optional<std::int64_t> getActiveStageId() const;
    bool isRunning(std::int64_t stage) const;

    // --- The run -------------------------------------------------------------------
    std::int64_t getOverallStars() const;     // 0 without a run
    std::int64_t getOverallMaxStars() const;  // 90 without a run
    std::int64_t myStartTime() const;
    std::int64_t startJounreyTime() const;
    std::int64_t endJounreyTime() const;
    // The 30 spots of the map (fractions of the image), stage 1 first.
    static const std::vector<std::pair<double, double>>& getItemPositions();
    // `journey.jackpot`; null without a run record.
    const nlohmann::json* getJackpotConfig() const;

    // --- Stages and tasks --------------------------------------------------------------
    std::int64_t getStageCount() const;
    // The stage record with `stageId` written into it; null when unknown.
    const nlohmann::json* getStage(std::int64_t stage) const;
    bool hasStage(std::int64_t stage) const { return getStage(stage) != nullptr; }
    bool isStartable(std::int64_t stage) const;
    std::int64_t getTaskCountByStage(std::int64_t stage) const;
    std::optional<std::int64_t> getTaskIdByStageAndTaskNr(std::int64_t stage, std::int64_t taskNr) const;
    // The active task when its id matches, else the task record with
    // `taskId` written into it; null when unknown.
    const nlohmann::json* getTaskById(std::int64_t taskId) const;
    std::optional<std::int64_t> getTaskStatus(std::int64_t taskId) const;
    std::optional<std::int64_t> getStatusByStageAndTaskNr(std::int64_t stage, std::int64_t taskNr) const;
    bool isStarHold(std::int64_t stage, std::int64_t taskNr) const;
    bool isStarRunning(std::int64_t stage, std::int64_t taskNr) const;
    bool isStarCompleted(std::int64_t stage, std::int64_t taskNr) const;
    bool isStarCollected(std::int64_t stage, std::int64_t taskNr) const;
    int getCollectedStars(std::int64_t stage) const;
    // The stage's tasks that are completed (2) or collected (3); 0 for a
    // stage that is unknown or none.
    int getCompletedAndCollectedStars(std::optional<std::int64_t> stage) const;
    bool isStageFinished(std::int64_t stage) const;
    bool hasCollectableStarsByStageId(std::int64_t stage) const;
    bool hasCollectAbleStars() const;
    const nlohmann::json* getStartableTaskByStage(std::int64_t stage) const;
    // The task that stands for the stage on the map: the active one, else
    // the first running, the first held, the last completed, the last
    // collected.
    const nlohmann::json* getActiveTaskByStage(std::int64_t stage) const;
    std::optional<std::string> getTaskSlotSlugByTaskId(std::int64_t taskId) const;
    bool hasTaskSlotSlugByTaskId(std::int64_t taskId) const { return getTaskSlotSlugByTaskId(taskId).has_value(); }
    double getGoalValueByTaskId(std::int64_t taskId) const;  // -1 when missing
    struct Reward {
        std::string reward;
        double value = 0;
    };
    Reward getRewardByTaskId(std::int64_t taskId) const;

    // --- Star goals and month winners ----------------------------------------------
    // A new list of the definitions of `config.starGoals`; null without them.
    nlohmann::json getStarGoals() const;
    const nlohmann::json* getCollectAbleStarGoal() const;
    bool isStarGoalCollectAble() const { return getCollectAbleStarGoal() != nullptr; }
    // Seconds from the run's start to the goal's collected state; 0 when none.
    std::int64_t getStarGoalTime(double goal) const;
    const nlohmann::json* getMonthWinnerData() const;

    // --- Ranking ---------------------------------------------------------------------
    // The filter groups of the ranking screens; null without a `config`.
    nlohmann::json getFilterData(const std::string& filter) const;
    // A ranking reply's rows, by rank (ranks that are no numbers last).
    static nlohmann::json rankingRows(const nlohmann::json& journeyData);

    // --- Listeners and resets ----------------------------------------------------------
    // Registrations are keyed by their owner; one owner may register twice.
    void addListenerCallback(const void* owner, Callback callback);
    // Removes every registration of the owner.
    void removeListenerCallback(const void* owner);
    std::size_t listenerCount() const { return listeners_.size(); }
    void unlockTopbar() { notifyListeners(); }
    // The logout: forgets the player's journey without notifying.
    void reset();
    void clear();

    // Merges a partial state into the held one (nothing without a state).
    void merge(const nlohmann::json& partial);

    // --- Services ("journey2/...") ----------------------------------------------------
    // Replaces the state and notifies, then onLoaded; a failure calls nothing
    // back. A reply after the player's logout is dropped.
    void loadJourney(std::function<void()> onLoaded = {});
    void startJourney(Callback callback = {});
    void startTask(std::int64_t taskId, Callback callback = {});
    void forceStartTask(std::int64_t taskId, Callback callback = {});
    void cancelTask(std::int64_t taskId, Callback callback = {});
    // Collects the stage's completed tasks (the call is made with none, too).
    void collectTasks(std::int64_t stage, Callback callback = {});
    void collectStarGoal(const nlohmann::json& starGoalId, Callback callback = {});
    void collectRanking(const nlohmann::json& goal, const nlohmann::json& cluster, Callback callback = {});
    void getRanking(const nlohmann::json& season, const nlohmann::json& cluster, const nlohmann::json& goal,
                    const nlohmann::json& page, const nlohmann::json& limit, RowsCallback callback);
    void getTopPlayer(const nlohmann::json& cluster, const nlohmann::json& goal, const nlohmann::json& page,
                      const nlohmann::json& limit, RowsCallback callback);
    void getProgressRoadToVegas();

    // --- Restart -------------------------------------------------------------------------
    std::string getRestartRtvShopId() const;
    double getRestartChipPrice() const;
    bool getRoadToVegasResetReal() const;
    std::string getRestartPrice() const;
    void loadRestartRtvShopItem(Callback callback);
    // The store purchase, then the reset; a cancelled purchase calls nothing.
    void purchaseRtvRestart(Callback callback = {});
    void purchaseRtvRestartByChips(Callback callback = {});

    // --- Push, banners and entry -----------------------------------------------------------
    // A push "journey2": merge and notify; with `reload` the state is loaded
    // again, and the star banner shows when the active stage gained stars.
    void updateTaskProgress(const nlohmann::json& payload);
    void showGetStarNotificationBar();
    // The info banner of the running task; answers whether a task runs.
    bool showCurrentInfoNotificationBar();
    // The lock screen below the minimum level; else, with a state, the
    // packs, then the splash or the map on the tab (1 map, 2 ranking list,
    // 3 top players, 4 help).
    void showRoadToVegas(std::optional<int> tabIndex = std::nullopt);

    // The held journey state, null while none (tests set it directly).
    mutable JsonBox journeyState;
    int resets = 0;

private:
    struct Listener {
        const void* owner;
        Callback callback;
    };
    std::vector<Listener> listeners_;
    std::optional<std::string> prefix_;

    void notifyListeners();
    void replace(const nlohmann::json& journeyData);
    // The task's entry in the state's task list (with `taskId` written
    // into it), whether or not it is the active task; null when unknown.
    const nlohmann::json* listedTask(std::int64_t taskId) const;
    // The record holding the task's `field` (goal, reward, preConditions): the one
    // getTaskById answers, else the listed entry.
    const nlohmann::json* taskTerms(std::int64_t taskId, const char* field) const;
    // A merge service: merge and notify on success, the callback either way.
    void mergeService(const char* name, const std::function<void(std::function<void(const nlohmann::json&)>,
                                                                 std::function<void(const nlohmann::json&)>)>& call,
                      Callback callback);
    // "journey2/reset"; a paid one is retried before it is reported.
    void restartByReset(Callback callback, bool paid, int attempt = 1);
    void openFeature(std::optional<int> tabIndex);
};

extern engine::Global<RoadToVegasManager> roadToVegasManager;

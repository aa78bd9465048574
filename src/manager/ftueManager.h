#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "engine/core/Handle.h"
#include "src/manager/recordedCalls.h"

class TweenGroup;

// The first-time treasure path. The server owns its state: the manager keeps
// the last state sent, counts its time down once a second, calls the path's
// services, applies pushed task progress and tells its listeners (the
// teasers and the path's screen) what changed through named events. It never
// sets a status of its own. The service calls are recorded (`calls`).
class FtueManager : public RecordedCalls {
public:
    // Event statuses.
    static constexpr const char* STATUS_LOCKED = "locked";
    static constexpr const char* STATUS_UNLOCKED = "run";
    static constexpr const char* STATUS_EXTEND = "resettable";
    static constexpr const char* STATUS_COLLECTABLE = "collectable";
    // Stage statuses ("run" is shared with the event).
    static constexpr const char* STATUS_HOLD = "hold";
    static constexpr const char* STATUS_RUN = "run";
    static constexpr const char* STATUS_COMPLETED = "completed";
    static constexpr const char* STATUS_COLLECTED = "collected";
    // Listener events.
    static constexpr const char* CALLBACK_UPDATE_DATA = "updateData";
    static constexpr const char* CALLBACK_SHOW_TASK = "showTaskReward";
    static constexpr const char* CALLBACK_HIDE_ALL_LAYERS = "hideAllLayers";
    static constexpr const char* CALLBACK_SHOW_CHEST_REWARD = "showChestReward";
    static constexpr const char* CALLBACK_UPDATE_TASK_PROGRESS = "updateTaskProgress";
    static constexpr const char* CALLBACK_TASK_PROGRESS = CALLBACK_UPDATE_TASK_PROGRESS;
    static constexpr const char* CALLBACK_SHOW_STAGE_COMPLETE = "showStageComplete";
    static constexpr const char* CALLBACK_SHOW_FINISH_OVERLAY = "showStageFinish";
    static constexpr const char* CALLBACK_UPDATE_PATH = "updatePath";
    static constexpr const char* CALLBACK_CAM_NEXT_MOVE = "camNextMove";
    static constexpr const char* CALLBACK_SHOW_UNLOCK = "showUnlock";
    static constexpr const char* CALLBACK_SHOW_EXTEND = "showExtend";
    static constexpr const char* CALLBACK_SHOW_STAGE_RAYS = "showStageRays";
    static constexpr const char* CALLBACK_TIME_OUT = "timeOut";
    static constexpr const char* CALLBACK_HIDE_FTUE_OVERLAY = "hideFtueOverlay";

    static constexpr const char* kGetService = "treasurepath/get";
    static constexpr const char* kUnlockService = "treasurepath/unlock";
    static constexpr const char* kUnlockPlusService = "treasurepath/unlockPlus";
    static constexpr const char* kResetService = "treasurepath/reset";
    static constexpr const char* kCollectService = "treasurepath/collect";
    static constexpr const char* kOverlay = "src.view.ftue.overlays.overlay";
    static constexpr const char* kNotificationView = "src.view.ftue.notification";
    static constexpr const char* kPack = "ftue";
    static constexpr const char* kFirstRunSetting = "ftue_first_run";
    static constexpr const char* kUnblockSetting = "ftue_unblock_stage";

    // A task of the running stage; the defaults when there is none.
    struct Task {
        std::string title, game;
        std::int64_t id = 0;
        double current = 0, goal = 0, progress = 0;  // progress 0..100
    };
    struct Meta {
        std::int64_t rewardChipsFree = 0, rewardChipsPlus = 0;
    };
    struct Prices {
        std::int64_t unlock = 0, unlockPlus = 0, reset = 0;
    };

    using Callback = std::function<void()>;
    using Listener = std::function<void(const std::string& eventName)>;
    using DataListener = std::function<void(const std::string& eventName, const nlohmann::json& data)>;

    FtueManager();
    ~FtueManager();

    // --- Services (each tied to the login that asked) ----------------------
    // A failure is logged only; callback runs after a reply was applied.
    void serverGetData(Callback callback = {});
    // On success also stores -1 under "ftue_unblock_stage" and sends
    // "showStageRays"; too few jokers close the screen for the bail-out.
    void serverUnlockEvent(Callback callback = {}) { serverUnlockEvent(std::move(callback), {}); }
    void serverUnlockPlusEvent(Callback callback = {}) { serverUnlockPlusEvent(std::move(callback), {}); }
    void serverResetEvent(Callback callback = {}) { serverResetEvent(std::move(callback), {}); }
    // onFailure runs when the service answered with an error (the layers
    // take their buy buttons back).
    void serverUnlockEvent(Callback callback, Callback onFailure);
    void serverUnlockPlusEvent(Callback callback, Callback onFailure);
    void serverResetEvent(Callback callback, Callback onFailure);
    // After the last stage "showStageFinish", else "updatePath",
    // "camNextMove", "showStageRays"; then one heartbeat.
    void serverCollectRewards(Callback callback = {});
    // Applies a reply {data, prices}; either may be missing. "updateData" is
    // sent in every case.
    void updateData(const nlohmann::json& reply);
    // A pushed {stepId, progress, current}: the target stage's first task
    // moves; "updateTaskProgress" is sent. No status changes.
    void updateTaskProgress(const nlohmann::json& payload);
    // The logout: the state, prices and countdown belong to the last player.
    void reset();
    void init() {}

    // --- State --------------------------------------------------------------
    // "" before the first reply.
    const std::string& getEventState() const { return eventState; }
    bool isEventUnlocked() const { return eventState == STATUS_UNLOCKED; }
    bool isEventExtendable() const { return eventState == STATUS_EXTEND; }
    const std::optional<Meta>& getEventMeta() const { return meta_; }
    std::int64_t getUnlockCost() const { return prices_.unlock; }
    std::int64_t getUnlockPlusCost() const { return prices_.unlockPlus; }
    std::int64_t getExtendCost() const { return prices_.reset; }
    // Seconds left of the current period, counted down once a second.
    std::int64_t getExpireIn() const { return expireIn_; }
    bool isFirstRun() const;

    // --- Stages ---------------------------------------------------------------
    // The last stage "run" or "completed"; else {id 0, "hold"}.
    nlohmann::json getRunningStage() const;
    std::int64_t getRunningStageId() const;
    // Null when no stage has the id.
    const nlohmann::json& getStageById(std::int64_t id) const;
    // "hold" for an id no stage has: the map shows such a stage locked.
    std::string getStageStatusById(std::int64_t id) const;
    const nlohmann::json& getChestById(std::int64_t id) const;
    nlohmann::json getRewardsById(std::int64_t id) const;
    // The first "completed" stage; -1 when there is none.
    std::int64_t getAvailableChestId() const;
    std::string getGameSlugByStageId(std::int64_t id) const;
    std::string getRunningGameSlug() const { return getGameSlugByStageId(getRunningStageId()); }
    Task getCurrentTask(std::int64_t taskId = 1) const;
    // Trail segments: 2 * id - 1 running, 2 * id completed, else 1.
    std::int64_t getMapProgress() const;
    std::size_t getMaxStages() const;
    nlohmann::json getCurrentChest() const;
    bool isUnblockedStage(std::int64_t id) const;
    void setUnblockedStage(std::int64_t id);
    // Defaults: "hold", no tasks, an empty chest; a chest without rewards.
    static nlohmann::json createStageVo(std::int64_t id = 0, const std::string& status = STATUS_HOLD);
    static nlohmann::json createStageVo(std::int64_t id, const std::string& status, const nlohmann::json& tasks,
                                        const nlohmann::json& chest);
    static nlohmann::json createChestVo();
    static nlohmann::json createChestVo(const nlohmann::json& rewards);

    // --- View triggers ----------------------------------------------------------
    void showTaskOverlay(std::int64_t stageId);
    void showStageCompleteOverlay();
    void showChestRewards(std::int64_t stageId);
    void showUnlockOverlay();
    void showExtendOverlay();
    void showFinishOverlay() { updateListenerCallBack(CALLBACK_SHOW_FINISH_OVERLAY); }
    void hideAllLayers() { updateListenerCallBack(CALLBACK_HIDE_ALL_LAYERS); }
    void updatePath(std::optional<std::int64_t> progress = std::nullopt);
    // With true the state is reloaded first; a failed reload opens nothing.
    void showMainOverlay(bool doServerRequest = false);
    // The stage-complete banner, unless the screen shows or waits.
    void showStageCompleteNotification();
    void startSlot(const std::string& gameSlug);

    // --- Listeners --------------------------------------------------------------
    // Each call adds an entry: a function added twice is called twice.
    engine::Handle addListenerCallback(Listener fn);
    engine::Handle addListenerCallback(DataListener fn);
    void removeListenerCallback(engine::Handle listener);
    void removeAllListenerCallback() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }
    // Every listener in the order added, each protected: one that fails is
    // skipped and the rest still run.
    void updateListenerCallBack(const std::string& eventName);
    void updateListenerCallBack(const std::string& eventName, const nlohmann::json& data);

    std::string eventState;  // tests set it

private:
    void applyData(const nlohmann::json& data);
    void restartCountdown(std::int64_t seconds);
    void countdownEnded();
    // The reload without its record, for the openings that reload first.
    void loadState(Callback callback);
    void request(const char* service, std::function<void(const nlohmann::json&)> onSuccess, bool bailOut,
                 Callback onFailure = {});
    void afterUnlock(const nlohmann::json& reply, const Callback& callback);

    std::unique_ptr<nlohmann::json> steps_;  // always an array
    std::optional<Meta> meta_;
    Prices prices_;
    std::int64_t expireIn_ = 0;
    std::shared_ptr<TweenGroup> tweens_;
    engine::Handle countdown_{};
    std::map<std::uint64_t, DataListener> listeners_;
    // A reload asked while one is on its way joins it: every asker's callback
    // runs on that one answer. Tied to the login that asked.
    struct PendingGet {
        std::weak_ptr<const void> session;
        std::vector<Callback> callbacks;
    };
    std::optional<PendingGet> pendingGet_;
};

extern engine::Global<FtueManager> ftueManager;

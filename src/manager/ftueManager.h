#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "engine/core/Handle.h"
#include "src/manager/recordedCalls.h"

// The first-time treasure path. Until it is built each call is recorded and
// logged; what it offers the teasers (the state of the last server answer,
// its countdown and the listeners) works already.
class FtueManager : public RecordedCalls {
public:
    static constexpr const char* STATUS_LOCKED = "locked";
    static constexpr const char* STATUS_UNLOCKED = "run";
    static constexpr const char* STATUS_EXTEND = "resettable";
    static constexpr const char* STATUS_COLLECTABLE = "collectable";
    static constexpr const char* CALLBACK_UPDATE_DATA = "updateData";
    static constexpr const char* kGetService = "treasurepath/get";

    static constexpr const char* CALLBACK_TASK_PROGRESS = "updateTaskProgress";
    // The running stage's first task; empty values when there is none.
    struct Task {
        std::string title, id, game;
        double current = 0, goal = 0, progress = 0;  // progress 0..100
    };

    using Listener = std::function<void(const std::string& eventName)>;
    using Reply = std::function<void(const nlohmann::json&)>;
    // Posts a service with the player's ids; linked at start-up
    // (linkStandInServices), since the service wire lies above this manager.
    std::function<void(const std::string& path, Reply onReply, std::function<void()> onError)> post;

    FtueManager() : RecordedCalls("ftueManager") {}
    ~FtueManager();
    // Recorded; a payload with `progress` moves the current task and the
    // listeners hear "updateTaskProgress".
    void updateTaskProgress(const nlohmann::json& payload);
    const Task& getCurrentTask() const { return currentTask; }
    const std::string& getRunningGameSlug() const { return currentTask.game; }
    // Recorded until the feature is built.
    void startSlot(const std::string& gameSlug) { recordWith("startSlot", gameSlug); }
    void showStageCompleteNotification() { record("showStageCompleteNotification"); }
    // Opened by a teaser action; recorded until the feature is built.
    void showMainOverlay(bool fromTeaser) { recordWith("showMainOverlay", fromTeaser ? "true" : "false"); }
    bool isEventUnlocked() const { return eventState == STATUS_UNLOCKED; }
    bool isEventExtendable() const { return eventState == STATUS_EXTEND; }

    const std::string& getEventState() const { return eventState; }
    // Seconds left of the current period, counted down once a second from the
    // last answer's expireIn and held at 0.
    std::int64_t getExpireIn() const { return expireIn_; }
    // Asks "treasurepath/get"; an answer is applied, the listeners hear
    // "updateData", then callback runs. A failure is logged only.
    void serverGetData(std::function<void()> callback = {});
    // Applies one answer of "treasurepath/get".
    void updateData(const nlohmann::json& reply);

    engine::Handle addListenerCallback(Listener fn);
    void removeListenerCallback(engine::Handle listener);
    std::size_t listenerCount() const { return listeners_.size(); }

    std::string eventState = STATUS_LOCKED;  // tests set it
    Task currentTask;                        // an answer's `currentTask`, or what tests set

private:
    void notify(const std::string& eventName);
    void restartCountdown(std::int64_t seconds);

    std::int64_t expireIn_ = 0;
    engine::Handle countdown_{};
    std::map<std::uint64_t, Listener> listeners_;
};

extern engine::Global<FtueManager> ftueManager;

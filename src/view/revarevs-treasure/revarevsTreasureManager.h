#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"

// The treasure chest: one chest of three tasks at a time, which opens once
// every task is done (or at once for jokers while it is still locked). The
// manager holds the chest as the server last sent it, calls the four
// services, names each task in words, lists the chest's teaser beside the
// running slot and opens the chest screen. Keyed listeners hear of every
// change of the chest; the screen itself shows the chest as it was at its
// build. Its calls are kept in `calls` for the tests.
class RevarevsTreasureManager : public RecordedCalls {
public:
    using Callback = std::function<void()>;
    static constexpr const char* kOverlay = "src.view.revarevs-treasure.overlay";
    static constexpr const char* kFlag = "revarevs-treasure";
    static constexpr const char* kTasksService = "treasurehunt/tasks";
    static constexpr const char* kClaimService = "treasurehunt/claimChest";
    static constexpr const char* kRerollService = "treasurehunt/rerollTask";
    static constexpr const char* kIncreaseService = "treasurehunt/rewardIncrease";
    static constexpr const char* kChestToolTipKey = "revarevschest_chest_tooltip_complete";
    static constexpr const char* kSwitchToolTipKey = "revarevschest_switch_tooltip_complete";

    RevarevsTreasureManager();
    ~RevarevsTreasureManager();

    bool isFeatureEnabled() const;
    bool isReady() const;

    // --- Services ------------------------------------------------------------------
    void loadTasks(std::function<void(bool)> onComplete = {});
    // The interstitial check, a fresh load, then the screen; callback runs
    // when the screen closes (at once when it cannot open).
    void showOverlay(Callback callback = {}, bool autoShowInfo = false);
    void autoShow(Callback callback);
    // callback(rewards) once the claim answered with rewards.
    void openChest(std::function<void(const nlohmann::json& rewards)> callback, bool useJoker);
    // onChange runs after the reply, success or not (not when the jokers
    // fall short and nothing is sent).
    void changeTask(const nlohmann::json& taskId, bool useJoker, Callback onChange);
    void increaseChestReward(Callback onComplete = {});
    // A chest sent by push or reply; anything but an object is ignored.
    void updateData(const nlohmann::json& chest);
    // One player's chest: the logout forgets it.
    void reset();

    // --- Queries -------------------------------------------------------------------
    // The chest record as sent; null before the first load.
    const nlohmann::json& chest() const;
    // The chest's task list (an empty list without one).
    const nlohmann::json& getTasks() const;
    nlohmann::json getTaskBySort(int sort) const;
    nlohmann::json getTask(const nlohmann::json& id) const;
    int getCompletedTaskCount() const;
    bool isCollectable() const;
    std::int64_t getLockedUntilCountdown() const;
    bool isLocked() const { return getLockedUntilCountdown() > 0; }
    std::int64_t getChangeTaskCountDown() const;
    bool canChangeTask() const { return getChangeTaskCountDown() <= 0; }
    bool isUpgraded() const;
    // The `chestSequence` record of the last load; null without one.
    const nlohmann::json& getScriptedSequence() const;
    // A sequence is there and has not finished.
    bool isScriptedSequenceRunning() const;
    int getJokerTaskSwitchCost() const;
    int getJokerChestClaimCost() const;
    bool hasJokerPrices() const { return pricesLoaded_; }

    void completeChestToolTip();
    bool isChestToolTipCompleted() const;
    void completeSwitchToolTip();
    bool isSwitchToolTipCompleted() const;

    std::string getTaskText(const nlohmann::json& task) const;
    // The picture key of a symbol task: "lucky-sevens" and "Wild Star" give
    // "lucky-sevens-wild-star".
    static std::string symbolKey(const nlohmann::json& options);
    // The chest's teaser event beside the slot; null without a chest. Every
    // call tells the listeners, so a rebuild of the event list redraws them.
    nlohmann::json getInGameEventConfig();

    // --- Listeners -----------------------------------------------------------------
    void addUpdateListener(const std::string& tag, Callback fn);
    void removeUpdateListener(const std::string& tag);
    bool hasUpdateListener(const std::string& tag) const { return listeners_.count(tag) > 0; }
    void callUpdateListener();

private:
    void request(const char* service, const nlohmann::json& fields, std::function<void(const nlohmann::json&)> onSuccess,
                 Callback onFailure);
    // False (and the bail-out opened) when the price exceeds the jokers.
    bool jokersSuffice(int price) const;

    std::unique_ptr<nlohmann::json> chest_, prices_, sequence_;
    bool pricesLoaded_ = false;
    std::map<std::string, Callback> listeners_;
};

extern engine::Global<RevarevsTreasureManager> revarevsTreasureManager;

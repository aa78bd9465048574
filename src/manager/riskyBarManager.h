#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "engine/core/Handle.h"
#include "src/manager/recordedCalls.h"
#include "src/manager/taggedListeners.h"

namespace engine {
class Group;
}

// The in-game bar as the manager sees it: the screens' library makes it
// (RiskyBarManager::setBarMaker at start-up), the manager only shows and
// removes it.
class RiskyBarView {
public:
    virtual ~RiskyBarView() = default;
    virtual std::shared_ptr<engine::Group> getView() const = 0;
    virtual void destroy() = 0;
};

// The risky-bar event: the server's record (heartbeat, pushes, service
// replies), the risk round's countdown, the listeners of the bar and the
// teasers, the two services, the failure banner and the in-game bar. It
// lives as long as the app; the countdown belongs to the login it ticks for.
// The heartbeat, the push table and the casino start see their calls in
// `calls`.
class RiskyBarManager : public RecordedCalls {
public:
    static constexpr const char* ROUNDTYPE_COLLECT = "collect";
    static constexpr const char* ROUNDTYPE_RISK = "risk";
    static constexpr const char* kEventSlug = "risky-bar";
    static constexpr const char* kDefaultTheme = "riskybarbilly";
    static constexpr const char* kRiskOverlay = "src.view.riskyBar.riskoverlay";
    static constexpr const char* kRewardOverlay = "src.view.riskyBar.rewardoverlay";
    static constexpr std::int64_t kTickMs = 1000;

    RiskyBarManager();
    ~RiskyBarManager();

    // --- The record ------------------------------------------------------
    std::string getRoundType() const;
    bool isRiskRound() const { return getRoundType() == ROUNDTYPE_RISK; }
    bool isCollectRound() const { return getRoundType() == ROUNDTYPE_COLLECT; }
    bool hasData() const { return record_ != nullptr; }
    double getProgress() const { return number("progress"); }
    double getTotalCollectableItems() const;
    double getRewardCollect() const { return number("rewardCollect"); }
    double getRewardCollectLp() const { return number("rewardCollectLp"); }
    double getRewardRisk() const { return number("rewardRisk"); }
    double getRewardRiskLp() const { return number("rewardRiskLp"); }
    double getCountdown() const { return number("countdown"); }
    double getCountdownBase() const { return number("countdownBase"); }
    double getLevel() const { return number("level"); }
    double getMinBet() const { return number("minBet"); }
    // The gems shown: 0 without a record; in a risk round the share of the
    // countdown left (12 at a full countdown; none without a base), else
    // `collectedItems`.
    double getCollectedItems() const;
    // At least as many gems as the ladder holds.
    bool hasAllGemsCollected() const { return getCollectedItems() >= getTotalCollectableItems(); }

    // --- The event and its pack -----------------------------------------
    // The event whose type or slug is "risky-bar", or null.
    std::shared_ptr<nlohmann::json> getEventData() const;
    bool isEventRunning() const { return getEventData() != nullptr; }
    // A record and an event of exactly the slug "risky-bar".
    bool isEventEnabled() const;
    // "riskybar" + the event's theme when that makes a usable pack name,
    // else "riskybarbilly": the pack and the folder of every picture.
    std::string themeName() const;
    bool isFeatureReady() const;
    // Calls back when the load ends, whatever its result.
    void loadAssetsFromServer(std::function<void()> callback);

    // --- Updates -----------------------------------------------------------
    // Replaces the record (anything but an object clears it).
    void updateData(const nlohmann::json& data);
    // Patches a held record; the countdown fields never come from a push.
    void updateProgress(const nlohmann::json& payload);
    void resetView();
    void addUpdateListener(const std::string& key, std::function<void()> fn) { updateListeners_.add(key, std::move(fn)); }
    void removeUpdateListener(const std::string& key) { updateListeners_.remove(key); }
    bool hasUpdateListener(const std::string& key) const { return updateListeners_.has(key); }
    void addResetListener(const std::string& key, std::function<void()> fn) { resetListeners_.add(key, std::move(fn)); }
    void removeResetListener(const std::string& key) { resetListeners_.remove(key); }

    // --- Services, banner, bar --------------------------------------------
    void requestCollectReward(std::function<void()> onSuccess = {}, std::function<void()> onError = {});
    void requestTriggerRisk(std::function<void()> onSuccess = {}, std::function<void()> onError = {});
    void showRiskFailNotification();
    using BarMaker = std::function<std::shared_ptr<RiskyBarView>()>;
    void setBarMaker(BarMaker maker) { barMaker_ = std::move(maker); }
    // The bar's view in front of its parent, made when missing; nothing
    // while the event is not enabled.
    std::shared_ptr<engine::Group> createRiskyBar();
    void destroyRiskyBar();
    bool hasRiskyBar() const { return bar_ != nullptr; }

private:
    double number(const char* key) const;
    void notifyUpdate();
    void cancelTick();
    void startCountdown();
    void tick();
    // A reply's record, if it has one: the new record, then the reset listeners.
    bool takeReplyRecord(const nlohmann::json& reply, bool showReward);
    void callService(bool collect, std::function<void()> onSuccess, std::function<void()> onError);

    std::unique_ptr<nlohmann::json> record_;
    TaggedListeners<> updateListeners_, resetListeners_;
    engine::Handle tick_;
    BarMaker barMaker_;
    std::shared_ptr<RiskyBarView> bar_;
};

extern engine::Global<RiskyBarManager> riskyBarManager;

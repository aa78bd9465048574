#pragma once

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/taggedListeners.h"

// The spin-rewards event, made by the event registry while its event runs.
// It keeps the last record the server sent (heartbeat, pushes, service
// replies), tells the teasers of changes, shows the minimum-bet layer before
// a slot game and asks for the claim and restart banners.
class SpinRewardEventManager {
public:
    static constexpr const char* kDefaultTheme = "spinrewards";
    static constexpr const char* kMinBetOverlay = "src.view.events-v2.default.minbet-overlay";
    static constexpr const char* kClaimBanner = "src.view.events-v2.spinrewards.claimNotification";
    static constexpr const char* kRestartBanner = "src.view.events-v2.spinrewards.restartNotification";

    void setTheme(const nlohmann::json& theme);
    std::string getTheme() const { return theme_.empty() ? kDefaultTheme : theme_; }
    // Null clears the record's values silently; a stored end time already
    // passed brings the restart banner for the new record first.
    void set(const nlohmann::json& data);
    // A progress report: no longer claimable.
    void setStatus(const nlohmann::json& percentage, const nlohmann::json& round);

    // The period's end in server seconds (a point in time), 0 when unset.
    double getTimeLeft() const { return expiry_.value_or(0); }
    // 100 while claimable.
    std::optional<double> getPercentage() const;
    std::optional<double> getMinBet() const { return minBet_; }
    std::optional<double> getReward() const { return reward_; }
    std::optional<double> getWinAmount() const { return winAmount_; }
    std::optional<double> getSecondsLeft() const { return secondsLeft_; }
    bool isClaimable() const { return claimable_; }
    std::optional<double> lastMinBetShown() const { return lastMinBetShown_; }

    // Called without arguments after each change; a failing one is logged
    // and the others still run.
    void addListenerCallback(const std::string& tag, std::function<void()> fn) { listeners_.add(tag, std::move(fn)); }
    void removeListenerCallback(const std::string& tag) { listeners_.remove(tag); }

    void showClaimNotification(const nlohmann::json& amount);
    // Without a reward the stored reward; without an end time the stored one.
    void showRestartNotification(const nlohmann::json& reward);
    void showRestartNotification(const nlohmann::json& reward, const nlohmann::json& expiry);
    // The minimum-bet layer once per new minimum bet, then onDone; at once
    // when there is none to show or the screen manager refuses it.
    void showMinBetLayer(std::function<void()> onDone);

    // The event's services; onComplete(true) only for a claim that came back
    // with a record.
    void claim(std::function<void(bool)> onComplete = {});
    void restart(std::function<void()> onComplete = {});

private:
    void notify();

    std::optional<double> expiry_;
    std::optional<double> percentage_;
    std::optional<double> minBet_;
    std::optional<double> reward_;
    std::optional<double> winAmount_;
    std::optional<double> secondsLeft_;
    bool claimable_ = false;
    std::optional<double> lastMinBetShown_;
    std::string theme_;
    TaggedListeners<> listeners_;
};

extern engine::Global<SpinRewardEventManager> spinRewardEventManager;

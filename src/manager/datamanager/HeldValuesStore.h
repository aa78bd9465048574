#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "src/data/vo/notificationDataVO.h"

class DataManager;

// Small values the heartbeat and pushes bring for later (spin points, deals,
// the payment multiplier, statistics, the inbox), the spin and game-start
// counts, the last screen and the in-game notification list. Part of
// dataManager.
class HeldValuesStore {
public:
    using NotificationList = std::map<std::int64_t, notificationDataVO>;

    HeldValuesStore();
    ~HeldValuesStore();

    // The held fields by name ("spinPoints", "deals", "userStats", "inbox",
    // "friendInvitationCount", "lastWinAmount", "previousWallet",
    // "advertisements", "socketConfigs", "feedback", "magicWheelBonus",
    // "dailyBonusData", ...); null while unset. Direct writes are for the
    // heartbeat and the push dispatcher; null unsets.
    const nlohmann::json& sessionField(std::string_view name) const;
    void setSessionField(std::string_view name, const nlohmann::json& value);
    void setSessionField(std::string_view name, nlohmann::json&& value);

    void setSpinPoints(const nlohmann::json& points);
    double getSpinPoints() const;
    void setEventSpins(const nlohmann::json& n);
    double getEventSpins() const;
    void setMaxEventSpins(const nlohmann::json& n);
    double getMaxEventSpins() const;
    void setTimeOffer(const nlohmann::json& data);
    void setVideoStatus(const nlohmann::json& data);
    void setUserStats(const nlohmann::json& stats);
    double getBiggestWin() const;
    void setBiggestWin(const nlohmann::json& amount);
    double getInsuranceCount() const;
    std::string getNextInsuranceId() const;
    // Replaces the held record and fires the change notification unless it
    // is the very record already held.
    void setPaymentMultiplier(const nlohmann::json& record);
    double getPaymentMulti() const;
    double getPaymentMultiExpire() const;
    void setDeals(const nlohmann::json& deals);
    void setMagicWheelBonus(const nlohmann::json& data);
    void setAdvertisingId(const std::optional<std::string>& id);
    const std::optional<std::string>& getAdvertisingId() const;
    double getFriendInvitationCount() const;
    double getGiftNotificationCount() const;
    void updateInbox(const nlohmann::json& message);
    bool haveEventsChanged();
    void setHasAvatarChanged(bool value);
    bool getHasAvatarChanged() const;

    void increaseSpinCount();
    std::int64_t getGameSpinCount() const;
    void increaseGameStarts();
    std::int64_t getGameStarts() const;
    // "src.view.shop.overlay" is kept as "shop"; "mainLobby" as
    // "firstMainLobby" before the first game start.
    void setLastScreen(const std::optional<std::string>& path);
    const std::string& getLastScreen() const;

    void saveNotification(const notificationDataVO::Fields& fields);
    void saveCustomNotification(const std::string& type, const JsonBox& data);
    // Puts the record under its p_id, replacing a held one with that id.
    void saveMotificationDataVO(const notificationDataVO& record);
    NotificationList& getIngameNotifications();

protected:
    void resetHeldFields();   // the fields; the kept values stay
    // Logout: the player's held values (spin points, stats, counts, deals,
    // multipliers ...) go; the socket addresses stay for the next login.
    void forgetPlayerValues();
    void clearNotifications();

private:
    struct State;
    std::unique_ptr<State> held_;

    DataManager& self();
    double numberField(std::string_view name) const;
};

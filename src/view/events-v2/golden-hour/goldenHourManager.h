#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "engine/core/ListenerList.h"
#include "src/view/events-v2/golden-hour/raffleVO.h"

// The golden-hour raffles: the day's list, the player's tickets and progress
// for the upcoming draw, the countdown to it and the reload after it, the
// raffle overlay and the winner banner. Positions count from 1.
class GoldenHourManager {
public:
    struct STATES {
        static constexpr const char* DEFAULT = "default";
        static constexpr const char* DONE = "done";
        static constexpr const char* NEXT = "next";
        static constexpr const char* OPEN = "open";
    };
    // Called with the event name: "UserData", "Socket", "raffletimercomplete".
    using Listener = std::function<void(const std::string& event)>;

    GoldenHourManager& init(bool isTest, const nlohmann::json& theme);
    // A logout: the player's list, tickets, progress and countdown go.
    void reset();

    void getRafflesData(std::function<void()> callback = {});
    void showOverlay(bool force = false);
    void closeOverlay();
    void showInfo();
    void showWinnerNotification(const nlohmann::json& payload);

    const std::string& getTheme() const { return theme_; }
    void setRaffleTime(std::int64_t seconds);
    std::int64_t getRaffleTime() const { return nextRaffleTime_; }
    std::int64_t getTimeLeft() const;
    void stopRefreshTimer();
    bool isFeatureEnabled() const;
    bool isOverlayInQueueOrShow() const;

    std::size_t getActiveRaffleIndex() const;
    RaffleVO getRaffleVOByIndex(std::size_t index) const;
    RaffleVO getActiveRaffleVo() const { return getRaffleVOByIndex(getActiveRaffleIndex()); }
    std::size_t getRaffleAmount() const { return raffleVOs_.size(); }
    const std::string& getPrizeType() const { return prizeGroup_; }
    std::int64_t getTimeBetweenRaffles() const { return timeBetweenRaffles_; }
    double getProgress() const { return eventProgress_; }
    static RaffleVO createRaffleVo(const std::string& state = STATES::DEFAULT, const std::string& time = "",
                                   std::int64_t timeToRaffle = 0, std::int64_t ticketAmount = 0,
                                   const std::string& winnerName = "", const std::string& winnerImgURL = "",
                                   std::int64_t id = 0, const nlohmann::json* reward = nullptr);

    // Listeners run in the order they were added; one owner may add the same
    // callback twice (it then runs twice) and removing the owner removes
    // both. A listener may remove itself or others while they are called.
    void addListenerCallback(const void* owner, Listener fn);
    void removeListenerCallback(const void* owner);
    void removeAllListenerCallback();
    void updateListenerCallBack(const std::string& eventName);

    // The casino socket's raw listener for the feature's messages.
    void handleWebSocketResponse(const nlohmann::json& message);

private:
    std::vector<RaffleVO> raffleVOs_;
    std::string prizeGroup_;
    std::int64_t timeBetweenRaffles_ = 0;
    std::int64_t nextRaffleTime_ = 0;
    double eventProgress_ = 0;
    std::string theme_;
    engine::ListenerList<Listener> listeners_;
    std::multimap<const void*, engine::Handle> listenerOwners_;

    void storeRaffles(const nlohmann::json& reply);
    void onRaffleTick(std::int64_t reloadDelayMs, bool reloads);
    void reloadAfterDraw();
    void openOverlay(bool force);
};

extern engine::Global<GoldenHourManager> goldenHourManager;

#pragma once

#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

// What the casino socket asks of its neighbours: the request core, the login
// flag, the change notification, the slot page, the main bar's chip rain,
// analytics, the theme's bold font, the loyalty rank, the banner queue and
// the second road to vegas. The request core, the login flag and the change
// notification are connectionManager's, the chip rain the top bar's (through
// its link), the banner queue's through the banner hooks; the others are
// stand-ins that log until their owners exist.
struct CasinoNeighbours {
    using Reply = std::function<void(const nlohmann::json& reply)>;
    // Posts the service `path` with `fields`; exactly one answer runs.
    using Poster =
        std::function<void(const std::string& path, const nlohmann::json& fields, Reply onSuccess, Reply onError)>;

    Poster post;
    std::function<bool()> isLoggedOut;
    // The running edition's display name (dataManager's getAppName).
    std::function<std::string()> appName;
    std::function<void(bool isSpinUpdate)> dispatchChangeEvent;
    std::function<void()> reloadSlotCoins;
    // Plays the chip rain with its parameters and calls onComplete when it ends.
    std::function<void(const nlohmann::json& params, std::function<void()> onComplete)> bigChipRain;
    std::function<void(const std::string& action, const nlohmann::json& data)> trackErrorWithData;
    std::function<std::string()> boldFont;
    // {percent, rank} while the loyalty record is known, else null.
    std::function<nlohmann::json()> loyaltyBonus;
    std::function<void()> showNotificationsDelayed;
    std::function<bool()> isRoadToVegasEnabled;
    std::function<void()> showGetStarNotificationBar;

    // Every member set to its stand-in.
    static CasinoNeighbours standIns();
};

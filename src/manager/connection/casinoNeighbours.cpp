/*
 * Builds the default set of callbacks through which the casino socket reaches the rest of the
 * program. Some forward to connectionManager, dataManager, the top bar or the banner layer; the
 * others only log or return a fixed value. The globals are looked up when a callback runs, not
 * when the set is built, so the set can be made before the objects behind them are ready.
 */
#include "src/manager/connection/casinoNeighbours.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "src/manager/connectionManager.h"
#include "src/manager/connectionmanager/ServiceWire.h"
#include "src/manager/dataManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/BannerHooks.h"
#include "src/manager/uimanager/BarLinks.h"

CasinoNeighbours CasinoNeighbours::standIns() {
    CasinoNeighbours n;
    n.post = [](const std::string& path, const nlohmann::json& fields, Reply onSuccess, Reply onError) {
        // The ids go in first and the caller's fields are merged over them, so a field with the
        // same key wins. Null fields send the ids alone; the check is needed because update()
        // throws on a non-object.
        nlohmann::json message = servicewire::idsMessage();
        if (fields.is_object()) message.update(fields);
        connectionManager->doRequestService(path, message, std::move(onSuccess), std::move(onError));
    };
    // An unset flag counts as not logged out.
    n.isLoggedOut = [] { return connectionManager->hasLoggedOut.value_or(false); };
    n.appName = [] { return dataManager->getAppName(); };
    n.dispatchChangeEvent = [](bool isSpinUpdate) { connectionManager->_dispatchChangeEvent(isSpinUpdate); };
    n.reloadSlotCoins = [] { engine::log::debug("casino socket: slot coin reload asked"); };
    n.bigChipRain = [](const nlohmann::json& params, std::function<void()> onComplete) {
        if (auto* bar = barLinks->mainBar) return bar->bigChipRain(params, std::move(onComplete));
        engine::log::debug("casino socket: chip rain without a top bar");
        // Without a bar the rain counts as finished at once, so a caller waiting on onComplete
        // still goes on.
        if (onComplete) onComplete();
    };
    n.trackErrorWithData = [](const std::string& action, const nlohmann::json&) {
        engine::log::debug("casino socket: analytics error " + action);
    };
    n.boldFont = [] { return std::string("Lato-Black"); };
    n.loyaltyBonus = [] { return nlohmann::json(); };
    n.showNotificationsDelayed = [] {
        engine::log::debug("casino socket: banner queue asked");
        if (auto* banners = uiManager->bannerLayer()) banners->showNotificationsDelayed();
    };
    n.isRoadToVegasEnabled = [] { return false; };
    n.showGetStarNotificationBar = [] { engine::log::debug("casino socket: star bar asked"); };
    return n;
}

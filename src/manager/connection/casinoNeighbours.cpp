#include "src/manager/connection/casinoNeighbours.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"

CasinoNeighbours CasinoNeighbours::standIns() {
    CasinoNeighbours n;
    n.post = [](const std::string& path, const nlohmann::json&, Reply, Reply onError) {
        engine::log::warn("casino socket: no request core to post \"" + path + "\"");
        if (onError) onError(nullptr);
    };
    n.isLoggedOut = [] { return false; };
    n.appName = [] { return dataManager->getAppName(); };
    n.dispatchChangeEvent = [](bool isSpinUpdate) { connectionManager->_dispatchChangeEvent(isSpinUpdate); };
    n.reloadSlotCoins = [] { engine::log::debug("casino socket: slot coin reload asked"); };
    n.bigChipRain = [](const nlohmann::json&, std::function<void()> onComplete) {
        engine::log::debug("casino socket: big chip rain asked");
        if (onComplete) onComplete();
    };
    n.trackErrorWithData = [](const std::string& action, const nlohmann::json&) {
        engine::log::debug("casino socket: analytics error " + action);
    };
    n.boldFont = [] { return std::string("Lato-Black"); };
    n.loyaltyBonus = [] { return nlohmann::json(); };
    n.showNotificationsDelayed = [] { engine::log::debug("casino socket: banner queue asked"); };
    n.isRoadToVegasEnabled = [] { return false; };
    n.showGetStarNotificationBar = [] { engine::log::debug("casino socket: star bar asked"); };
    return n;
}

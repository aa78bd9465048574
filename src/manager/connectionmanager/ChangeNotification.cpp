/*
 * Keeps the login flag and the keyed change listeners, and turns each dispatch into one
 * changedInfo record read fresh from dataManager. The listeners of a dispatch share that const
 * record, so new values must be in dataManager before the dispatch starts. Setting the login flag
 * notifies no listener.
 */
#include "src/manager/connectionmanager/ChangeNotification.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Trace.h"
#include "src/data/vo/changedInfo.h"
#include "src/manager/dataManager.h"

namespace {

std::optional<double> numberOf(const nlohmann::json& value) {
    if (!value.is_number()) return std::nullopt;
    return value.get<double>();
}

changedInfo buildChangedInfo(std::optional<bool> isSpinUpdate) {
    auto& data = *dataManager;
    // Building a record can therefore write to the session: a null magicWheelBonus becomes an
    // empty object, which has no nextBook, so magicWheelBonusReadyIn is not assigned below.
    if (data.sessionField("magicWheelBonus").is_null()) data.setSessionField("magicWheelBonus", nlohmann::json::object());
    changedInfo info;
    info.chips = data.getWallet();
    info.level = numberOf(data.userField("level")).value_or(0);
    info.isSpinUpdate = isSpinUpdate;
    info.levelProgress = numberOf(data.userField("levelProgress")).value_or(0);
    info.multiplier = numberOf(data.userField("multiplier")).value_or(0);
    // No fallback as for level: a missing amount stays empty instead of looking like a win of 0.
    info.lastWinAmount = numberOf(data.sessionField("lastWinAmount"));
    info.hasDeal = false;
    info.refreshEvents = data.haveEventsChanged();
    const auto& bonus = data.sessionField("magicWheelBonus");
    if (bonus.is_object() && bonus.contains("nextBook")) info.magicWheelBonusReadyIn = numberOf(bonus["nextBook"]);
    const auto& daily = data.sessionField("dailyBonusData");
    if (!daily.is_null()) info.hasDailyBonusWheel = std::make_shared<const nlohmann::json>(daily);
    return info;
}

}  // namespace

void ChangeNotification::setLoginStatus(bool isLogin) {
    // An unset flag equals neither value, so the first call emits too; repeating the same status
    // emits nothing.
    if (hasLoggedOut != !isLogin) engine::trace::emit("login", {{"loggedIn", isLogin}});
    hasLoggedOut = !isLogin;
}

bool ChangeNotification::isUserLoggedIn() const { return hasLoggedOut != true; }

const std::optional<std::string>& ChangeNotification::getLastDlLogin() const { return lastDLlink_; }

void ChangeNotification::setLastDlLogin(const std::string& dl) { lastDLlink_ = dl; }

void ChangeNotification::addUpdateListener(const std::string& key, ChangeListener listener) {
    wsListener_[key] = std::move(listener);
}

void ChangeNotification::removeUpdateListener(const std::string& key) { wsListener_.erase(key); }

void ChangeNotification::_dispatchChangeEvent(std::optional<bool> isSpinUpdate) {
    ++changeEvents;
    const changedInfo info = buildChangedInfo(isSpinUpdate);
    // The keys are copied because a listener may erase map entries, which would break an iterator
    // held across its call.
    std::vector<std::string> keys;
    keys.reserve(wsListener_.size());
    for (const auto& entry : wsListener_) keys.push_back(entry.first);
    for (const auto& key : keys) {
        auto it = wsListener_.find(key);
        if (it == wsListener_.end() || !it->second) continue;
        // A copy runs: the listener may remove or replace its own key.
        ChangeListener listener = it->second;
        try {
            listener(info);
        } catch (...) {
            // A failing listener must not keep the others from redrawing.
        }
    }
}

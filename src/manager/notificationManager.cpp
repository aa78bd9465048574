/*
 * Translates the app's notification ids into native ids and back through two stored settings, the
 * last number given out and a table of pairs. Scheduling cancels the old reminder, draws the next
 * number, calls the plug-in and then stores the pair; cancelling looks the pair up and erases it.
 * Each table change loads the whole table and writes it back.
 */
#include "src/manager/notificationManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/native/NativePlugin.h"
#include "src/manager/dataManager.h"

engine::Global<NotificationManager> notificationManager;

namespace {

constexpr const char* kLastIdKey = "lastNativeNotificationId";
constexpr const char* kIdsKey = "nativeNotificationIds";

// Checks the range as a 64-bit value before anyone narrows it to int. 0 and 999 pass; 1000, -1,
// 5.0 and the text "5" do not.
bool isNativeId(const nlohmann::json& value) {
    if (!value.is_number_integer()) return false;
    auto n = value.get<std::int64_t>();
    return n >= 0 && n < NotificationManager::kNativeIdCount;
}

// The table of app ids; created empty and stored the first time it is missing.
nlohmann::json loadIds() {
    nlohmann::json ids = dataManager->getLocalConfigValue(kIdsKey);
    if (ids.is_object()) return ids;
    if (!ids.is_null()) engine::log::warn("the stored native notification ids are not a table; starting a new one");
    ids = nlohmann::json::object();
    dataManager->setLocalConfigValue(kIdsKey, ids);
    return ids;
}

}  // namespace

LocalNotificationRecord NotificationManager::createDelayedNotification(
    std::int64_t delaySeconds, const std::string& slug, const std::string& title, const std::string& desc,
    std::optional<std::int64_t> duration, std::optional<std::int64_t> actionId, std::optional<std::string> actionParam,
    std::optional<std::string> rewardId, std::optional<std::string> rewardCode) const {
    // type, timeType and imgLocal are not set here and keep the record's defaults.
    LocalNotificationRecord record;
    record.time = delaySeconds;
    record.imgSlug = slug;
    record.title = title;
    record.description = desc;
    record.duration = duration.value_or(1);
    record.action_id = actionId.value_or(1);
    record.action_param = actionParam.value_or("");
    record.rewardId = std::move(rewardId);
    record.rewardCode = std::move(rewardCode);
    return record;
}

void NotificationManager::setNotification(const std::string& id, const LocalNotificationRecord& notification) {
    // Must come before the new pair is stored, which would overwrite the old native id and leave
    // the earlier reminder impossible to cancel.
    cancelNotification(id);
    int nativeId = getNextNativeNotificationId();
    engine::platform::LocalNotification n;
    n.nativeId = nativeId;
    n.type = notification.type;
    n.title = notification.title;
    n.description = notification.description;
    n.timeType = notification.timeType;
    n.time = notification.time;
    n.imgSlug = notification.imgSlug;
    n.imgLocal = notification.imgLocal;
    n.rewardId = notification.rewardId.value_or("");
    n.rewardCode = notification.rewardCode.value_or("");
    engine::platform::nativePlugin().createNotification(n);
    setNativeNotificationId(id, nativeId);
}

void NotificationManager::cancelNotification(const std::string& id) {
    std::optional<int> nativeId = getNativeNotificationId(id);
    if (!nativeId) return;
    engine::platform::nativePlugin().cancelNotification(*nativeId);
    setNativeNotificationId(id, std::nullopt);
}

int NotificationManager::getNextNativeNotificationId() {
    nlohmann::json last = dataManager->getLocalConfigValue(kLastIdKey);
    int next = 0;
    if (isNativeId(last)) {
        // Numbers run in a ring: 41 is followed by 42, and 999 by 0.
        next = (last.get<int>() + 1) % kNativeIdCount;
    } else if (!last.is_null()) {
        engine::log::warn("the stored last native notification id is not a number from 0 to 999; starting at 0");
    }
    // Stored before it is returned, so the next call moves on even if the caller never uses this
    // number.
    dataManager->setLocalConfigValue(kLastIdKey, next);
    return next;
}

std::optional<int> NotificationManager::getNativeNotificationId(const std::string& id) {
    nlohmann::json ids = loadIds();
    auto it = ids.find(id);
    // An unusable entry counts as absent, so cancelling skips the plug-in and the next scheduling
    // overwrites it.
    if (it == ids.end() || !isNativeId(*it)) return std::nullopt;
    return it->get<int>();
}

void NotificationManager::setNativeNotificationId(const std::string& id, std::optional<int> nativeId) {
    nlohmann::json ids = loadIds();
    if (nativeId) {
        ids[id] = *nativeId;
    } else {
        ids.erase(id);
    }
    dataManager->setLocalConfigValue(kIdsKey, ids);
}

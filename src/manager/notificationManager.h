#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Global.h"

// A reminder the device shows while the app is closed, as a feature builds it.
struct LocalNotificationRecord {
    int type = 2;
    std::string title;
    std::string description;
    int timeType = 2;  // `time` counts seconds from the moment of scheduling
    std::int64_t time = 0;
    std::string imgSlug;
    std::string imgLocal;
    // Kept in the record; the plug-in does not take them.
    std::int64_t duration = 1;
    std::int64_t action_id = 1;
    std::string action_param;
    std::optional<std::string> rewardId;
    std::optional<std::string> rewardCode;
};

// Schedules local notifications through the native plug-in under native ids
// 0..999 of its own and remembers which native id belongs to which of the
// app's notification ids ("dailychallenges-end", "wf-fd", ...), so a feature
// can cancel its reminder later. The bookkeeping lives in the local settings
// only, read and written on every call; without the plug-in ids are still
// given out and kept.
class NotificationManager {
public:
    static constexpr int kNativeIdCount = 1000;

    LocalNotificationRecord createDelayedNotification(
        std::int64_t delaySeconds, const std::string& slug, const std::string& title, const std::string& desc,
        std::optional<std::int64_t> duration = std::nullopt, std::optional<std::int64_t> actionId = std::nullopt,
        std::optional<std::string> actionParam = std::nullopt, std::optional<std::string> rewardId = std::nullopt,
        std::optional<std::string> rewardCode = std::nullopt) const;

    // A reminder already scheduled under `id` is cancelled first, so only
    // the newest one can fire.
    void setNotification(const std::string& id, const LocalNotificationRecord& notification);
    void cancelNotification(const std::string& id);

    int getNextNativeNotificationId();
    std::optional<int> getNativeNotificationId(const std::string& id);
    // Nothing removes the entry.
    void setNativeNotificationId(const std::string& id, std::optional<int> nativeId);
};

extern engine::Global<NotificationManager> notificationManager;

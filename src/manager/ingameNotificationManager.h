#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Global.h"
#include "engine/core/Handle.h"
#include "src/data/vo/notificationDataVO.h"

// The queue of in-game banners: at most one record is current. Waiting
// records of the notification list (p_show 1) come up one after another,
// each after the delay, lowest id first; a forced record shows at once and
// replaces the current banner unless that one is locked. The queue draws
// nothing: it hands records to uiManager's banner gate.
//
// What it starts is tied to the login session: a delay that was running
// when the session ended never fires, and no end report of an old session's
// banner moves the queue on.
class IngameNotificationManager {
public:
    enum class State { Idle, Waiting, Showing };
    static constexpr std::int64_t kDefaultDelayMs = 5000;

    // Takes the waiting record with the lowest id and shows it after the
    // delay, when nothing is current. A given delay replaces the stored one
    // for this and every later call. Nothing while the tutorial runs.
    void showNotificationsDelayed(std::optional<std::int64_t> delayMs = {});
    // Shows the record at once unless the current banner is locked; then the
    // record waits in the list. Dropped while the tutorial runs.
    void showDirectForcedInfoLayer(notificationDataVO record, bool lockInView = false);
    // Removes the banner on screen, locked or not, and goes on.
    void hideCurrentNotification();
    // Forgets the current record without going on (the screen manager's
    // force-hide calls it); a running delay still fires and then goes on.
    void onForceHideNotification();

    bool isNotificationVisible() const { return visible_; }
    // The current record, also while it waits for its delay; null otherwise.
    const notificationDataVO* getCurrentNotificationData() const;

    State state() const;
    std::int64_t delayMs() const { return delayMs_; }

private:
    void onDelayEnded();
    // The end of the current banner, a refused record or a hide: the next
    // waiting record follows after the delay.
    void onHide();
    void show();
    void cancelDelay();

    std::optional<notificationDataVO> current_;
    bool visible_ = false;
    std::int64_t delayMs_ = kDefaultDelayMs;
    engine::Handle delayTimer_;
};

extern engine::Global<IngameNotificationManager> ingameNotificationManager;

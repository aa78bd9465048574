/*
 * Decides whether a live-draw reminder may show now and, if so, queues its banner. The calendar's
 * hook calls start(), which runs countdown() and, when that passes, showLiveNotification().
 */
#include "src/view/events-v2/daily-bonus-calendar-spring20/livestream/notificationTimer.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "src/data/vo/notificationDataVO.h"
#include "src/manager/bannerQueueLink.h"
#include "src/manager/dbcManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"

engine::Global<DbcLiveDrawTimer> dbcLiveDrawTimer;

void DbcLiveDrawTimer::countdown(const std::string& bannerPath, const std::string& subTheme) {
    const std::int64_t now = engine::runtime().deviceTime();
    // The comparison is strict: after a banner at 1000, a check at 1240 still waits and one at
    // 1241 passes.
    const bool waited = !lastShown_ || *lastShown_ + kDelaySeconds < now;
    // A check refused here leaves lastShown_ alone, so the next one can show the banner as soon as
    // the overlay is gone.
    if (!waited || (uiManager.exists() && uiManager->isAnyOverlayShown())) return;
    lastShown_ = now;
    showLiveNotification(bannerPath, subTheme);
}

// Neither checks the spacing nor records the time; countdown() does both first.
void DbcLiveDrawTimer::showLiveNotification(const std::string& bannerPath, const std::string& subTheme) {
    engine::log::debug("dbc: live-draw banner");
    // A tap after the login ended opens nothing for the next player.
    auto press = [session = loginSession->token()](const JsonBox&) {
        if (LoginSession::isLive(session)) dbcManager->showOverlay("liveraffle");
    };
    const nlohmann::json data = {{"theme", "dbc-" + subTheme + "-raffle-now"}, {"subTheme", subTheme}};
    bannerQueueLink->showForced(notificationDataVO::newCustomWithPath(bannerPath, data, press), true);
}

namespace dbc {
// The hook refers to the calendar that holds it and must not be called after that calendar is
// gone.
void hookLiveDrawBanner(CalendarCore& calendar) {
    // Only a rebuild that passed the sub-theme check lists the live entry.
    calendar.liveDrawBannerHook = [&calendar] {
        dbcLiveDrawTimer->start(calendar.edition().liveBannerPath, calendar.getTheme());
    };
}
}  // namespace dbc

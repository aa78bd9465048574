#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Global.h"

// When the calendar may remind the player of a running live draw: the
// calendar checks on every rebuild of its lobby entries while a draw with
// video runs; a banner shows when none was shown for more than kDelaySeconds
// of device time and no overlay is on screen. The time of the last banner
// outlives logins, as the spacing is the device's, not the player's.
class DbcLiveDrawTimer {
public:
    static constexpr std::int64_t kDelaySeconds = 240;

    // One check; `bannerPath` is the running edition's banner view,
    // `subTheme` the calendar's checked sub-theme.
    void start(const std::string& bannerPath, const std::string& subTheme) { countdown(bannerPath, subTheme); }
    void countdown(const std::string& bannerPath, const std::string& subTheme);
    void showLiveNotification(const std::string& bannerPath, const std::string& subTheme);

    const std::optional<std::int64_t>& lastShown() const { return lastShown_; }

private:
    std::optional<std::int64_t> lastShown_;
};

extern engine::Global<DbcLiveDrawTimer> dbcLiveDrawTimer;

namespace dbc {
class CalendarCore;
// Lets the calendar's rebuilds that list the live entry check the timer
// with the calendar's own banner view.
void hookLiveDrawBanner(CalendarCore& calendar);
}  // namespace dbc

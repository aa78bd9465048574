#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The device's time zone, as an IANA name ("Europe/Berlin") or "UTC"; an
// empty name means the system's own zone. Tests pin it (a reset sets UTC).
void setTimeZone(const std::string& zone);
const std::string& timeZone();

// The calendar date and time in the device zone.
struct LocalTime {
    int year = 1970, month = 1, day = 1;  // month 1..12
    int hour = 0, minute = 0, second = 0;
    int weekday = 4;    // 0 = Sunday
    int dayOfYear = 1;  // 1..366
    int utcOffsetSeconds = 0;
};

LocalTime toLocalTime(std::int64_t epochSeconds);

// strftime-style text in the device zone with English month and day names
// ("%Y%m%d", "%Y-%m-%d", "%d.%m.%Y", "%H:%M", "%b", "%j" day of year, ...).
std::string formatTime(std::string_view format, std::int64_t epochSeconds);

// The UTC epoch of a local date and time in the device zone.
std::int64_t fromLocalTime(const LocalTime& local);

}  // namespace engine

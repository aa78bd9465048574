/*
 * Converts between epoch seconds and calendar fields in the device zone, and writes them as
 * English text. The conversions rest on the C library's process-wide zone state: setTimeZone()
 * stores the name and pushes it into TZ, and localTm() does the same push on its first call, so
 * the default zone holds even when none was set. toLocalTime() and formatTime() read through
 * localTm(), while fromLocalTime() goes the other way through mktime.
 */
#include "engine/core/TimeFormat.h"

#include <cstdlib>
#include <ctime>

namespace engine {
namespace {

// A marker, not a zone name: applyZone() removes TZ for it, which makes the C library fall back to
// the system's own zone.
constexpr const char* kSystemZone = "system";
std::string gZone = "UTC";

// The C library reads the zone from TZ; the app has one zone at a time and one
// thread, so keeping TZ in step with the runtime's zone is enough.
void applyZone() {
    if (gZone == kSystemZone) {
        ::unsetenv("TZ");
    } else {
        ::setenv("TZ", gZone.c_str(), 1);
    }
    ::tzset();
}

// The flag covers only the first conversion; later zone changes reach the C library through
// setTimeZone() itself.
std::tm localTm(std::int64_t epochSeconds) {
    static bool applied = false;
    if (!applied) {
        applyZone();
        applied = true;
    }
    std::time_t t = static_cast<std::time_t>(epochSeconds);
    std::tm tm{};
    ::localtime_r(&t, &tm);
    return tm;
}

const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const kMonthsLong[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const kDaysLong[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// The sign goes before the padding and does not count toward the width: -5 at width 2 gives "-05".
// Numbers longer than the width are kept whole.
void appendNumber(std::string& out, long value, int width) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (value < 0) out += '-';
    for (int i = static_cast<int>(digits.size()); i < width; ++i) out += '0';
    out += digits;
}

}  // namespace

// An empty name is stored as "system", and that is what timeZone() then returns.
void setTimeZone(const std::string& zone) {
    gZone = zone.empty() ? kSystemZone : zone;
    applyZone();
}

const std::string& timeZone() { return gZone; }

LocalTime toLocalTime(std::int64_t epochSeconds) {
    std::tm tm = localTm(epochSeconds);
    LocalTime local;
    // tm counts years from 1900 and both months and days of the year from 0, so 1 February (tm_mon
    // 1, tm_yday 31) becomes month 2, day 32 of the year.
    local.year = tm.tm_year + 1900;
    local.month = tm.tm_mon + 1;
    local.day = tm.tm_mday;
    local.hour = tm.tm_hour;
    local.minute = tm.tm_min;
    local.second = tm.tm_sec;
    local.weekday = tm.tm_wday;
    local.dayOfYear = tm.tm_yday + 1;
    // The offset in force at this very moment, daylight saving included: 7200 for Berlin in
    // summer, 3600 in winter.
    local.utcOffsetSeconds = static_cast<int>(tm.tm_gmtoff);
    return local;
}

std::int64_t fromLocalTime(const LocalTime& local) {
    localTm(0);  // make sure the zone is applied
    std::tm tm{};
    tm.tm_year = local.year - 1900;
    tm.tm_mon = local.month - 1;
    tm.tm_mday = local.day;
    tm.tm_hour = local.hour;
    tm.tm_min = local.minute;
    tm.tm_sec = local.second;
    // -1 lets mktime find out from the zone whether daylight saving applies; 0 would shift summer
    // times by an hour.
    tm.tm_isdst = -1;
    // mktime normalizes fields out of range, so 32 January becomes 1 February. The weekday,
    // dayOfYear and utcOffsetSeconds of the input play no part.
    return static_cast<std::int64_t>(::mktime(&tm));
}

// Our own formatter rather than strftime: names stay English whatever the
// process locale is, and an unknown directive is copied, never undefined.
std::string formatTime(std::string_view format, std::int64_t epochSeconds) {
    std::tm tm = localTm(epochSeconds);
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        // A '%' at the very end has no directive after it and is copied as text.
        if (c != '%' || i + 1 == format.size()) {
            out += c;
            continue;
        }
        char d = format[++i];
        switch (d) {
            case 'Y': appendNumber(out, tm.tm_year + 1900, 4); break;
            case 'y': appendNumber(out, (tm.tm_year + 1900) % 100, 2); break;
            case 'm': appendNumber(out, tm.tm_mon + 1, 2); break;
            case 'd': appendNumber(out, tm.tm_mday, 2); break;
            case 'e': {
                if (tm.tm_mday < 10) out += ' ';
                appendNumber(out, tm.tm_mday, 1);
                break;
            }
            case 'H': appendNumber(out, tm.tm_hour, 2); break;
            // Hours 0 and 12 both show as "12", and 13 shows as "01".
            case 'I': appendNumber(out, tm.tm_hour % 12 == 0 ? 12 : tm.tm_hour % 12, 2); break;
            case 'M': appendNumber(out, tm.tm_min, 2); break;
            case 'S': appendNumber(out, tm.tm_sec, 2); break;
            case 'p': out += tm.tm_hour < 12 ? "AM" : "PM"; break;
            case 'j': appendNumber(out, tm.tm_yday + 1, 3); break;
            case 'b':
            case 'h': out += kMonths[tm.tm_mon]; break;
            case 'B': out += kMonthsLong[tm.tm_mon]; break;
            case 'a': out += kDays[tm.tm_wday]; break;
            case 'A': out += kDaysLong[tm.tm_wday]; break;
            case 'w': appendNumber(out, tm.tm_wday, 1); break;
            // Counts Monday as 1, so Sunday moves from 0 to 7.
            case 'u': appendNumber(out, tm.tm_wday == 0 ? 7 : tm.tm_wday, 1); break;
            case 's': out += std::to_string(epochSeconds); break;
            case '%': out += '%'; break;
            default:
                out += '%';
                out += d;
                break;
        }
    }
    return out;
}

}  // namespace engine

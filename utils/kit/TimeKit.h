#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Countdowns and dates. Every time argument is in seconds; remaining times
// are an end time minus the server time. Negative durations count as 0.
namespace kit::Utils {

// "01:02:03" (hours may pass 24); compact: "02:03" while under an hour.
std::string timeToClock(std::int64_t seconds, bool compact = false);
// "MM:SS" under an hour, else "HH:MM".
std::string timeToClockSmall(std::int64_t seconds);
// From one day on: "2d 03:04:05" (compact: "2d 03h"); else as timeToClock.
std::string timeToClockAndDay(std::int64_t seconds, bool compact = false);
// A countdown to a server timestamp.
std::string timestampToClock(std::int64_t timestamp);
// The date in the locale's form ("12.03.2024", "12/03/2024", "2024-03-12").
std::string timeToDate(std::int64_t timestamp);

struct ReadableDate {
    std::string readable;  // "12 March 2024" / "12. März 2024"
    std::string day, month, year;
};
ReadableDate timeToDateReadable(std::int64_t timestamp);
// A server date text; nothing (logged) when it is not one.
std::optional<ReadableDate> timeToDateReadable(std::string_view serverDate);
// "2024-03-12 14:30:00", "2024-03-12T14:30:00Z" or "2024-03-12" (UTC) as
// epoch seconds; nothing (logged) for other text.
std::optional<std::int64_t> datetotime(std::string_view serverDate);
// "2d 3h", "3h 20m", "5m 10s", "10s".
std::string timeleftToReadable(std::int64_t seconds);
// A booster's duration (seconds) in its largest two units, zero parts left
// out: 7200 gives "2h", 5400 "1h 30m", 90000 "1d 1h".
std::string timeleftToReadable2(std::int64_t seconds);
std::int64_t durationToHours(std::int64_t seconds);
// The month's name in the current locale (1..12 or "01".."12"); "" out of range.
std::string getMonth(int month);
std::string getMonth(std::string_view month);
// The month's short name as a date line shows it ("Dez" / "Dec"); "" out of range.
std::string getMonthShort(int month);

}  // namespace kit::Utils

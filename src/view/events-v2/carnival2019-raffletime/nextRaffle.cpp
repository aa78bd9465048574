/*
 * Picks the raffle to announce from a numbered list of dates and formats its time of day. Nothing
 * is kept between calls: the result follows from the settings, the given `now` and the device's
 * time zone, so a caller can compare one result with the next.
 */
#include "src/view/events-v2/carnival2019-raffletime/nextRaffle.h"

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/TimeFormat.h"
#include "engine/json/JsonRead.h"

namespace jr = engine::json;

namespace carnival {
namespace {

constexpr const char* kContext = "raffle-time settings";
// "1".."n"; a longer list than this is not a schedule.
constexpr int kMaxDates = 1000;

bool sameDay(const engine::LocalTime& a, const engine::LocalTime& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

}  // namespace

std::optional<NextRaffle> nextRaffle(const nlohmann::json& settings, std::int64_t now) {
    const auto& dates = jr::field(settings, "dates");
    if (!dates.is_object()) return std::nullopt;
    const std::int64_t stream = jr::getInt(settings, "stream_duration_seconds", 0, kContext, jr::range::kSeconds);
    const std::int64_t preStart = jr::getInt(settings, "pre_start_seconds", 0, kContext, jr::range::kSeconds);
    const auto today = engine::toLocalTime(now);
    std::optional<std::int64_t> candidate;
    // Keys are looked up by counting, as sorted text keys would put "10" before "2". The first gap
    // ends the list: with "1", "2" and "4" the last is not read.
    for (int i = 1; i <= kMaxDates; ++i) {
        const auto key = std::to_string(i);
        if (!dates.contains(key)) break;
        const std::int64_t date = jr::getInt(dates, key, 0, kContext, jr::range::kTimeSeconds);
        // With dates today at 18:00 and 20:00 and a stream of 3600 seconds, 18:30 yields the first
        // and 19:30 the second. An ended date remains the candidate only if no further entry
        // replaces it.
        if (sameDay(engine::toLocalTime(date), today)) {
            candidate = date;
            if (date + stream >= now) break;
        } else if (date > now) {
            candidate = date;
            break;
        }
    }
    if (!candidate) return std::nullopt;
    NextRaffle next{.start = *candidate};
    next.today = sameDay(engine::toLocalTime(*candidate), today);
    // Independent of `today`: with 600 seconds of pre-start, a raffle at 00:05 counts as started
    // from 23:55 the evening before.
    next.started = *candidate - preStart <= now;
    return next;
}

std::string raffleTime(std::int64_t start, const std::string& localeShort) {
    const auto local = engine::toLocalTime(start);
    char text[16];
    if (localeShort == "de") {
        std::snprintf(text, sizeof text, "%02d:%02d Uhr", local.hour, local.minute);
    } else {
        // The 12-hour clock has no hour 0: 00:15 becomes "12:15am", 12:15 "12:15pm" and 15:05
        // "03:05pm".
        const int hour = local.hour % 12 == 0 ? 12 : local.hour % 12;
        std::snprintf(text, sizeof text, "%02d:%02d%s", hour, local.minute, local.hour < 12 ? "am" : "pm");
    }
    return text;
}

}  // namespace carnival

#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace carnival {

// The raffle a games-list tile announces.
struct NextRaffle {
    std::int64_t start = 0;  // server-time seconds
    bool today = false;      // on the device's calendar day of now
    bool started = false;    // within its pre-start time, or later
    bool operator==(const NextRaffle&) const = default;
};

// From the event's `dates` ("1".."n" in list order, server seconds), in the
// device's time zone: the first date of today whose stream has not ended,
// else the first later date; a day's last raffle stays the candidate until
// the day ends. A date counts as today only on today's full date.
std::optional<NextRaffle> nextRaffle(const nlohmann::json& settings, std::int64_t now);

// The raffle's time: "20:00 Uhr" for "de", else "08:00pm" (am before noon).
std::string raffleTime(std::int64_t start, const std::string& localeShort);

}  // namespace carnival

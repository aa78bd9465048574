#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

// The countdown of the main-bar teasers: "-" when run out, "2 days 0 h"
// beyond two days, "24 hours" to "47 hours" on the last but one day, else
// "hh:mm:ss".
std::string mainBarCountdownText(std::int64_t secondsLeft);
// The same with another text when run out (the older teasers' countdown).
std::string dayHourCountdownText(std::int64_t secondsLeft, std::string_view expired);
// The seconds until the `countdown` of the record's event (found by its
// `eventSlug`) on server time; 0 without event or countdown.
std::int64_t mainBarSecondsLeft(const nlohmann::json& teaserRecord);

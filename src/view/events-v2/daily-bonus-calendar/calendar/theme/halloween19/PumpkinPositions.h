#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/theme/FieldPositionConfig.h"

namespace dbc {

// The pumpkins' places, entries 0 to 56: 160 apart with a small jitter,
// the entries from the door count on 70 further right. The jitter comes
// from a seed drawn once per app run, so every door view of the run puts
// each pumpkin on the same spot.
inline constexpr std::int64_t kPumpkinLastEntry = 56;
std::optional<FieldPosition> pumpkinPosition(std::int64_t index, std::size_t doorCount);

}  // namespace dbc

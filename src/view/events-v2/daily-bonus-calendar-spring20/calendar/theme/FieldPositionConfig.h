#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "src/view/events-v2/daily-bonus-calendar-core/CalendarRecords.h"

namespace dbc {

// Where door entry `index` stands (the door of 0-based day d uses entry
// d + 1): doors 400 apart, the entries from the door count on a further 70
// to the right, all at one height an edition chooses. The door view adds its
// field offset.
struct FieldPosition {
    double x = 0, y = 0;
};
// Nothing for an entry the table lacks: its record gets no door.
using FieldPositionTable = std::optional<FieldPosition>(std::int64_t index, std::size_t doorCount);

// The table of an edition whose doors stand at height y (the spring's 150),
// with entries up to lastEntry when it has a last one.
std::function<FieldPositionTable> fieldPositions(double y, std::optional<std::int64_t> lastEntry = std::nullopt);
inline constexpr double kSpringDoorY = 150;

// The running edition's table, its module "calendar.theme.FieldPositionConfig";
// the spring's when the edition registered none.
std::optional<FieldPosition> fieldPosition(std::int64_t index, std::size_t doorCount);

// How many of the records get a door in the running edition's table: the
// door count the places are reckoned with.
std::size_t placedDoorCount(const std::vector<FieldConfig>& records);

}  // namespace dbc

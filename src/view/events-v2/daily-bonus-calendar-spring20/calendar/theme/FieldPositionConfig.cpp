/*
 * Turns a door's entry number into its place in the row, from the running edition's registered
 * table or else from one built once at the spring height.
 */
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/theme/FieldPositionConfig.h"

#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"

namespace dbc {

std::function<FieldPositionTable> fieldPositions(double y, std::optional<std::int64_t> lastEntry) {
    return [y, lastEntry](std::int64_t index, std::size_t doorCount) -> std::optional<FieldPosition> {
        if (index < 0 || (lastEntry && index > *lastEntry)) return std::nullopt;
        double x = static_cast<double>(index - 1) * 400;
        // With 10 doors, entry 3 stands at 2 * 400 = 800, while entry 10 gets 9 * 400 + 70 = 3670.
        if (index >= static_cast<std::int64_t>(doorCount)) x += 70;
        return FieldPosition{x, y};
    };
}

std::optional<FieldPosition> fieldPosition(std::int64_t index, std::size_t doorCount) {
    static const auto spring = fieldPositions(kSpringDoorY);
    const auto table = calendarModules().find<FieldPositionTable>("calendar.theme.FieldPositionConfig");
    return table ? table(index, doorCount) : spring(index, doorCount);
}

// Each record is looked up against the full record count, so the 70 shift plays no part in what is
// counted.
std::size_t placedDoorCount(const std::vector<FieldConfig>& records) {
    std::size_t count = 0;
    for (const auto& record : records) count += fieldPosition(record.day + 1, records.size()).has_value();
    return count;
}

}  // namespace dbc

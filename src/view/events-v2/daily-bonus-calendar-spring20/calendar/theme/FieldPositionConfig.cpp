#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/theme/FieldPositionConfig.h"

#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"

namespace dbc {

std::function<FieldPositionTable> fieldPositions(double y) {
    return [y](std::int64_t index, std::size_t doorCount) {
        double x = static_cast<double>(index - 1) * 400;
        if (index >= static_cast<std::int64_t>(doorCount)) x += 70;
        return FieldPosition{x, y};
    };
}

FieldPosition fieldPosition(std::int64_t index, std::size_t doorCount) {
    static const auto spring = fieldPositions(kSpringDoorY);
    const auto table = calendarModules().find<FieldPositionTable>("calendar.theme.FieldPositionConfig");
    return table ? table(index, doorCount) : spring(index, doorCount);
}

}  // namespace dbc

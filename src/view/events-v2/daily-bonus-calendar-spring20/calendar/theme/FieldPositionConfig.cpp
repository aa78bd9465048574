#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/theme/FieldPositionConfig.h"

namespace dbc {

FieldPosition fieldPosition(std::int64_t index, std::size_t doorCount) {
    double x = static_cast<double>(index - 1) * 400;
    if (index >= static_cast<std::int64_t>(doorCount)) x += 70;
    return {x, 150};
}

}  // namespace dbc

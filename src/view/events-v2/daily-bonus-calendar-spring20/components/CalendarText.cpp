#include "src/view/events-v2/daily-bonus-calendar-spring20/components/CalendarText.h"

#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"

namespace dbc {

std::string calendarText(const std::string& key, const kit::TextParams& params) {
    const auto* calendar = runningCalendar();
    return calendar ? calendar->getLocaText(key, params) : key;
}

std::string wholeText(double value) { return std::to_string(static_cast<long long>(value)); }

}  // namespace dbc

#include "src/view/events-v2/daily-bonus-calendar-spring20/components/CalendarText.h"

#include "engine/json/JsonRead.h"

#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"

namespace dbc {

std::string calendarText(const std::string& key, const kit::TextParams& params) {
    const auto* calendar = runningCalendar();
    return calendar ? calendar->getLocaText(key, params) : key;
}

// A float cast beyond the 64-bit range is undefined (in practice the minimum).
std::string wholeText(double value) { return std::to_string(engine::json::wholeNumber(value)); }

}  // namespace dbc

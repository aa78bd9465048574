/*
 * Reads the running calendar's headlineColor anew on each call: a string becomes a plain colour,
 * an object a gradient.
 */
#include "src/view/events-v2/daily-bonus-calendar/components/HeadlineColour.h"

#include <nlohmann/json.hpp>

#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"

namespace dbc {

std::optional<kit::ColorSpec> themeHeadlineColour() {
    const auto* calendar = runningCalendar();
    if (!calendar) return std::nullopt;
    const auto colour = calendar->getThemeValue("headlineColor");
    if (colour.is_string()) return kit::ColorSpec(colour.get<std::string>());
    if (!colour.is_object()) return std::nullopt;
    // The null default sends a missing key down the same path as a value that is no string, so
    // half a gradient is refused.
    const auto top = colour.value("top", nlohmann::json()), bottom = colour.value("bottom", nlohmann::json());
    if (!top.is_string() || !bottom.is_string()) return std::nullopt;
    return kit::ColorSpec(kit::Utils::gradient(top.get<std::string>(), bottom.get<std::string>()));
}

}  // namespace dbc

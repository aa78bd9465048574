#pragma once

#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"

// The winter calendar: the shared calendar core with the winter edition,
// always in the sub-theme "xmas19", started by events whose manager key is
// "dbcxmas19".
namespace dbc {

inline constexpr const char* kXmas19Key = "dbcxmas19";

Edition xmas19Edition();

class Xmas19Manager : public CalendarCore {
public:
    Xmas19Manager();
    std::string themeFont() const override { return getThemeFont(); }
};

// Lets the event list make the winter calendar for its key (at start-up).
void registerXmas19();

}  // namespace dbc

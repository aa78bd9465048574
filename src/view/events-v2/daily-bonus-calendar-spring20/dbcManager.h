#pragma once

#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"

// The spring calendar: the shared calendar core with the spring edition's
// theme, started by events whose manager key is "dbcspring20".
namespace dbc {

inline constexpr const char* kSpring20Key = "dbcspring20";

Edition spring20Edition();

class Spring20Manager : public CalendarCore {
public:
    Spring20Manager();
};

// Lets the event list make the spring calendar for its key (at start-up).
void registerSpring20();

}  // namespace dbc

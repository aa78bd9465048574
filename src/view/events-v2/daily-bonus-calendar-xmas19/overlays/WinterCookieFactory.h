#pragma once

#include <cstdint>
#include <string>

#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/cookieFactory/CookieFactoryClass.h"

namespace dbc {

// The winter's elf: "work-" while the box can fill, else "sleep-", then the
// elf level capped at 33 in two digits ("work-07", "sleep-33").
std::string winterElfAnimation(bool canReceive, std::int64_t elfLevel);
// The winter's box skin: "plus" or "normal", then "_box_state1" with no
// cookie ready, "_box_state2" with 1 to 29, "_box_state3" with 30 or more.
std::string winterBoxSkin(bool plus, std::int64_t amount);
// The winter's factory page: the elf, the box and their dressing.
CookieFactoryLook winterCookieFactoryLook();

}  // namespace dbc

#pragma once

#include "src/view/events-v2/daily-bonus-calendar-spring20/overlay/OverlayOptions.h"

namespace dbc {

// The winter calendar's option table, jingles and help pages for the
// calendar overlay; its modules are named under the winter folder.
const OverlayEdition& xmas19OverlayEdition();

}  // namespace dbc

#pragma once

#include "src/view/events-v2/daily-bonus-calendar-spring20/overlay/OverlayOptions.h"

namespace dbc {

inline constexpr const char* kClassicOverlayPath = "src.view.events-v2.daily-bonus-calendar.overlay";

// The first generation's hub: its option table, first-start pages, intros
// and standing pieces, the same for all three themes.
const OverlayEdition& classicOverlayEdition();

}  // namespace dbc

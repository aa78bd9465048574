#pragma once

#include <memory>

#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/fields/ContentClass.h"

namespace dbc {

// A winter door is a little house: dark while locked, lit once open, with
// Santa's day skeleton over it; no milestone sign, the pumpkin price badge
// and the reward strip's pictures masked at the foot of the view.
DoorContent::Look winterDoorLook();
std::unique_ptr<DoorContent> makeWinterDoorContent(DoorContent::Setup setup);

}  // namespace dbc

#pragma once

#include <cstdint>
#include <memory>

#include "engine/display/Forward.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/buyField/BuyFieldOverlay.h"

namespace dbc {

// The winter's scene behind the buy question: sky, hills, the door's house
// with Santa's "idle" over it, grass; N = day + 1, at most 32.
DoorScene makeWinterDoorScene(const std::shared_ptr<engine::Group>& scene, std::int64_t day);
// The house and skeleton number of a door day.
std::int64_t winterDoorNumber(std::int64_t day);

}  // namespace dbc

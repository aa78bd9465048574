#pragma once

#include <memory>

#include "engine/display/Forward.h"

// The journey's entry of the bottom bar: a display group the bar places and
// removes with itself. The logo with the running journey's stars, the start
// text, or the level that opens the feature; a tap opens the help, starts
// the best slot or opens the map selection.
namespace JackpotJourneyBottomBarComponent {
inline constexpr const char* kModule = "src.view.jackpot-journey.components.bottombar-component";
std::shared_ptr<engine::Group> create();
}  // namespace JackpotJourneyBottomBarComponent

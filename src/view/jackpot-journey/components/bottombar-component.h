#pragma once

#include <memory>

#include "engine/display/Forward.h"

// The journey's entry of the bottom bar: a display group the bar places and
// removes with itself. Until the journey builds it: the icon, the label and
// a logged tap.
namespace JackpotJourneyBottomBarComponent {
inline constexpr const char* kModule = "src.view.jackpot-journey.components.bottombar-component";
std::shared_ptr<engine::Group> create();
}  // namespace JackpotJourneyBottomBarComponent

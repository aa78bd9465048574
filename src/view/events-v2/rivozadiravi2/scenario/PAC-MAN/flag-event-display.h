#pragma once

#include <cstdint>
#include <memory>

#include "engine/display/Forward.h"

class GameViewMiniBaseClass;
class TweenGroup;

// The charge and time left of the running game on the minimised teaser's
// flag, and a badge of 1 while a result waits to be collected. It looks
// every second while a game runs, every 5 s otherwise, and stops once its
// owner is destroyed.
namespace pacman {

inline constexpr std::int64_t kFlagRunningTickMs = 1000, kFlagIdleTickMs = 5000;

std::shared_ptr<engine::DisplayObject> makeFlagDisplay(GameViewMiniBaseClass& owner,
                                                       const std::shared_ptr<TweenGroup>& tweenGroup);

}  // namespace pacman

#pragma once

#include <memory>
#include <string>

#include "engine/display/Forward.h"

class TweenGroup;

// The one-time hint of the chest screen, of kind "chest" (flipped, the
// arrow below) or "switch" (upright, the arrow at the top right). The
// caller places and removes the group; its motion runs in a sub-group of
// tweens.
namespace treasuretooltip {

std::shared_ptr<engine::Group> create(const std::shared_ptr<TweenGroup>& tweens, const std::string& kind);

}  // namespace treasuretooltip

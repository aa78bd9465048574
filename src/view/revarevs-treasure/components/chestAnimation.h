#pragma once

#include <functional>
#include <memory>

#include "engine/display/Forward.h"

class TweenGroup;

// The opening of the chest: the chest bursting open under a gloss and a fan
// of rays, and the winged figure rising above it. All their motion belongs
// to tweens.
namespace chestopening {

inline constexpr const char* kSheet = "revarevchest/prizes/chest_open_sequence/chestopen_sprite";

// Masks a gloss group so that it shows on the chest only.
void maskToChest(engine::Group& group);

std::shared_ptr<engine::Group> createChest(const std::shared_ptr<TweenGroup>& tweens);
// onSpread runs once, when the wings are spread.
std::shared_ptr<engine::Group> createFigure(const std::shared_ptr<TweenGroup>& tweens, std::function<void()> onSpread);

}  // namespace chestopening

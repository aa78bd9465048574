#pragma once

#include <cstdint>
#include <memory>

#include "engine/display/Forward.h"
#include "engine/transition/Easing.h"

class BaseOverlay;

namespace channelrace::gold {

// The end-of-game sparks' twinkle, over and over while the overlay lives:
// turn to a random angle, after delayMs grow from 0.1 to full size at 0.8
// opacity in a random 300 to 500 ms while turning by a random 0 to 359
// degrees, shrink back and fade out in the same time turning further, then
// again after a random 1000 to 2000 ms. Its tweens run in the overlay's
// tween group, which ends with the overlay.
void sparkCycle(BaseOverlay& overlay, const std::shared_ptr<engine::DisplayObject>& spark, std::int64_t delayMs,
                engine::easing::Fn grow = nullptr, engine::easing::Fn shrink = nullptr);

}  // namespace channelrace::gold

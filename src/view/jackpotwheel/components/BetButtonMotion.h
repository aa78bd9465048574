#pragma once

#include <memory>

#include "engine/display/Forward.h"

class TweenGroup;

// The idle motion of a bet layer's buttons, run by the button's tween group
// until it is cancelled: the arrow (when there is one) slides 10 units out
// and back, 1000 ms each way; the face pulses to 95 % every 2800 ms, the
// first pulse 400 ms times the list number after the build, so the buttons
// pulse one after the other.
void startBetButtonIdle(const std::shared_ptr<TweenGroup>& tween, const std::shared_ptr<engine::DisplayObject>& arrow,
                        const std::shared_ptr<engine::DisplayObject>& face, int listNumber);

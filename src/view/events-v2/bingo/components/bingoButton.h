#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/display/Forward.h"

class TweenGroup;

namespace bingo {

// A button of the bingo screens: a pack picture with its caption, named for
// the scripted runs; a tap calls onTap.
std::shared_ptr<engine::Group> button(engine::Group& parent, const std::string& picture, const std::string& caption,
                                      double size, const std::string& name, std::function<void()> onTap,
                                      bool glow = false);

// The buttons' entrance: from 30 above, scale 0.01 and transparent to scale
// 0.95 in 500 ms (back-out) after delayMs with "pop3", then the idle pulse
// between 1 and 0.95 (2000 ms each way, sine) from pulseMs.
void popAndPulse(TweenGroup& tweens, const std::shared_ptr<engine::Group>& button, std::int64_t delayMs,
                 std::int64_t pulseMs);

// The titles' exposure pulse: to 1 in 1000 ms (out) and back in 1000 ms
// (in), first after 500 ms, then `pauseMs` after each pulse ended.
void exposurePulse(TweenGroup& tweens, const std::shared_ptr<engine::DisplayObject>& object, std::int64_t pauseMs);

// Dims the button while its request is on the way (the manager sends one at
// a time) and brightens it again once the request ended, however it ended.
// With `refused` given, a line `noteOffsetY` below the button tells the
// player when the request was refused, so a tap again is the way on; the
// next request takes the line away.
void showInFlight(TweenGroup& tweens, const std::shared_ptr<engine::Group>& button, std::function<bool()> inFlight,
                  std::function<bool()> refused = {}, double noteOffsetY = 0);

// The pack folder of the bingo pictures and sounds: "bingo" + theme.
std::string folder();

}  // namespace bingo

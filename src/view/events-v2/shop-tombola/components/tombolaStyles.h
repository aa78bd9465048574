#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/display/Forward.h"

class ParticleEffects;
class TweenGroup;

// The looks the tombola's screens share: titles, the bottom button and the
// pop-in that ends in a pulse.
namespace shoptombola {

// White bold text with an orange shadow two below over a dark glow four below.
std::shared_ptr<engine::Group> createTitle(engine::Group& parent, const std::string& text, double size = 28,
                                           double maxWidth = 210, const std::string& align = "center");
// Puts a title's centre at `centreY`, or lower when it runs to more lines
// than that leaves room for: its top stays `margin` below `top`.
void placeTitle(engine::DisplayObject& title, double centreY, double top, double margin = 6);
// Invisible until delayMs; then grows from 1 % to targetScale − 0.05 while
// fading in (1000 ms, out-back) and pulses between the two without end.
void animateButton(TweenGroup& tween, const std::shared_ptr<engine::DisplayObject>& object, std::int64_t delayMs,
                   double targetScale = 1);
// From 10 % size, 30 higher and invisible to its place at full size.
void popIn(TweenGroup& tween, const std::shared_ptr<engine::DisplayObject>& object, std::int64_t delayMs,
           std::int64_t timeMs, double fromScale = 0.1);
// "mytickets/btn_cta" with its bold caption, popping in after delayMs.
std::shared_ptr<engine::Group> createBottomButton(engine::Group& parent, TweenGroup& tween, const std::string& text,
                                                  std::function<void()> onTap, std::int64_t delayMs = 200);

// count twinkling sparks ("getticket/spark2") at random points within 80 %
// of a width x height box around the parent's origin, each from a random
// delay of 100 to 4000 ms, again and again.
void addSparkles(engine::Group& parent, TweenGroup& tween, int count, double width, double height);
// "common-v2/fx/big_doublegloss" at 50 %, as high as the box, sweeping
// across a width x height box around the parent's origin from left to right
// in 2000 ms (accelerating) after a pause of 1000 to 3000 ms, again and
// again; clipped to the box or, with a mask picture of the pack (after its
// theme folder) that can be read, to the shape of the picture it masks.
void addShine(engine::Group& parent, TweenGroup& tween, double width, double height, const std::string& mask = {});
// A copy of the picture over it, clipped by the mask picture, that the
// pulses and flashes light so that only the shiny parts shine. Both names
// are the pack's, after its theme folder. The copy, or null when the mask
// cannot be read (logged; the screen shows without its gloss).
std::shared_ptr<engine::DisplayObject> addGloss(engine::Group& parent, const std::string& picture,
                                                const std::string& mask);
// After delayMs + 500 ms the brightness rises to maxVal in 1000 ms and
// falls to 0 in 1000 ms; with loop the next rise follows 5000 ms later.
void exposureEffect(TweenGroup& tween, const std::shared_ptr<engine::DisplayObject>& object, std::int64_t delayMs,
                    double maxVal = 4, bool loop = true);
// The same with the saturation going from 1 to maxVal and back, always repeating.
void saturateEffect(TweenGroup& tween, const std::shared_ptr<engine::DisplayObject>& object, std::int64_t delayMs,
                    double maxVal);
// One flash: the brightness up to peak in upMs and back to 0 in upMs, after delayMs.
void flash(TweenGroup& tween, const std::shared_ptr<engine::DisplayObject>& object, double peak,
           std::int64_t delayMs, std::int64_t upMs = 400);
// The endless stream of rising sparks ("getticket/spark1", "spark2") in
// parent; the caller destroys it with its screen.
std::shared_ptr<ParticleEffects> createNewSparkels(engine::Group& parent, const std::shared_ptr<TweenGroup>& tween);

}  // namespace shoptombola

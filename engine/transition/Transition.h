#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/display/Forward.h"
#include "engine/display/Property.h"
#include "engine/transition/Easing.h"

// Property animation on the runtime clock, stepped once per frame (frame
// stage Transitions).
//
//   transition::to(rect, {.x = 100, .timeMs = 500, .easing = easing::outQuad});
//   transition::to(star, {.rotation = 360, .relative = true, .timeMs = 60000, .iterations = -1});
//
// Targets are held weakly: a target that is freed or removed ends its
// transitions quietly, without callbacks. Each frame runs the transitions
// that existed when it began; ones added by callbacks start next frame, ones
// cancelled by callbacks stop at once.
namespace engine::transition {

using Callback = std::function<void(DisplayObject&)>;

struct Params {
    // Every member has an initializer so designated initializers may leave
    // any of them out without warnings.
    std::optional<double> x = {}, y = {}, alpha = {}, xScale = {}, yScale = {}, rotation = {};
    std::optional<double> width = {}, height = {}, anchorX = {}, anchorY = {};
    std::optional<double> maskX = {}, maskY = {}, maskScaleX = {}, maskScaleY = {}, maskRotation = {};
    // Properties without a field of their own (added by other kinds of object).
    std::vector<std::pair<Prop, double>> more = {};
    // Fill-effect parameters by name ("intensity").
    std::vector<std::pair<std::string, double>> effect = {};
    // The values are offsets from those the target has when the transition
    // starts (after its delay), not absolute values.
    bool relative = false;
    std::optional<std::int64_t> timeMs = {};  // 500 when absent
    std::int64_t delayMs = 0;
    easing::Fn easing = nullptr;  // linear when null
    int iterations = 1;           // 0 or -1: endless
    std::string tag = {};
    Callback onStart = {}, onComplete = {}, onCancel = {};
};

// Animates from the current values to those given.
Handle to(const std::shared_ptr<DisplayObject>& target, Params params);
// Animates from the values given to the current ones.
Handle from(const std::shared_ptr<DisplayObject>& target, Params params);

// Cancelling runs onCancel (while the target lives), never onComplete.
bool cancel(Handle transition);
int cancel(const DisplayObject& target);
int cancelTag(const std::string& tag);
int cancelAll();

bool pause(Handle transition);
int pause(const DisplayObject& target);
int pauseTag(const std::string& tag);
int pauseAll();
bool resume(Handle transition);
int resume(const DisplayObject& target);
int resumeTag(const std::string& tag);
int resumeAll();

bool isActive(Handle transition);
std::size_t activeCount();

// Whether a running transition of `tag` that ends by itself (neither endless
// nor paused) is moving a target for which `pick` holds: changing its x,
// y or rotation now, or about to in the frame it was started in; a delayed start still
// to come does not count. What waits for a screen to come to rest asks this.
bool anyMoving(const std::string& tag, const std::function<bool(const DisplayObject&)>& pick);
// The same, whatever the transition's tag.
bool anyMoving(const std::function<bool(const DisplayObject&)>& pick);

// Steps every due transition to the runtime clock; the frame stage calls it.
void stepAll();

}  // namespace engine::transition

#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/display/Forward.h"

class TweenGroup;

// The draw wheel's messages: three modal layers over a darkener that takes
// every touch, and two bars that drop in from the top edge.
namespace pjpwheel {

inline constexpr const char* kResumeLayer = "pjp.wheel.resume";
inline constexpr const char* kLockedLayer = "pjp.wheel.locked";
inline constexpr const char* kWarningLayer = "pjp.wheel.warning";
inline constexpr const char* kOkButton = "pjp.ok";
inline constexpr const char* kYesButton = "pjp.ans_yes";
inline constexpr const char* kNoButton = "pjp.ans_no";

// OK removes the layer, then resumes the draw.
std::shared_ptr<engine::Group> ResumeLayer(const std::shared_ptr<TweenGroup>& tween, std::function<void()> onResume);
// Counts down to the draw's next time and goes by itself when it is reached.
std::shared_ptr<engine::Group> LockedLayer(const std::shared_ptr<TweenGroup>& tween);
// "yes" removes the layer and confirms; "no" only removes it.
std::shared_ptr<engine::Group> WarningLayer(const std::shared_ptr<TweenGroup>& tween, std::function<void()> onConfirm);
std::shared_ptr<engine::Group> InfoBar(const std::shared_ptr<TweenGroup>& tween, const std::string& text);
std::shared_ptr<engine::Group> InfoBar777(const std::shared_ptr<TweenGroup>& tween);

}  // namespace pjpwheel

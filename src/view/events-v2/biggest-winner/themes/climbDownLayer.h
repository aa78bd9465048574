#pragma once

#include <functional>
#include <memory>

namespace engine {
class Group;
}

// The olymp theme's climb-down notice in front of its overview: rays, the
// localized box and headline and one button, which removes the notice and
// calls onContinue. It has no close button.
namespace bigwinnerclimbdown {

inline constexpr const char* kModule = "src.view.events-v2.biggest-winner.themes.big-winner-olymp.climbDownLayer";

std::shared_ptr<engine::Group> create(std::function<void()> onContinue);

}  // namespace bigwinnerclimbdown

#pragma once

#include <functional>
#include <memory>

namespace kit {
class TouchGroupButton;
}

// The shop's video-ad icon (the shop screen's bottom-right corner, or the
// shop bottom bar); a tap calls onTap. Callers place, scale and destroy it.
std::shared_ptr<kit::TouchGroupButton> createVideoAdsIcon(std::function<void()> onTap);

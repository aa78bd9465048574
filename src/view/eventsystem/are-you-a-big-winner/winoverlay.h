#pragma once

#include <functional>

// The big-winner win overlay's module. Until the overlay is built its
// assets count as loaded at once.
namespace bigWinnerWinOverlay {
inline constexpr const char* kName = "src.view.eventsystem.are-you-a-big-winner.winoverlay";
// Loads the overlay's images, then calls onLoaded.
void preloadAssets(std::function<void()> onLoaded);
}  // namespace bigWinnerWinOverlay

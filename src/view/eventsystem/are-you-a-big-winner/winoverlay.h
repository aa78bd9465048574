#pragma once

#include <functional>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// The biggest-win overlay's module as the push table reaches it. The overlay
// lives in a feature library above the push table, which fills the link at
// start-up; until then the overlay's assets count as loaded at once.
namespace bigWinnerWinOverlay {
inline constexpr const char* kName = "src.view.eventsystem.are-you-a-big-winner.winoverlay";
// Loads the images the record's showing needs, then calls onLoaded.
void preloadAssets(const nlohmann::json& record, std::function<void()> onLoaded);
}  // namespace bigWinnerWinOverlay

struct BigWinnerWinOverlayLink {
    // Called with the record and the continuation; empty until linked.
    std::function<void(const nlohmann::json& record, std::function<void()> onLoaded)> preloadAssets;
};

extern engine::Global<BigWinnerWinOverlayLink> bigWinnerWinOverlayLink;

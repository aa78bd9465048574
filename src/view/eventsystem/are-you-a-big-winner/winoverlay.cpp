/*
 * Forwards a preload request to the loader held in the global link, or runs a non-empty
 * continuation before returning when no loader is set.
 */
#include "src/view/eventsystem/are-you-a-big-winner/winoverlay.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<BigWinnerWinOverlayLink> bigWinnerWinOverlayLink;

namespace bigWinnerWinOverlay {

void preloadAssets(const nlohmann::json& record, std::function<void()> onLoaded) {
    engine::log::debug("bigWinnerWinOverlay.preloadAssets");
    if (const auto& link = bigWinnerWinOverlayLink->preloadAssets) return link(record, std::move(onLoaded));
    if (onLoaded) onLoaded();
}

}  // namespace bigWinnerWinOverlay

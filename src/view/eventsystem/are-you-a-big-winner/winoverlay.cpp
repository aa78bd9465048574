#include "src/view/eventsystem/are-you-a-big-winner/winoverlay.h"

#include "engine/core/Log.h"

namespace bigWinnerWinOverlay {

void preloadAssets(std::function<void()> onLoaded) {
    engine::log::debug("bigWinnerWinOverlay.preloadAssets");
    if (onLoaded) onLoaded();
}

}  // namespace bigWinnerWinOverlay

#include "src/view/events-v2/default/registerDefaultEventScreens.h"

#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/events-v2/components/TeaserClasses.h"
#include "src/view/events-v2/default/leaderboard-overlay.h"

void registerDefaultEventScreens(OverlayRegistry& overlays, TeaserClassRegistry&) {
    overlays.add(LeaderboardOverlay::kPath, [] { return LeaderboardOverlay::create(); });
}

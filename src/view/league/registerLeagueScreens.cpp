/*
 * Binds the module path of each league screen to a factory, so the registry can make a fresh
 * overlay from a path without knowing the classes.
 */
#include "src/view/league/registerLeagueScreens.h"

#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/leaderboard/leaderboard.h"
#include "src/view/league/locked.h"
#include "src/view/league/overlay-v2.h"
#include "src/view/league/overlay.h"
#include "src/view/league/result.h"

void registerLeagueScreens(OverlayRegistry& registry) {
    registry.add(LeagueLockedLayer::kModule, [] { return std::make_shared<LeagueLockedLayer>(); });
    // The same class under a second path; the constructor's true is what sets this variant apart
    // from the entry above.
    registry.add(LeagueLockedLayer::kNoDataModule, [] { return std::make_shared<LeagueLockedLayer>(true); });
    registry.add(LeagueOverlayV2::kModule, [] { return std::make_shared<LeagueOverlayV2>(); });
    registry.add(LeagueResultOverlay::kModule, [] { return std::make_shared<LeagueResultOverlay>(); });
    // The first generation's screens, opened only by the teaser action "overlay".
    registry.add(LegacyLeagueOverlay::kModule, [] { return std::make_shared<LegacyLeagueOverlay>(); });
    registerLegacyLeaderboard(registry);
}

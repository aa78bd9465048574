#include "src/view/league/registerLeagueScreens.h"

#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/league/locked.h"

void registerLeagueScreens(OverlayRegistry& registry) {
    registry.add(LeagueLockedLayer::kModule, [] { return std::make_shared<LeagueLockedLayer>(); });
    registry.add(LeagueLockedLayer::kNoDataModule, [] { return std::make_shared<LeagueLockedLayer>(true); });
}

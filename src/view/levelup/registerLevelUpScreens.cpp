/*
 * Gives the overlay registry one factory for each level-up screen, keyed by that screen's module
 * path; a factory makes a new overlay object every time it is called.
 */
#include "src/view/levelup/registerLevelUpScreens.h"

#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/levelup/overlay.h"
#include "src/view/levelup/overlayMaxLevel.h"
#include "src/view/levelup/overlayNUJ.h"

void registerLevelUpOverlays(OverlayRegistry& registry) {
    registry.add(LevelUpOverlay::kModule, [] { return std::make_shared<LevelUpOverlay>(); });
    registry.add(LevelUpOverlayNUJ::kModule, [] { return std::make_shared<LevelUpOverlayNUJ>(); });
    registry.add(LevelUpOverlayMaxLevel::kModule, [] { return std::make_shared<LevelUpOverlayMaxLevel>(); });
}

/*
 * Hands the global launch object to gameManager, which then reaches it through the GameLaunchLink
 * interface, and registers the web view scene and the overlays in the registries that the caller
 * passes in.
 */
#include "src/manager/gamemanager/linkGameLaunch.h"

#include "src/manager/gameManager.h"
#include "src/manager/gamemanager/GameLaunch.h"
#include "src/view/events-v2/default/minbet-overlay.h"
#include "src/view/freespins/overlay.h"
#include "src/view/lobby-favorite/overlay.h"
#include "src/view/slotnado/overlay.h"
#include "src/view/unlockGame/overlay.h"
#include "src/view/webview/webView.h"

void linkGameLaunch(engine::SceneRegistry& scenes, OverlayRegistry& overlays) {
    gameManager->linkLaunch(&gameLaunch.get());
    registerGameWebViewScene(scenes);
    registerUnlockGameOverlay(overlays);
    registerMinBetOverlay(overlays);
    registerFavoriteBubbleOverlay(overlays);
    registerFreeSpinsOverlay(overlays);
    registerSlotnadoOverlay(overlays);
}

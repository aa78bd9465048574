/*
 * Handles the app's suspend and resume and starts the shell's services. Suspending stores the
 * device time, and resuming compares it with the present to choose between a light refresh and a
 * reset of the screen with new checks. Offer and bars are handled after that reset, so they follow
 * the state it leaves.
 */
#include "src/vuzidiMain.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "src/init/vuzidiStartup/checkAndLoadEventAssets.h"
#include "src/manager/appsflyerManager.h"
#include "src/manager/assetFeatureLoadManager.h"
#include "src/manager/connection/casinoSocket.h"
#include "src/manager/connectionManager.h"
#include "src/manager/offerParserManager.h"
#include "src/manager/tutorialmanager/TutorialLinks.h"
#include "src/manager/uiManager.h"
#include "src/view/ui/bottombar-v2/BottomBarClass.h"
#include "src/view/ui/sidebar/sideBar.h"
#include "utils/snapshotHelper.h"

engine::Global<Vuzidi> vuzidi;

void Vuzidi::onSuspendApp() { suspendTime = engine::runtime().deviceTime(); }

void Vuzidi::onResumeApp() {
    appsflyerManager->trackAppResumed();
    if (casinoSocket.exists()) {
        if (auto socket = casinoSocket->getSocketIO()) socket->reconnect();
    }
    auto& ui = *uiManager;
    // Suspended at 1000, a return at 1089 is short and one at 1090 is long. With suspendTime still
    // 0, a resume counts as long once the device time has reached 90.
    if (engine::runtime().deviceTime() >= suspendTime + kLongAbsenceSeconds) {
        // Logged out, the overlay is the splash with the fallback login: it
        // stays, and no scene of the ended session comes back under it.
        if (connectionManager->isUserLoggedIn()) {
            ui.hideOverlay();
            ui.historyBack(true);
        }
        assetFeatureLoadManager->versionCheckForAllFeatures();
        offerParserManager->hideOffer();
        checkAndLoadEventAssets->startCalls();
        connectionManager->makeHeartbeat();
    }
    // Read only now, because the branch above may have hidden the offer.
    const bool offerVisible = offerParserManager->isOfferVisible();
    if (offerVisible) offerParserManager->refreshView();
    const bool screenFree = !ui.isAnyOverlayShown() && !ui.isGameWebViewOnTop() && !offerVisible;
    if (bottomBar.exists()) {
        // Hidden first in every case; it comes back only for an active tutorial link or a free
        // screen.
        bottomBar->hide(true);
        if (tutorialLinks->isActive() || screenFree) bottomBar->show();
    }
    if (sideBar.exists() && screenFree) sideBar->show();
    try {
        // A failed cleanup is logged and goes no further, so it cannot break off the resume.
        snapshot->cleanupPool();
    } catch (const std::exception& e) {
        engine::log::error(std::string("clear snapshotpool: ") + e.what());
    }
}

void Vuzidi::start() {
    connectionManager->startHeartbeat();
    uiManager->start();
    connectionManager->_dispatchChangeEvent();
}

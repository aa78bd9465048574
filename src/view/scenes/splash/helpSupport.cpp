/*
 * Counts each help request in a global object and logs it.
 */
#include "src/view/scenes/splash/helpSupport.h"

#include "engine/core/Log.h"

engine::Global<SplashHelp> splashHelp;

void SplashHelp::openHelpSupport() {
    ++opened;
    engine::log::debug("gameManager.openHelpSupport");
}

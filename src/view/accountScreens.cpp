/*
 * Fills the given registry by passing it to the registration function of each account screen in
 * turn.
 */
#include "src/view/accountScreens.h"

#include "src/view/deleteUser/overlay.h"
#include "src/view/email-registration/overlay.h"
#include "src/view/switchuser/overlay.h"

void registerAccountScreens(OverlayRegistry& registry) {
    registerEmailRegistrationOverlays(registry);
    registerSwitchUserOverlay(registry);
    registerDeleteUserOverlay(registry);
}

/*
 * Gathers the registration of the info, ticket-list and new-ticket overlays into one call, so a
 * caller passes the registry in once.
 */
#include "src/view/events-v2/shop-tombola/registerShopTombolaScreens.h"

#include "src/view/events-v2/shop-tombola/infoOverlay.h"
#include "src/view/events-v2/shop-tombola/myTicketsOverlay.h"
#include "src/view/events-v2/shop-tombola/newTicketOverlay.h"

void registerShopTombolaScreens(OverlayRegistry& registry) {
    registerShopTombolaInfoOverlay(registry);
    registerShopTombolaMyTicketsOverlay(registry);
    registerShopTombolaNewTicketOverlays(registry);
}

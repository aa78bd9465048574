#include "src/view/events-v2/shop-tombola/registerShopTombolaScreens.h"

#include "src/view/events-v2/shop-tombola/infoOverlay.h"

void registerShopTombolaScreens(OverlayRegistry& registry) { registerShopTombolaInfoOverlay(registry); }

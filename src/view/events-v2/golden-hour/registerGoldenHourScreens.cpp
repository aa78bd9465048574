#include "src/view/events-v2/golden-hour/registerGoldenHourScreens.h"

#include "src/view/events-v2/golden-hour/helpteaser-overlay.h"
#include "src/view/events-v2/golden-hour/overlay.h"

void registerGoldenHourScreens(OverlayRegistry& registry) {
    registerGoldenHourOverlay(registry);
    registerGoldenHourHelpOverlay(registry);
}

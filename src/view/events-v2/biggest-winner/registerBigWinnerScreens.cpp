#include "src/view/events-v2/biggest-winner/registerBigWinnerScreens.h"

#include "src/view/events-v2/biggest-winner/themes/winLayer.h"

void registerBigWinnerScreens(OverlayRegistry& registry) { registerBigWinnerWinLayers(registry); }

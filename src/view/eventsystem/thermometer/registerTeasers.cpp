/*
 * Enters the temperature lottery's views in two registries, overlays by path in one and teasers by
 * folder and kind in the other. The info teaser appears in both: its factory goes to the overlays,
 * its folder and kind to the teasers.
 */
#include "src/view/eventsystem/thermometer/registerTeasers.h"

#include <memory>

#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/events-v2/components/LegacyTeasers.h"
#include "src/view/eventsystem/thermometer/infoteaser.h"
#include "src/view/eventsystem/thermometer/smallteaser.h"
#include "src/view/eventsystem/thermometer/superteaser.h"
#include "src/view/eventsystem/thermometer/topteaser.h"
#include "src/view/eventsystem/thermometer/views/lotterywin.h"

void registerThermometerTeasers(OverlayRegistry& overlays, LegacyTeaserRegistry& teasers) {
    overlays.add(ThermometerInfoTeaser::kPath, [] { return std::make_shared<ThermometerInfoTeaser>(); });
    teasers.addOverlay("thermometer", "infoteaser");
    // One super teaser view at a time: the module object is kept.
    auto superTeaser = std::make_shared<ThermometerSuperTeaser>();
    teasers.addView("thermometer", "superteaser", [superTeaser] { return superTeaser; });
    // Top and small teasers are built anew for each request.
    teasers.addView("thermometer", "topteaser", [] { return std::make_shared<ThermometerTopTeaser>(); });
    // One class serves both small kinds; the flag is true for the single tile and false for the
    // dual one.
    teasers.addView("thermometer", "singlesmallteaser", [] { return std::make_shared<ThermometerSmallTeaser>(true); });
    teasers.addView("thermometer", "dualsmallteaser", [] { return std::make_shared<ThermometerSmallTeaser>(false); });
    registerThermometerLotteryWin(overlays);
}

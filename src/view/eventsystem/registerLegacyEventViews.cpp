/*
 * Fills the overlay registry and the teaser registry it is handed and keeps nothing itself. The
 * two overlays added directly get a factory that builds a new object at each call, so one showing
 * leaves nothing behind in the object of the next. The other views come from register functions,
 * which receive the overlay registry, the teaser registry or both.
 */
#include "src/view/eventsystem/registerLegacyEventViews.h"

#include <memory>

#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/eventsystem/american-days/superteaser.h"
#include "src/view/eventsystem/easter2017-sb-noprizes/superteaser.h"
#include "src/view/eventsystem/easter2017-sb/infoteaser.h"
#include "src/view/eventsystem/generic/infoteaser.h"
#include "src/view/eventsystem/halloween2017-sb-noprizes/infoteaser.h"
#include "src/view/eventsystem/halloween2017-sb-noprizes/superteaser.h"
#include "src/view/eventsystem/halloween2017-sb/infoteaser.h"
#include "src/view/eventsystem/karneval2017-sb/infoteaser.h"
#include "src/view/eventsystem/karneval2017-sb/superteaser.h"
#include "src/view/eventsystem/misc/infolayer/overlay.h"
#include "src/view/eventsystem/misc/newrecord/overlay.h"
#include "src/view/eventsystem/newyear2016-sb/infoteaser.h"
#include "src/view/eventsystem/newyear2016-sb/onemillionoverlay.h"
#include "src/view/eventsystem/newyear2016-sb/superteaser.h"
#include "src/view/eventsystem/oktoberfest2017-sb/superteaser.h"
#include "src/view/eventsystem/registerLegacyTopTeasers.h"

void registerLegacyEventViews(OverlayRegistry& overlays, LegacyTeaserRegistry& teasers) {
    overlays.add(InfoLayerOverlay::kPath, [] { return std::make_shared<InfoLayerOverlay>(); });
    overlays.add(NewRecordOverlay::kPath, [] { return std::make_shared<NewRecordOverlay>(); });
    registerSpinPointSuperTeasers(teasers);
    // Despite its name this call brings more than top teasers: small and super teasers of several
    // events are entered there too.
    registerLegacyTopTeasers(teasers);
    registerHalloweenSuperTeaser(teasers);
    registerCarnivalSuperTeaser(teasers);
    registerNewYearSuperTeaser(teasers);
    registerOktoberfestSuperTeaser(teasers);
    registerEasterSuperTeaser(teasers);
    registerConfettiIntroLayers(overlays, teasers);
    registerEasterIntroLayers(overlays, teasers);
    registerNewYearIntroLayer(overlays, teasers);
    registerHalloweenIntroLayer(overlays, teasers);
    registerOneMillionGiftOverlay(overlays);
    registerHalloweenNoPrizesIntroLayer(overlays, teasers);
    // The shared info teaser takes its event from the arguments: the folder it is entered for and
    // the preset it runs with. The top teaser of the same folder comes from
    // registerLegacyTopTeasers.
    registerLegacyInfoTeaser(overlays, teasers, "present-hunter", LegacyInfoTeaser::kPresentHunter);
}

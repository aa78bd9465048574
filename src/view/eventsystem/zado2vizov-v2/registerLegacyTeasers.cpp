#include "src/view/eventsystem/zado2vizov-v2/registerLegacyTeasers.h"

#include "src/view/events-v2/components/LegacyTeasers.h"
#include "src/view/eventsystem/zado2vizov-v2/superteaser.h"

void registerRoadToVegasLegacyTeasers(LegacyTeaserRegistry& registry) {
    // The module's one super teaser; it reads no record, only the frame.
    registry.addView("zado2vizov-v2", "superteaser", [] { return roadToVegasSuperTeaser.get(); });
}

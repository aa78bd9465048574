/*
 * Connects the golden-hour screens to the two registries it is given: the overlays register
 * themselves, while the teasers go in as factories that build a new object for each request.
 */
#include "src/view/events-v2/golden-hour/registerGoldenHourScreens.h"

#include <memory>
#include <string>

#include "src/view/events-v2/components/TeaserClasses.h"
#include "src/view/events-v2/golden-hour/GameViewTeaserClass.h"
#include "src/view/events-v2/golden-hour/helpteaser-overlay.h"
#include "src/view/events-v2/golden-hour/overlay.h"

void registerGoldenHourScreens(OverlayRegistry& registry, TeaserClassRegistry& teasers) {
    registerGoldenHourOverlay(registry);
    registerGoldenHourHelpOverlay(registry);
    // The full teaser keeps a link to its frame; the mini one below needs only its slug.
    teasers.addGameView("golden-hour", [](const std::string& slug, GameViewFrameClass& frame) {
        return std::make_shared<GameViewTeaserGoldenHour>(slug, &frame);
    });
    teasers.add("golden-hour", TeaserKind::GameViewMini,
                [](const std::string& slug) { return std::make_shared<GameViewMiniTeaserGoldenHour>(slug); });
}

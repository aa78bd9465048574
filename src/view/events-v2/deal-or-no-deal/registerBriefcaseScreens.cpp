/*
 * Registers each of three themes with a manager factory under its manager key and three overlay
 * factories under its module prefix. Nothing is built here; a factory makes a new object when it
 * is called.
 */
#include "src/view/events-v2/deal-or-no-deal/registerBriefcaseScreens.h"

#include <memory>

#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/events-v2/deal-or-no-deal/dealnodealmanager.h"
#include "src/view/events-v2/deal-or-no-deal/introoverlay.h"
#include "src/view/events-v2/deal-or-no-deal/mainoverlay.h"
#include "src/view/events-v2/deal-or-no-deal/usermessageoverlay.h"

void registerBriefcaseScreens(OverlayRegistry& registry) {
    for (const BriefcaseTheme* theme :
         {&briefcasethemes::dealnodeal(), &briefcasethemes::halloween(), &briefcasethemes::winter()}) {
        // The factories capture the theme's pointer, and the message overlay keeps a reference to
        // it, so a theme object must outlive everything built from it.
        DealNoDealManager::registerTheme(theme->managerKey,
                                         [theme] { return std::make_unique<BriefcaseGameManager>(*theme); });
        registry.add(theme->modulePrefix + "introoverlay",
                     [theme] { return std::make_shared<BriefcaseIntroOverlay>(*theme); });
        registry.add(theme->modulePrefix + "mainoverlay",
                     [theme] { return std::make_shared<BriefcaseMainOverlay>(*theme); });
        registry.add(theme->modulePrefix + "usermessageoverlay",
                     [theme] { return std::make_shared<BriefcaseMessageOverlay>(*theme); });
    }
}

/*
 * Fills in what the shared scrapbook help overlay leaves to the single event: whether the intro is
 * on and which pictures to load. Registration stores a factory under the module name, which makes
 * a new overlay on each call.
 */
#include "src/view/events-v2/carnival2019/helpteaser-overlay.h"

#include <memory>

#include "src/manager/scrapbookEventManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"

bool Carnival2019HelpOverlay::introOn() const {
    return !scrapbookEventManager->isIntroDisabled(kEvent);
}

ScrapbookHelpOverlay::Pictures Carnival2019HelpOverlay::pictures(const std::string& locale, bool chipsOnly) const {
    // Only the headline depends on the locale and only the second layer on `chipsOnly`. The two
    // arrows share one file, as do the two page indicators.
    return {
        {"pia1", "pageindicator_active.png"},
        {"pia2", "pageindicator_active.png"},
        {"bg", "background.png"},
        {"arrowl", "btn_arrow_l.png"},
        {"arrowr", "btn_arrow_l.png"},
        {"btnclose", "btn_close.png"},
        {"headline2", "headline_" + locale + ".png"},
        {"infolayer01", "infolayer_01.png"},
        {"infolayer02", chipsOnly ? "infolayer_02_chips.png" : "infolayer_02.png"},
    };
}

void registerCarnival2019HelpOverlay(OverlayRegistry& registry) {
    registry.add(Carnival2019HelpOverlay::kModule, [] { return std::make_shared<Carnival2019HelpOverlay>(); });
}

/*
 * Supplies the Oktoberfest scrapbook help with its intro switch and picture list, and enters it in
 * the overlay registry under its module name.
 */
#include "src/view/events-v2/oktoberfest2018/helpteaser-overlay.h"

#include <memory>

#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/events-v2/wm2018-ziverid/ziveridManager.h"

bool Oktoberfest2018HelpOverlay::introOn() const {
    // Without the buddy manager there is no flag to ask, and the intro stays off.
    return ziveridManager.exists() && !ziveridManager->isIntroDisabled(kEvent);
}

// Both arrows load one file, as do the three page indicators. Only the headline depends on the
// locale: "de" gives headline_de.png.
ScrapbookHelpOverlay::Pictures Oktoberfest2018HelpOverlay::pictures(const std::string& locale, bool) const {
    const std::string headline = "headline_" + locale + ".png";
    return {
        {"pia1", "pageindicator_active.png"}, {"pia2", "pageindicator_active.png"},
        {"pia3", "pageindicator_active.png"}, {"bg", "background.png"},
        {"arrowl", "btn_arrow_l.png"},        {"arrowr", "btn_arrow_l.png"},
        {"btnclose", "btn_close.png"},        {"headline", headline},
        {"headline2", headline},              {"infolayer01", "infolayer_01.png"},
        {"infolayer02", "infolayer_02.png"},  {"infolayer03", "infolayer_03.png"},
    };
}

void registerOktoberfest2018HelpOverlay(OverlayRegistry& registry) {
    registry.add(Oktoberfest2018HelpOverlay::kModule, [] { return std::make_shared<Oktoberfest2018HelpOverlay>(); });
}

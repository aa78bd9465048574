/*
 * Supplies the scrapbook help overlay with the world-cup picture files, answers whether its intro
 * is still on, and registers the overlay under its module name.
 */
#include "src/view/events-v2/wm2018/helpteaser-overlay.h"

#include <memory>

#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/events-v2/wm2018-ziverid/ziveridManager.h"

// The existence check must come first: without a buddy manager the answer is false and the flag is
// not read.
bool Wm2018HelpOverlay::introOn() const {
    return ziveridManager.exists() && !ziveridManager->isIntroDisabled(kEvent);
}

// The locale enters the headline and badge names, so "en" gives headline_en.png and
// badge_wm_en.png; chipsOnly changes only the third info layer.
ScrapbookHelpOverlay::Pictures Wm2018HelpOverlay::pictures(const std::string& locale, bool chipsOnly) const {
    const std::string headline = "headline_" + locale + ".png";
    return {
        {"pia1", "pageindicator_active.png"},  {"pia2", "pageindicator_active.png"},
        {"pia3", "pageindicator_active.png"},  {"pin1", "pageindicator_normal.png"},
        {"pin2", "pageindicator_normal.png"},  {"pin3", "pageindicator_normal.png"},
        {"bg", "background.png"},              {"badge", "badge_wm_" + locale + ".png"},
        {"arrowl", "btn_arrow_l.png"},         {"arrowr", "btn_arrow_l.png"},
        {"btnclose", "btn_close.png"},         {"headline", headline},
        {"headline2", headline},               {"infolayer01", "infolayer_01.png"},
        {"infolayer02", "infolayer_02.png"},
        {"infolayer03", chipsOnly ? "infolayer_03_chips.png" : "infolayer_03.png"},
    };
}

void registerWm2018HelpOverlay(OverlayRegistry& registry) {
    registry.add(Wm2018HelpOverlay::kModule, [] { return std::make_shared<Wm2018HelpOverlay>(); });
}

#include "src/view/events-v2/deal-or-no-deal/BriefcaseTheme.h"

namespace briefcasethemes {

// The first theme under its own screens, pack, key and slug, without the
// case banners, with snow falling over the door and the result screen's
// win ribbons.
const BriefcaseTheme& winter() {
    static const BriefcaseTheme theme = [] {
        BriefcaseTheme t = dealnodeal();
        t.modulePrefix = "src.view.events-v2.dond-winter.";
        t.managerKey = "dondwintermanager";
        t.teaserAction = "dond-winter";
        t.eventSlug = "dond-winter";
        t.pack = "dondwinter";
        t.caseBanners = false;
        t.snow = true;
        t.winRibbons = true;
        return t;
    }();
    return theme;
}

}  // namespace briefcasethemes

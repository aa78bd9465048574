#include "src/view/events-v2/deal-or-no-deal/BriefcaseTheme.h"

namespace briefcasethemes {

const BriefcaseTheme& dealnodeal() {
    static const BriefcaseTheme theme = [] {
        BriefcaseTheme t;
        t.modulePrefix = "src.view.events-v2.deal-or-no-deal.";
        t.managerKey = "dealnodealmanager";
        t.teaserAction = "dealnodealevent";
        t.eventSlug = "deal-or-no-deal";
        t.pack = "dealnodeal";
        t.textGroup = "dealnodeal.";
        t.loadingTitle = "dealnodeal.title";
        t.nicknames = {"Big Sal",      "Little Nicky", "Uncle Vito",  "Fat Tony",      "Johnny Two-Times", "Skinny Joe",
                       "Don Carlo",    "Cousin Frankie", "Mama Rosa", "Lucky Lou",     "Tiny Tommy",       "The Professor",
                       "Boss Benny",   "Sweet Sonny",  "Slim Vinnie", "Papa Gino",     "Brother Paulie",   "Big Mike",
                       "Baby Face Enzo", "Captain Sammy", "Nephew Marco", "Short Eddie", "Aunt Carmela",   "Sunny Jimmy",
                       "Heavy Al",     "Don Rico",     "Chubby Charlie"};
        t.caseBanners = true;
        t.rowGlowHex = "e28141";
        t.rowGlowAlpha = 0.8;
        return t;
    }();
    return theme;
}

}  // namespace briefcasethemes

/*
 * Supplies the settings of one briefcase theme as a single shared object. Its pack name begins the
 * picture and sound paths the components put together, such as dealnodeal/mainlayer/winlist/, and
 * the row glow values colour the win list's texts.
 */
#include "src/view/events-v2/deal-or-no-deal/BriefcaseTheme.h"

namespace briefcasethemes {

const BriefcaseTheme& dealnodeal() {
    // Filled on the first call and kept until the program ends; the components store references to
    // the theme, so it must not be a temporary.
    static const BriefcaseTheme theme = [] {
        BriefcaseTheme t;
        t.modulePrefix = "src.view.events-v2.deal-or-no-deal.";
        t.managerKey = "dealnodealmanager";
        t.teaserAction = "dealnodealevent";
        t.eventSlug = "deal-or-no-deal";
        t.pack = "dealnodeal";
        t.textGroup = "dealnodeal.";
        t.loadingTitle = "dealnodeal.title";
        t.nicknames = {"Big Sal",      "Little Nicky", "Onkel Vito",  "Fat Tony",      "Johnny Two-Times", "Skinny Joe",
                       "Don Carlo",    "Vetter Frankie", "Mama Rosa", "Lucky Lou",     "Tiny Tommy",       "Der Professor",
                       "Boss Benny",   "Sweet Sonny",  "Slim Vinnie", "Papa Gino",     "Bruder Paulie",   "Big Mike",
                       "Babyface Enzo", "Kapitän Sammy", "Neffe Marco", "Short Eddie", "Tante Carmela",   "Sunny Jimmy",
                       "Heavy Al",     "Don Rico",     "Chubby Charlie"};
        t.caseBanners = true;
        t.rowGlowHex = "e28141";
        t.rowGlowAlpha = 0.8;
        return t;
    }();
    return theme;
}

}  // namespace briefcasethemes

/*
 * Fills in the halloween look and names of the briefcase game once and hands the same constant
 * object to each caller; it starts from a plain BriefcaseTheme, so a field not set here keeps that
 * type's default.
 */
#include "src/view/events-v2/deal-or-no-deal/BriefcaseTheme.h"

namespace briefcasethemes {

const BriefcaseTheme& halloween() {
    // The lambda runs on the first call only, and the static object lives until the program ends,
    // so callers may keep the reference.
    static const BriefcaseTheme theme = [] {
        BriefcaseTheme t;
        t.modulePrefix = "src.view.events-v2.dond-halloween.";
        t.managerKey = "dondhalloweenmanager";
        t.teaserAction = "dond-halloween";
        t.eventSlug = "dond-halloween";
        t.pack = "dondhalloween";
        t.textGroup = "dondhalloween.";
        t.loadingTitle = "dondhalloween.title";
        // Suffixes of text slugs in the theme's group.
        t.nicknames = {"nameVampire", "nameZombie", "nameWitch", "nameWerewolf", "nameGhost", "nameDemon"};
        // Tells that the nicknames are keys and not finished text: "nameGhost" stands for the slug
        // "dondhalloween.nameGhost".
        t.nicknamesAreSlugs = true;
        t.caseBanners = false;
        t.rowGlowHex = "df36ff";
        t.rowGlowAlpha = 0.6;
        t.rowStruckCopy = true;
        t.lamps = false;
        t.roundHex = "f1ffe6", t.roundGlowHex = "bef009";
        t.questionHex = "F1FFE6", t.questionGlowHex = "BEF009";
        t.questionGlowSize = 8, t.questionGlowAlpha = 0.6;
        t.carLight = false;
        t.buttonShadowAlpha = 0.6;
        t.introStopsSounds = false;
        t.messageButtonShadowAlpha = 0.75;
        t.questionHeadlineGlowAlpha = 0.6;
        t.ownCaseLabelHex = "E286FD", t.offerLabelHex = "d9fe46";
        t.offerLabelDelayMs = 500, t.offerAmountDelayMs = 600;
        t.showSuitcasePictures = true;
        t.winChip = false;
        return t;
    }();
    return theme;
}

}  // namespace briefcasethemes

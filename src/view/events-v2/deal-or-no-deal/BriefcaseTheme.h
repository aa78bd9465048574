#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What tells one theme of the briefcase game from another; the game's logic
// is the same in every theme.
struct BriefcaseTheme {
    std::string modulePrefix;   // the theme's screens: modulePrefix + "mainoverlay"
    std::string managerKey;     // the key in the event's output data
    std::string teaserAction;   // the teaser action that opens the game
    std::string eventSlug;      // the event asked for the fly icon
    std::string pack;           // the asset pack, also the picture and sound folder
    std::string textGroup;      // "dealnodeal." ahead of the theme's text slugs
    std::string loadingTitle;   // a text slug
    // The dealer's nicknames: shown as they are, or text slugs (textGroup +
    // entry) when nicknamesAreSlugs.
    std::vector<std::string> nicknames;
    bool nicknamesAreSlugs = false;
    bool caseBanners = false;   // new-case and all-cases banners
    // The win list's value text glows in this colour; a theme with
    // struckCopy swaps it for a black-glowing copy while the row is struck.
    std::string rowGlowHex;
    double rowGlowAlpha = 0.8;
    bool rowStruckCopy = false;
    // The choose layer: its swinging lamps and its glowing texts.
    bool lamps = true;
    std::string roundHex = "FFFFFF", roundGlowHex = "FF8227";
    std::string questionHex = "FFFFFF", questionGlowHex = "e28141";
    double questionGlowSize = 10, questionGlowAlpha = 0.8;
    // The deal layer: the flashing car light and the buttons' text shadow.
    bool carLight = true;
    double buttonShadowAlpha = 0.4;
    // The intro stops every sound when it closes.
    bool introStopsSounds = true;
    // Snow falls over the intro's door.
    bool snow = false;
    // The result screen: its buttons' text shadow, the question's headline
    // glow, the own case's and the offer's label colours and delays, and
    // the case and deal pictures over the two amounts.
    double messageButtonShadowAlpha = 0.4;
    double questionHeadlineGlowAlpha = 0.7;
    std::string ownCaseLabelHex = "891340", offerLabelHex = "fccc47";
    std::int64_t offerLabelDelayMs = 100, offerAmountDelayMs = 200;
    bool showSuitcasePictures = false;
    // The win view counts a gradient text and then shows the chip; without
    // it, two outlined number fields count from the start and no chip shows.
    bool winChip = true;
    // Every view of the result screen wears the two win ribbons, one above
    // left of the centre and one below right.
    bool winRibbons = false;
};

namespace briefcasethemes {
const BriefcaseTheme& dealnodeal();
const BriefcaseTheme& halloween();
const BriefcaseTheme& winter();
}  // namespace briefcasethemes
